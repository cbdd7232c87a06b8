/*
 * Checks the invoice number layouts and the number series of each document type that AppSettings
 * keeps. formatInvoiceNumber joins a prefix, year, month and a sequence padded to three digits,
 * and invoiceNumberStem gives the same text without the sequence. AppSettings reads each type's
 * prefix and counter and builds today's stem from the injected FakeClock. Its parseSequence reads
 * the sequence back from a number only when the number starts with that stem. The last test
 * formats and parses every layout and type, showing that the two agree.
 */
#include "model/AppSettings.h"
#include "model/InvoiceNumberFormat.h"
#include "model/KeyText.h"
#include "model/MemoryPreferences.h"
#include "platform/fake/FakeClock.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(InvoiceNumberFormat, NumbersAndStemsOfEveryLayout)
{
    struct Row {
        InvoiceNumberFormat format;
        const char *raw;
        const char *number; // "F", 2025, month 3, sequence 7
        const char *stem;   // "ZF", 2025, month 3
    };
    const Row rows[] = {
        {InvoiceNumberFormat::prefixNum, "PREFIX_NUM", "F007", "ZF"},
        {InvoiceNumberFormat::prefixYearNum, "PREFIX_YEAR_NUM", "F2025007", "ZF2025"},
        {InvoiceNumberFormat::prefixYearMonthNum, "PREFIX_YEAR_MONTH_NUM", "F202503007", "ZF202503"},
        {InvoiceNumberFormat::yearNum, "YEAR_NUM", "2025007", "2025"},
        {InvoiceNumberFormat::prefixSlashYearSlashNum, "PREFIX_SLASH_YEAR_SLASH_NUM", "F/2025/007", "ZF/2025/"},
    };
    // The table must match kInvoiceNumberFormats in size and order, so a layout added to the list
    // without a row fails here.
    ASSERT_EQ(std::size(rows), kInvoiceNumberFormats.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        EXPECT_EQ(kInvoiceNumberFormats[i], row.format) << row.raw;
        EXPECT_EQ(rawValue(row.format), QString::fromLatin1(row.raw));
        EXPECT_EQ(invoiceNumberFormatFromRawValue(QString::fromLatin1(row.raw)), row.format);
        // Raw values are case-sensitive: the lower-case spelling parses to nothing.
        EXPECT_EQ(invoiceNumberFormatFromRawValue(QString::fromLatin1(row.raw).toLower()), std::nullopt);
        EXPECT_EQ(formatInvoiceNumber(QStringLiteral("F"), 2025, 3, 7, row.format), QString::fromLatin1(row.number));
        EXPECT_EQ(invoiceNumberStem(QStringLiteral("ZF"), 2025, 3, row.format), QString::fromLatin1(row.stem));
    }
    // The sequence is padded to three digits but never cut: 1234 keeps all four digits, and 0
    // gives 000.
    EXPECT_EQ(formatInvoiceNumber(QStringLiteral("F"), 2025, 3, 1234, InvoiceNumberFormat::prefixYearNum),
              QStringLiteral("F20251234"));
    EXPECT_EQ(formatInvoiceNumber(QStringLiteral("F"), 2025, 3, 0, InvoiceNumberFormat::prefixYearNum),
              QStringLiteral("F2025000"));
    // A negative sequence keeps its sign inside the padded width: -7 becomes -07, three
    // characters.
    EXPECT_EQ(formatInvoiceNumber(QStringLiteral("F"), 2025, 12, -7, InvoiceNumberFormat::prefixYearMonthNum),
              QStringLiteral("F202512-07"));
    // With an empty prefix the preview shows INV in its place, while the real number just leaves
    // the prefix out.
    EXPECT_EQ(formatInvoiceNumberPreview(QString(), 2025, 11, 1, InvoiceNumberFormat::prefixYearMonthNum),
              QStringLiteral("INV202511001"));
    EXPECT_EQ(formatInvoiceNumber(QString(), 2025, 11, 1, InvoiceNumberFormat::prefixYearMonthNum),
              QStringLiteral("202511001"));
    EXPECT_EQ(formatInvoiceNumberPreview(QStringLiteral("FA"), 2025, 11, 1, InvoiceNumberFormat::prefixNum),
              QStringLiteral("FA001"));
}

