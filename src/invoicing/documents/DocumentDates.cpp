/*
 * Formats document dates either in ICU's medium style for a locale or as fixed dd.MM.yyyy text.
 * Both take the calendar day from documentDay. The ICU path falls back to the numeric form when no
 * formatter can be created.
 */
#include "invoicing/documents/DocumentDates.h"

#include "model/DocumentDate.h"

#include <QLoggingCategory>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

Q_LOGGING_CATEGORY(lcDocumentDates, "tolm.documents.dates")

namespace tolm {

QString mediumDocumentDate(const QDateTime &date, const QString &localeId)
{
    if (!date.isValid())
        return {};
    const icu::Locale locale(localeId.toLatin1().constData());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    if (!format) {
        qCWarning(lcDocumentDates) << "no medium date format for" << localeId;
        return numericDocumentDate(date);
    }
    // The document's calendar day, formatted at noon UTC so that no zone arithmetic inside the
    // formatter can move it to another day.
    const QDateTime noon(documentDay(date), QTime(12, 0), Qt::UTC);
    // The formatter's zone is set to UTC to match the noon UTC instant. In the default zone, an
    // offset of more than twelve hours would still move noon onto the neighbouring day.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("UTC")));
    icu::UnicodeString text;
    format->format(static_cast<UDate>(noon.toMSecsSinceEpoch()), text);
    // ICU's buffer holds UTF-16 code units, the same as QChar, so it is copied directly with its
    // length.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString numericDocumentDate(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return documentDay(date).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace tolm
