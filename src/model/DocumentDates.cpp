/*
 * Formats stored document dates as text. MediumDateFormat wraps an ICU medium-length date
 * formatter for one locale, and the free functions first turn a stored moment into its local
 * calendar day with documentDay, then print that day. When ICU gives no formatter, the numeric
 * dd.MM.yyyy form is used instead.
 */
#include "model/DocumentDates.h"

#include "model/DocumentDate.h"

#include <QLoggingCategory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

Q_LOGGING_CATEGORY(lcDocumentDates, "tolm.documents.dates")

namespace tolm {

struct MediumDateFormat::Format {
    std::unique_ptr<icu::DateFormat> icu;
};

MediumDateFormat::MediumDateFormat(const QString &localeId)
{
    const icu::Locale locale(localeId.toLatin1().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    if (!format) {
        qCWarning(lcDocumentDates) << "no medium date format for" << localeId;
        return;
    }
    // Days are formatted at noon UTC, so that no zone arithmetic inside the formatter can move
    // them to another day.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("UTC")));
    m_format = std::make_unique<Format>(Format{std::move(format)});
}

// Defaulted here, where Format is a complete type, so the unique_ptr can delete it.
MediumDateFormat::~MediumDateFormat() = default;

QString MediumDateFormat::format(QDate day) const
{
    if (!day.isValid())
        return {};
    if (!m_format)
        return day.toString(QStringLiteral("dd.MM.yyyy"));
    // Noon UTC matches the UTC zone set in the constructor, so 5 May prints as 5 May whatever the
    // machine's offset.
    const QDateTime noon(day, QTime(12, 0), Qt::UTC);
    icu::UnicodeString text;
    m_format->icu->format(static_cast<UDate>(noon.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString mediumDocumentDate(const QDateTime &date, const QString &localeId)
{
    if (!date.isValid())
        return {};
    // Builds a new formatter on each call; repeated formatting can reuse one MediumDateFormat
    // instead.
    return MediumDateFormat(localeId).format(documentDay(date));
}

QString numericDocumentDate(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return documentDay(date).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace tolm