TEST(InvoiceNumberFormat, SettingEnumerationsRawValuesAndKeys)
{
    // Entry i must line up with kEInvoiceFormats. Names and hints are key texts made from the
    // lower-cased raw value, e.g. einvoice_format_zugferd.
    const char *formats[] = {"NONE", "ZUGFERD", "ZUGFERD_SEPARATE", "PEPPOL_UBL", "FATTURA_PA", "FACTURA_E"};
    for (size_t i = 0; i < kEInvoiceFormats.size(); ++i) {
        const QString raw = QString::fromLatin1(formats[i]);
        EXPECT_EQ(rawValue(kEInvoiceFormats[i]), raw);
        EXPECT_EQ(eInvoiceFormatFromRawValue(raw), kEInvoiceFormats[i]);
        EXPECT_EQ(displayName(kEInvoiceFormats[i]), keyText(QStringLiteral("einvoice_format_") + raw.toLower()));
        EXPECT_EQ(hint(kEInvoiceFormats[i]), keyText(QStringLiteral("einvoice_hint_") + raw.toLower()));
    }
    EXPECT_EQ(displayName(kEInvoiceFormats[0]), QStringLiteral("Žiadna"));
    // The number-layout display name ends with the example number it is given, in parentheses.
    EXPECT_EQ(displayName(InvoiceNumberFormat::prefixSlashYearSlashNum, QStringLiteral("F/2027/001")),
              QStringLiteral("Predpona/rok/číslo (F/2027/001)"));
    EXPECT_EQ(displayName(InvoiceNumberFormat::prefixYearMonthNum, QStringLiteral("F202712001")),
              QStringLiteral("Predpona + rok + mesiac + číslo (F202712001)"));
    EXPECT_EQ(currencySymbolPositionFromRawValue(u"AFTER"), CurrencySymbolPosition::after);
    // As with the other raw values, the lower-case spelling is rejected.
    EXPECT_EQ(currencySymbolPositionFromRawValue(u"after"), std::nullopt);
    EXPECT_EQ(displayName(CurrencySymbolPosition::before), QStringLiteral("Pred sumou"));
}

namespace {

// settings is declared last because it is built from the two members above, which members
// initialise first. Each test gets empty in-memory preferences and a clock at noon on 14 March
// 2025.
struct Numbering : ::testing::Test {
    FakeClock clock{QDateTime(QDate(2025, 3, 14), QTime(12, 0))};
    MemoryPreferences preferences;
    AppSettings settings{preferences, clock};
};

} // namespace

TEST_F(Numbering, SeriesPerDocumentType)
{
    // With nothing stored, each type has its own default prefix and a counter of 1.
    EXPECT_EQ(settings.numberPrefixAndCounter(InvoiceType::invoice), (NumberPrefixAndCounter{"F", 1}));
    EXPECT_EQ(settings.numberPrefixAndCounter(InvoiceType::proforma), (NumberPrefixAndCounter{"ZF", 1}));
    EXPECT_EQ(settings.numberPrefixAndCounter(InvoiceType::quote), (NumberPrefixAndCounter{"CP", 1}));
    EXPECT_EQ(settings.numberPrefixAndCounter(InvoiceType::creditNote), (NumberPrefixAndCounter{"DB", 1}));
    // Changing the credit-note prefix and counter changes only the credit-note series.
    settings.invDBPrefix.set(QStringLiteral("D"));
    settings.invDBCounter.set(41);
    EXPECT_EQ(settings.numberPrefixAndCounter(InvoiceType::creditNote), (NumberPrefixAndCounter{"D", 41}));
}

