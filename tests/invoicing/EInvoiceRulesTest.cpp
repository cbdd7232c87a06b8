/*
 * Tests the small text helpers of the e-invoice documents: the document type code, the text of
 * amounts and decimals, unit codes, the removal of characters XML cannot hold, and the reduction
 * of text to Latin-1 letters. Each test calls one helper with fixed inputs and compares the exact
 * text returned.
 */
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/LatinText.h"
#include "invoicing/documents/UnitCodes.h"
#include "invoicing/documents/XmlText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tolm;

// The type name is matched with its case: "CreditNote" is not the credit note, and like an empty
// name it gives the invoice code 380.
TEST(EInvoiceRules, TypeCodes)
{
    EXPECT_EQ(eInvoiceTypeCode(QStringLiteral("invoice")), QStringLiteral("380"));
    EXPECT_EQ(eInvoiceTypeCode(QStringLiteral("proforma")), QStringLiteral("325"));
    EXPECT_EQ(eInvoiceTypeCode(QStringLiteral("quote")), QStringLiteral("331"));
    EXPECT_EQ(eInvoiceTypeCode(QStringLiteral("creditNote")), QStringLiteral("381"));
    EXPECT_EQ(eInvoiceTypeCode(QStringLiteral("CreditNote")), QStringLiteral("380"));
    EXPECT_EQ(eInvoiceTypeCode(QString()), QStringLiteral("380"));
}

TEST(EInvoiceRules, NumbersAreLocaleFreeWithTwoDecimalsOrMore)
{
    // eInvoiceAmount takes integer cents and writes two decimals after a dot, with the minus sign
    // kept: 5 gives 0.05 and −10000 gives −100.00.
    EXPECT_EQ(eInvoiceAmount(0), QStringLiteral("0.00"));
    EXPECT_EQ(eInvoiceAmount(5), QStringLiteral("0.05"));
    EXPECT_EQ(eInvoiceAmount(-5), QStringLiteral("-0.05"));
    EXPECT_EQ(eInvoiceAmount(123456789), QStringLiteral("1234567.89"));
    EXPECT_EQ(eInvoiceAmount(-10000), QStringLiteral("-100.00"));

    // eInvoiceDecimal writes at least two decimals and keeps further ones as needed, up to six for
    // 1/3. The floating error of 0.1 + 0.2 disappears. Negative zero and tiny negatives read 0.00
    // without a sign, and NaN gives 0.00.
    EXPECT_EQ(eInvoiceDecimal(2), QStringLiteral("2.00"));
    EXPECT_EQ(eInvoiceDecimal(1.5), QStringLiteral("1.50"));
    EXPECT_EQ(eInvoiceDecimal(-100), QStringLiteral("-100.00"));
    EXPECT_EQ(eInvoiceDecimal(0.1 + 0.2), QStringLiteral("0.30"));
    EXPECT_EQ(eInvoiceDecimal(1.0 / 3.0), QStringLiteral("0.333333"));
    EXPECT_EQ(eInvoiceDecimal(2.3333), QStringLiteral("2.3333"));
    EXPECT_EQ(eInvoiceDecimal(-0.0), QStringLiteral("0.00"));
    EXPECT_EQ(eInvoiceDecimal(-0.0000001), QStringLiteral("0.00"));
    EXPECT_EQ(eInvoiceDecimal(1234567.5), QStringLiteral("1234567.50"));
    EXPECT_EQ(eInvoiceDecimal(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0.00"));
}

// Unit texts are trimmed and matched regardless of case (" Hod. " gives HUR). One trailing dot is
// accepted but "hod.." is not. Codes that are already Recommendation 20 codes pass through, and
// anything unknown, the empty text included, falls back to C62.
TEST(UnitCodes, KnownUnitNamesMapToRecommendation20)
{
    struct Case {
        const char *unit;
        const char *code;
    };
    const Case cases[] = {
        {"hod.", "HUR"}, {"hod", "HUR"},   {" Hod. ", "HUR"}, {"hours", "HUR"}, {"Std.", "HUR"}, {"h", "HUR"},
        {"ks", "H87"},   {"ks.", "H87"},   {"pcs", "H87"},   {"Stück", "H87"}, {"deň", "DAY"}, {"dní", "DAY"},
        {"Tage", "DAY"}, {"min", "MIN"},   {"mesiac", "MON"}, {"km", "KMT"},   {"kg", "KGM"},   {"paušál", "LS"},
        {"HUR", "HUR"},  {"C62", "C62"},   {"", "C62"},      {"záber", "C62"}, {"hod..", "C62"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unitCodeForText(QString::fromUtf8(c.unit)), QLatin1String(c.code)) << c.unit;
}

TEST(XmlText, DropsOnlyWhatXmlCannotCarry)
{
    // Control characters other than tab, newline and carriage return are removed, as are U+FFFE
    // and the lone surrogate. The emoji's surrogate pair stays, and the markup characters and
    // quotes stay unescaped.
    const QString text = QStringLiteral("a\u0001b\u0008c\td\ne\rf\uFFFEg") + QChar(0xD800) + QStringLiteral("h😀&<>\"'");
    EXPECT_EQ(xmlSafeText(text), QStringLiteral("abc\td\ne\rfgh😀&<>\"'"));
}

TEST(LatinText, KeepsLatin1AndSpellsTheRest)
{
    // The second argument caps the length, and the third drops Latin-1 accents too. Letters
    // outside Latin-1 lose their marks, Cyrillic is spelled in Latin letters, the en dash becomes
    // a hyphen and the line break a space. An empty or blank text becomes "-".
    EXPECT_EQ(latinText(QStringLiteral("Ján Novák"), 80), QStringLiteral("Ján Novák"));
    EXPECT_EQ(latinText(QStringLiteral("Žltý kôň – ďalšie"), 80), QStringLiteral("Zltý kôn - dalsie"));
    EXPECT_EQ(latinText(QStringLiteral("Łódź"), 80), QStringLiteral("Lódz"));
    EXPECT_EQ(latinText(QStringLiteral("Жуков"), 80), QStringLiteral("Zukov"));
    EXPECT_EQ(latinText(QStringLiteral("line\nbreak"), 80), QStringLiteral("line break"));
    EXPECT_EQ(latinText(QStringLiteral("Ján"), 80, true), QStringLiteral("Jan"));
    EXPECT_EQ(latinText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(latinText(QString(), 3), QStringLiteral("-"));
    EXPECT_EQ(latinText(QStringLiteral("  "), 3), QStringLiteral("-"));
}
