#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolm {

// The layout of a document number; stored by its raw text. P is the series prefix, Y the year,
// M the two-digit month and N the sequence with at least three digits.
enum class InvoiceNumberFormat {
    prefixNum,               // P N           F007
    prefixYearNum,           // P Y N         F2025007
    prefixYearMonthNum,      // P Y M N       F202503007
    yearNum,                 // Y N           2025007 (no prefix)
    prefixSlashYearSlashNum, // P/Y/N         F/2025/007
};

inline constexpr std::array<InvoiceNumberFormat, 5> kInvoiceNumberFormats{
    InvoiceNumberFormat::prefixNum, InvoiceNumberFormat::prefixYearNum, InvoiceNumberFormat::prefixYearMonthNum,
    InvoiceNumberFormat::yearNum, InvoiceNumberFormat::prefixSlashYearSlashNum};

// "PREFIX_NUM", "PREFIX_YEAR_NUM", "PREFIX_YEAR_MONTH_NUM", "YEAR_NUM", "PREFIX_SLASH_YEAR_SLASH_NUM".
QString rawValue(InvoiceNumberFormat format);
// The case whose raw text equals `raw` exactly (case-sensitive); absent when none does.
std::optional<InvoiceNumberFormat> invoiceNumberFormatFromRawValue(QStringView raw);
// Localised name ("inv_format_prefix_num", …, "inv_format_slash") with an example number of the
// layout: "Predpona + rok + číslo (F2026001)".
QString displayName(InvoiceNumberFormat format, const QString &example);

// Everything of a number before its sequence: P, P Y, P Y M, Y or P/Y/ by the layout.
QString invoiceNumberStem(const QString &prefix, int year, int month, InvoiceNumberFormat format);
// The document number: the stem followed by the sequence, zero-filled to three digits (1234 stays 1234).
QString formatInvoiceNumber(const QString &prefix, int year, int month, qint64 sequence, InvoiceNumberFormat format);
// The example number of the invoice settings: as formatInvoiceNumber, an empty prefix shown as "INV".
QString formatInvoiceNumberPreview(const QString &prefix, int year, int month, qint64 sequence,
                                   InvoiceNumberFormat format);

} // namespace tolm