TEST_F(Numbering, StemFollowsTodayInTheLocalCalendar)
{
    // The default layout is prefix plus year, so today's invoice stem is F2025.
    EXPECT_EQ(settings.numberStem(InvoiceType::invoice), QStringLiteral("F2025"));
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixYearMonthNum);
    EXPECT_EQ(settings.numberStem(InvoiceType::proforma), QStringLiteral("ZF202503"));
    // One second into 2026 the month layout's stem already reads January 2026.
    clock.set(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)));
    EXPECT_EQ(settings.numberStem(InvoiceType::proforma), QStringLiteral("ZF202601"));
    settings.invNumberFormatRaw.set(QStringLiteral("prefix_num")); // unknown: the year layout
    EXPECT_EQ(settings.numberStem(InvoiceType::invoice), QStringLiteral("F2026"));
}

TEST_F(Numbering, ParseSequence)
{
    struct Row {
        const char *layout;
        const char *number;
        InvoiceType type;
        std::optional<qint64> sequence;
    };
    // A number parses only when it starts with the stem of the current layout, type and date
    // (March 2025) and the rest is a whole integer. A sign is accepted; a space, a trailing
    // letter, a wrong year or month, or a value too large to fit is not. Under PREFIX_NUM the stem
    // is just F, so F2025007 gives 2025007.
    const Row rows[] = {
        {"PREFIX_YEAR_NUM", "F2025007", InvoiceType::invoice, 7},
        {"PREFIX_YEAR_NUM", "F2025", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "F2024099", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "F2025007A", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "F2025-3", InvoiceType::invoice, -3},
        {"PREFIX_YEAR_NUM", "F2025+12", InvoiceType::invoice, 12},
        {"PREFIX_YEAR_NUM", "F2025 12", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "f2025007", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "F202599999999999999999999", InvoiceType::invoice, std::nullopt},
        {"PREFIX_YEAR_NUM", "ZF2025003", InvoiceType::proforma, 3},
        {"PREFIX_YEAR_NUM", "ZF2025003", InvoiceType::invoice, std::nullopt},
        {"PREFIX_NUM", "F2025007", InvoiceType::invoice, 2025007},
        {"PREFIX_NUM", "CP12", InvoiceType::quote, 12},
        {"PREFIX_YEAR_MONTH_NUM", "DB202503015", InvoiceType::creditNote, 15},
        {"PREFIX_YEAR_MONTH_NUM", "DB202502015", InvoiceType::creditNote, std::nullopt},
        {"YEAR_NUM", "2025042", InvoiceType::quote, 42},
        {"PREFIX_SLASH_YEAR_SLASH_NUM", "F/2025/015", InvoiceType::invoice, 15},
        {"PREFIX_SLASH_YEAR_SLASH_NUM", "F-2025-015", InvoiceType::invoice, std::nullopt},
    };
    for (const Row &row : rows) {
        // Each row sets the layout through its raw text; this persists across rows, so every row
        // names its own.
        settings.invNumberFormatRaw.set(QString::fromLatin1(row.layout));
        EXPECT_EQ(settings.parseSequence(QString::fromLatin1(row.number), row.type), row.sequence)
            << row.layout << " " << row.number;
    }
}

TEST_F(Numbering, NextNumberOfASeriesRoundTrips)
{
    // What the document forms do: format with the counter, then read the sequence back.
    for (InvoiceNumberFormat format : kInvoiceNumberFormats) {
        settings.setInvNumberFormat(format);
        for (InvoiceType type : kInvoiceTypes) {
            const auto [prefix, counter] = settings.numberPrefixAndCounter(type);
            // Adding 41 to the counter keeps the sequence away from the default 1. The year 2025
            // and month 3 match the fake clock, so the stem that parseSequence expects is the one
            // formatted.
            const QString number = formatInvoiceNumber(prefix, 2025, 3, counter + 41, format);
            EXPECT_EQ(settings.parseSequence(number, type), counter + 41) << number.toStdString();
        }
    }
}
