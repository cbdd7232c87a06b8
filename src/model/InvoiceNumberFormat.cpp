/*
 * Maps number layouts to their stored raw text and back, and gives each layout a translated name
 * that shows an example number. Numbers are built in two steps: invoiceNumberStem lays out the
 * prefix, year and month for the layout, and formatInvoiceNumber appends the sequence. The
 * settings preview goes through the same path, with a default prefix in place of an empty one.
 */
#include "model/InvoiceNumberFormat.h"

#include "model/KeyText.h"
#include "model/Numbers.h"
#include "model/RawValueEnum.h"

namespace tolm {

QString rawValue(InvoiceNumberFormat format)
{
    switch (format) {
    case InvoiceNumberFormat::prefixNum:
        return QStringLiteral("PREFIX_NUM");
    case InvoiceNumberFormat::prefixYearNum:
        return QStringLiteral("PREFIX_YEAR_NUM");
    case InvoiceNumberFormat::prefixYearMonthNum:
        return QStringLiteral("PREFIX_YEAR_MONTH_NUM");
    case InvoiceNumberFormat::yearNum:
        return QStringLiteral("YEAR_NUM");
    case InvoiceNumberFormat::prefixSlashYearSlashNum:
        return QStringLiteral("PREFIX_SLASH_YEAR_SLASH_NUM");
    }
    return {};
}

std::optional<InvoiceNumberFormat> invoiceNumberFormatFromRawValue(QStringView raw)
{
    // The cases searched are the ones listed in kInvoiceNumberFormats, so a new layout must also
    // be added there before its raw text can be read back.
    return caseFromRawValue(kInvoiceNumberFormats, raw);
}

namespace {

QString formatNameKey(InvoiceNumberFormat format)
{
    switch (format) {
    case InvoiceNumberFormat::prefixNum:
        // QT_TRANSLATE_NOOP only marks the key for extraction under the "keys" context and yields
        // the literal unchanged; keyText looks up its text when the program runs.
        return keyText(QT_TRANSLATE_NOOP("keys", "inv_format_prefix_num"));
    case InvoiceNumberFormat::prefixYearNum:
        return keyText(QT_TRANSLATE_NOOP("keys", "inv_format_prefix_year_num"));
    case InvoiceNumberFormat::prefixYearMonthNum:
        return keyText(QT_TRANSLATE_NOOP("keys", "inv_format_prefix_year_month_num"));
    case InvoiceNumberFormat::yearNum:
        return keyText(QT_TRANSLATE_NOOP("keys", "inv_format_year_num"));
    case InvoiceNumberFormat::prefixSlashYearSlashNum:
        return keyText(QT_TRANSLATE_NOOP("keys", "inv_format_slash"));
    }
    return {};
}

} // namespace

QString displayName(InvoiceNumberFormat format, const QString &example)
{
    const QString name = formatNameKey(format);
    // Without its translation the key reads as itself, with no place for the example.
    if (!name.contains(QLatin1String("%1")))
        return name + QStringLiteral(" (") + example + u')';
    // %1 in the translated text is replaced by the example, so the translation decides where the
    // number appears.
    return name.arg(example);
}

QString invoiceNumberStem(const QString &prefix, int year, int month, InvoiceNumberFormat format)
{
    const QString yearText = QString::number(year);
    switch (format) {
    case InvoiceNumberFormat::prefixNum:
        return prefix;
    case InvoiceNumberFormat::prefixYearNum:
        return prefix + yearText;
    case InvoiceNumberFormat::prefixYearMonthNum:
        // The month is always two digits: March 2025 with prefix "F" gives "F202503".
        return prefix + yearText + zeroPadded(month, 2);
    case InvoiceNumberFormat::yearNum:
        return yearText;
    case InvoiceNumberFormat::prefixSlashYearSlashNum:
        // The closing slash is part of the stem, so the sequence follows it directly, as in
        // "F/2025/" + "007".
        return prefix + u'/' + yearText + u'/';
    }
    return prefix;
}

QString formatInvoiceNumber(const QString &prefix, int year, int month, qint64 sequence, InvoiceNumberFormat format)
{
    // yearNum, year 2026, sequence 42 gives "2026" + "042" = "2026042".
    return invoiceNumberStem(prefix, year, month, format) + zeroPadded(sequence, 3);
}

QString formatInvoiceNumberPreview(const QString &prefix, int year, int month, qint64 sequence,
                                   InvoiceNumberFormat format)
{
    // Only the preview replaces an empty prefix. formatInvoiceNumber with an empty prefix and
    // prefixNum gives just "007".
    return formatInvoiceNumber(prefix.isEmpty() ? QStringLiteral("INV") : prefix, year, month, sequence, format);
}

} // namespace tolm
