#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

namespace tolm {

// A document date in the medium style of a locale ("12. 3. 2024" in "sk", "12 Mar 2024" in
// "en_GB", "Mar 12, 2024" in "en_US", "2024/03/12" in "ja_JP"), without a time, in the system's
// time zone. An invalid date gives the empty text.
QString mediumDocumentDate(const QDateTime &date, const QString &localeId);

// The medium date style of one locale, made once for writing many dates.
class MediumDateFormat {
public:
    explicit MediumDateFormat(const QString &localeId);
    ~MediumDateFormat();
    MediumDateFormat(const MediumDateFormat &) = delete;
    MediumDateFormat &operator=(const MediumDateFormat &) = delete;

    // The calendar day in the locale's medium style; "dd.MM.yyyy" when ICU has no format for the
    // locale; the empty text for an invalid date.
    QString format(QDate day) const;

private:
    struct Format;
    std::unique_ptr<Format> m_format; // absent when ICU has no format for the locale
};

// The date as "dd.MM.yyyy" in the system's time zone, whatever the document language.
QString numericDocumentDate(const QDateTime &date);

} // namespace tolm
