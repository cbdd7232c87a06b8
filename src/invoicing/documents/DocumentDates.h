#pragma once

#include <QDateTime>
#include <QString>

namespace tolm {

// A document date in the medium style of a locale ("12. 3. 2024" in "sk", "12 Mar 2024" in
// "en_GB", "Mar 12, 2024" in "en_US", "2024/03/12" in "ja_JP"), without a time, in the system's
// time zone. An invalid date gives the empty text.
QString mediumDocumentDate(const QDateTime &date, const QString &localeId);

// The date as "dd.MM.yyyy" in the system's time zone, whatever the document language.
QString numericDocumentDate(const QDateTime &date);

} // namespace tolm
