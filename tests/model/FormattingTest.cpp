/*
 * Table-driven tests pin the text the formatting helpers give for durations, clock times, hex
 * colours and money, and the integer conversions, strict parsing and decimal rounding underneath
 * them. Each test loops over a local Row array and streams the input into the failure message, so
 * a failing row names itself. Tests that change the default QLocale or the C library's LC_NUMERIC
 * save the old value first and restore it at the end, because later tests in the same process read
 * those globals.
 */
#include "model/Formatting.h"
#include "model/Numbers.h"

#include "QtPrinters.h"
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace tolm;

namespace {
// Shared non-finite inputs: the rows expect NaN to count as zero and the infinities to land on the
// 64-bit limits, as saturatedInt64 is shown doing below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(Formatting, DurationShortText)
{
    struct Row {
        double seconds;
        const char *text;
    };
    // Seconds are cut to whole minutes, never rounded, so 3599.99 is 59m and 5400 splits into 1 h
    // and 30 min. Infinity and 1e300 become 9223372036854775807 s, which is 2562047788015215 h
    // plus 1807 s, hence 30m. For negative input the rows expect only the minutes of a truncating
    // split: -7260 is −2 h and −1 min and prints -1m, while -7200 prints 0m.
    const Row rows[] = {
        {0, "0m"},
        {59, "0m"},
        {59.9, "0m"},
        {60, "1m"},
        {3599, "59m"},
        {3599.99, "59m"},
        {3600, "1h 0m"},
        {5400, "1h 30m"},
        {86400, "24h 0m"},
        {25 * 3600 + 61, "25h 1m"},
        {-90, "-1m"},
        {-30, "0m"},
        {-59.9, "0m"},
        {-7200, "0m"},
        {-7260, "-1m"},
        // Not finite or beyond the 64-bit range: NaN is nothing, the rest the nearest limit.
        {kNaN, "0m"},
        {kInf, "2562047788015215h 30m"},
        {1e300, "2562047788015215h 30m"},
        {-kInf, "-30m"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(durationShortText(row.seconds), QString::fromLatin1(row.text)) << row.seconds;
}

TEST(Formatting, ClockText)
{
    struct Row {
        double seconds;
        const char *text;
    };
    // Each part is cut toward zero and keeps its own sign, so -3661 gives -1:-1:-1. Hours are not
    // padded and grow past two digits; the saturated infinity shows the same 1807 s remainder as
    // 30:07.
    const Row rows[] = {
        {0, "0:00:00"},
        {59, "0:00:59"},
        {59.9, "0:00:59"},
        {60, "0:01:00"},
        {3661, "1:01:01"},
        {36000, "10:00:00"},
        {360000, "100:00:00"},
        {-61, "0:-1:-1"},
        {-3661, "-1:-1:-1"},
        {kNaN, "0:00:00"},
        {kInf, "2562047788015215:30:07"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(clockText(row.seconds), QString::fromLatin1(row.text)) << row.seconds;
}

TEST(Formatting, ColorFromHex)
{
    struct Row {
        const char *text;
        int r, g, b;
    };
    // Only '#' at the ends and one leading '+' are allowed around the hex digits. The digits are
    // read as one number whose low 24 bits give red, green and blue, so #FFF is 0x000FFF and the
    // 0x80 byte of #80FF0000 is dropped. Anything else falls back to grey 0x888888: a space, a
    // minus on a nonzero value, a value past 64 bits, or full-width digits.
    const Row rows[] = {
        {"#121421", 0x12, 0x14, 0x21},
        {"121421", 0x12, 0x14, 0x21},
        {"##121421", 0x12, 0x14, 0x21},
        {"#121421#", 0x12, 0x14, 0x21},
        {"#ABCDEF", 0xAB, 0xCD, 0xEF},
        {"#abcdef", 0xAB, 0xCD, 0xEF},
        {"#FFF", 0x00, 0x0F, 0xFF},
        {"#80FF0000", 0xFF, 0x00, 0x00},
        {"+12345", 0x01, 0x23, 0x45},
        {"-000", 0, 0, 0},
        {"FFFFFFFFFFFFFFFF", 0xFF, 0xFF, 0xFF},
        // grey fallback
        {"", 0x88, 0x88, 0x88},
        {"#", 0x88, 0x88, 0x88},
        {"#12 14 21", 0x88, 0x88, 0x88},
        {" #121421", 0x88, 0x88, 0x88},
        {"zz", 0x88, 0x88, 0x88},
        {"-1", 0x88, 0x88, 0x88},
        {"+", 0x88, 0x88, 0x88},
        {"+-1", 0x88, 0x88, 0x88},
        {"10000000000000000", 0x88, 0x88, 0x88},
        {"#12#14", 0x88, 0x88, 0x88},
        {"０１２３４５", 0x88, 0x88, 0x88},
    };
    // Every result, including the grey fallback, must be an opaque colour in the RGB spec, not
    // merely compare equal.
    for (const Row &row : rows) {
        const QColor color = colorFromHex(QString::fromUtf8(row.text));
        EXPECT_EQ(color, QColor(row.r, row.g, row.b)) << row.text;
        EXPECT_EQ(color.spec(), QColor::Rgb) << row.text;
        EXPECT_EQ(color.alphaF(), 1.0f) << row.text;
    }
    const QColor accent = colorFromHex(QStringLiteral("#121421"));
    EXPECT_FLOAT_EQ(accent.redF(), 0x12 / 255.0f);
    EXPECT_FLOAT_EQ(accent.greenF(), 0x14 / 255.0f);
    EXPECT_FLOAT_EQ(accent.blueF(), 0x21 / 255.0f);
}

TEST(Formatting, NsColorFromHexNeedsSixReadableCharacters)
{
    struct Row {
        const char *text;
        std::optional<QColor> color;
    };
    // Unlike colorFromHex, exactly six characters must remain once the '#' at both ends are
    // stripped, and a sign counts as one of them. So -00000 reads as zero, -00001 is rejected as
    // negative, and #FFF or seven digits give no colour.
    const Row rows[] = {
        {"#121421", QColor(0x12, 0x14, 0x21)},
        {"121421", QColor(0x12, 0x14, 0x21)},
        {"##121421##", QColor(0x12, 0x14, 0x21)},
        {"+12345", QColor(0x01, 0x23, 0x45)},
        {"-00000", QColor(0, 0, 0)},
        {"#FFF", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"#1214210", std::nullopt},
        {"", std::nullopt},
        {"#12 421", std::nullopt},
        {"-00001", std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(nsColorFromHex(QString::fromLatin1(row.text)), row.color) << row.text;
}

TEST(Formatting, MoneyText)
{
    const auto before = CurrencySymbolPosition::before;
    const auto after = CurrencySymbolPosition::after;
    struct Row {
        const char *symbol;
        int decimals;
        double amount;
        CurrencySymbolPosition position;
        const char *text;
    };
    // Rounding follows the stored binary value. 0.125 and 2.5 are exact ties and go to the even
    // digit, while 0.005000000000000001 lies just above the half cent. A result that rounds to
    // zero loses its minus sign. Otherwise the sign goes before the symbol, "after" puts a space
    // before the symbol, and an empty symbol leaves the bare amount.
    const Row rows[] = {
        {"€", 2, 1234.5, before, "€1234.50"},
        {"€", 2, 1234.5, after, "1234.50 €"},
        {"Kč", 0, 1234.56, before, "Kč1235"},
        {"Kč", 0, 1234.56, after, "1235 Kč"},
        {"€", 2, -12, before, "-€12.00"}, // the sign before the symbol, not inside the amount
        {"$", 2, 1234567.891, before, "$1234567.89"},
        {"€", 2, 0.125, before, "€0.12"}, // an exact tie rounds to even, as printf does
        {"€", 0, 2.5, before, "€2"},
        {"€", 2, 0.005000000000000001, before, "€0.01"},
        {"€", 2, -0.0, before, "€0.00"}, // a zero never shows a sign
        {"€", 2, -0.001, after, "0.00 €"},
        {"€", -3, 7.6, before, "€8"}, // negative decimals count as none
        {"€", 2, 1e21, before, "€1000000000000000000000.00"},
        {"€", 2, std::numeric_limits<double>::quiet_NaN(), before, "€nan"},
        {"€", 2, -std::numeric_limits<double>::infinity(), before, "-€inf"},
        {"", 2, 3, before, "3.00"},
    };
    // QLocale::c() fixes the decimal point, so the expected texts hold on any machine.
    for (const Row &row : rows)
        EXPECT_EQ(formatMoney(QString::fromUtf8(row.symbol), row.decimals, row.amount, row.position, QLocale::c()),
                  QString::fromUtf8(row.text))
            << row.text;
}

TEST(Formatting, AmountsShowTheirCentsWhenTheyHaveAny)
{
    constexpr auto before = CurrencySymbolPosition::before;
    constexpr auto after = CurrencySymbolPosition::after;
    // No decimal count is passed. The amount is rounded to cents, and the cents are dropped only
    // when that result is whole: 37.996 becomes 38.00 and prints €38, while 38.5 keeps .50.
    const struct Row {
        double amount;
        CurrencySymbolPosition position;
        const char *text;
    } rows[] = {
        {38.5, before, "€38.50"}, // not rounded to an even whole euro
        {37.5, after, "37.50 €"},
        {38, before, "€38"},
        {39.6, after, "39.60 €"},
        {0.05, before, "€0.05"},
        {37.996, before, "€38"},   // whole once rounded to cents
        {38.004, before, "€38"},
        {-12.25, before, "-€12.25"},
        {-0.001, before, "€0"},    // no "-0"
        {1234567.891, before, "€1234567.89"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatMoneyAmount(QStringLiteral("€"), row.amount, row.position), QString::fromUtf8(row.text))
            << row.text;
}

TEST(Formatting, MoneyFollowsTheLanguageItIsWrittenIn)
{
    const auto before = CurrencySymbolPosition::before;
    const auto after = CurrencySymbolPosition::after;
    struct Row {
        QLocale locale;
        double amount;
        CurrencySymbolPosition position;
        const char *text;
    };
    // Only the decimal separator follows the locale. No row is grouped, and the Japanese row still
    // puts the symbol after with a space, so placement comes from the argument alone.
    const Row rows[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia), -390.45, after, "-390,45 €"},
        {QLocale(QLocale::Slovak, QLocale::Slovakia), 1234.5, before, "€1234,50"},
        {QLocale(QLocale::German, QLocale::Germany), 1234567.5, after, "1234567,50 €"},
        {QLocale(QLocale::English, QLocale::UnitedStates), -390.45, before, "-€390.45"},
        {QLocale(QLocale::Japanese, QLocale::Japan), 1234.5, after, "1234.50 €"},
        {QLocale::c(), -390.45, before, "-€390.45"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatMoney(QStringLiteral("€"), 2, row.amount, row.position, row.locale), QString::fromUtf8(row.text))
            << row.text;

    // Without a locale: the interface's.
    const QLocale saved;
    // Calls without a locale use QLocale's default, set here to Slovak, and localizedNumber turns
    // point-decimal text into that locale's separator.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(formatMoney(QStringLiteral("€"), 0, 1234.5, after), QStringLiteral("1234 €"));
    EXPECT_EQ(formatMoney(QStringLiteral("€"), 2, -0.5, before), QStringLiteral("-€0,50"));
    EXPECT_EQ(localizedNumber(QStringLiteral("-2.25"), QLocale()), QStringLiteral("-2,25"));
    QLocale::setDefault(saved);
}

TEST(Formatting, TextsIgnoreTheUsersLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library's numeric locale too, when this machine has a comma locale installed.
    const std::string savedNumeric = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null for a locale the machine lacks, so the loop stops at the first one
    // installed and otherwise leaves the old locale in place. The old name was copied into a
    // std::string because later setlocale calls may overwrite the buffer it returned.
    for (const char *name : {"de_DE.UTF-8", "sk_SK.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name))
            break;
    }
    // Files for machines take the C locale, whatever the interface's and the C library's.
    EXPECT_EQ(formatMoney(QStringLiteral("€"), 2, 1234.5, CurrencySymbolPosition::before, QLocale::c()),
              QStringLiteral("€1234.50"));
    EXPECT_EQ(formatMoney(QStringLiteral("€"), 2, -1234567.5, CurrencySymbolPosition::after, QLocale::c()),
              QStringLiteral("-1234567.50 €"));
    // 1234567 s is 342 h and 3367 s, cut to 56 min, with no grouping of the hours.
    EXPECT_EQ(durationShortText(1234567), QStringLiteral("342h 56m"));
    EXPECT_EQ(clockText(3600 * 1234), QStringLiteral("1234:00:00"));
    std::setlocale(LC_NUMERIC, savedNumeric.c_str());
    QLocale::setDefault(saved);
}

TEST(Numbers, Conversions)
{
    // truncatedInt64 cuts toward zero and gives no value outside the 64-bit range: 2^63 itself is
    // out, −2^63 is in, and NaN and infinity give none. saturatedInt64 clamps instead and maps NaN
    // to 0.
    EXPECT_EQ(truncatedInt64(-2.9), -2);
    EXPECT_EQ(truncatedInt64(9223372036854774784.0), 9223372036854774784LL); // largest double below 2^63
    EXPECT_EQ(truncatedInt64(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(truncatedInt64(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(truncatedInt64(kNaN), std::nullopt);
    EXPECT_EQ(truncatedInt64(-kInf), std::nullopt);
    EXPECT_EQ(saturatedInt64(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(saturatedInt64(-1e300), std::numeric_limits<qint64>::min());
    EXPECT_EQ(saturatedInt64(kNaN), 0);

    // The width counts the sign, so -7 at width 3 is -07. Longer numbers are never cut, including
    // the minimum, whose magnitude has no positive qint64.
    EXPECT_EQ(zeroPadded(7, 3), QStringLiteral("007"));
    EXPECT_EQ(zeroPadded(-7, 3), QStringLiteral("-07"));
    EXPECT_EQ(zeroPadded(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(zeroPadded(std::numeric_limits<qint64>::min(), 3), QStringLiteral("-9223372036854775808"));

    struct Row {
        const char *text;
        std::optional<qint64> value;
    };
    // Only one optional sign followed by ASCII digits within the 64-bit range is accepted. Spaces,
    // a bare sign, a decimal point and non-ASCII digits give no value.
    const Row rows[] = {
        {"007", 7},
        {"+12", 12},
        {"-3", -3},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"+-1", std::nullopt},
        {"1.0", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(parseStrictInt64(QString::fromUtf8(row.text)), row.value) << row.text;
}

// Products of amounts as they were typed, rounded half away from zero at the asked power of ten.
TEST(Numbers, DecimalProductsRoundTheTypedValues)
{
    struct Row {
        double a;
        double b;
        int powerOfTen;
        std::optional<qint64> expected;
    };
    // A positive power scales up and a negative one scales down. For example, 12.5 × 45 at 2 is
    // 562.5 × 100 = 56250, and 50 × 21 at -2 is 1050 / 100 = 10.5, which rounds away from zero to
    // 11. Products past qint64 and non-finite factors give no value, as with 9.3e16 × 100.
    const Row rows[] = {
        {0.333, 6.5015, 2, 216},      // 2.1649995: below the half cent, however close
        {-0.333, 6.5015, 2, -216},
        {1.005, 1, 2, 101},           // a half cent (binary 1.00499…) goes up
        {-1.005, 1, 2, -101},         // and away from zero below it
        {0.1, 0.3, 2, 3},
        {12.5, 45, 2, 56250},
        {21666, 23, -2, 4983},        // 216.66 × 23 % = 49.8318 → 49.83
        {1001, 10.5, -2, 105},        // 10.01 × 10.5 % = 1.05105 → 1.05
        {50, 21, -2, 11},             // 0.50 × 21 % = 0.105 → 0.11
        {81.30081300813008, 3, 2, 24390}, // a net price kept from a gross one, at full precision
        {1e-20, 5, 2, 0},
        {1.5e300, 1e-300, 2, 150},
        {1e300, 1, 2, std::nullopt},  // beyond 64 bits
        {9.3e16, 1, 2, std::nullopt},
        {0, 1e300, 2, 0},
        {kNaN, 1, 2, std::nullopt},
        {1, kInf, 2, std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(roundedDecimalProduct(row.a, row.b, row.powerOfTen), row.expected) << row.a << " × " << row.b;
}

TEST(Formatting, FixedDecimalsRoundLikePrintfWithoutALocale)
{
    struct Row {
        double value;
        int decimals;
        const char *text;
    };
    // Unlike roundedDecimalProduct, ties are judged on the stored binary value and go to the even
    // neighbour. So 1.005 gives 1.00 and 0.025 gives 0.03; 2.5 and 112.5 go down, 3.5 goes up.
    const Row rows[] = {
        {0.125, 2, "0.12"}, // an exact tie goes to the even neighbour
        {0.375, 2, "0.38"},     {2.5, 0, "2"},
        {3.5, 0, "4"},          {112.5, 0, "112"},
        {1.005, 2, "1.00"}, // 1.005 is stored as 1.00499999…
        {0.025, 2, "0.03"}, // and 0.025 as 0.0250000000000000014
        {1.0166666, 2, "1.02"}, {162.458, 1, "162.5"},
        {-0.001, 2, "0.00"},                                    // no sign on a value that rounds to zero
        {-1.5, 0, "-2"},        {1234567.891, 2, "1234567.89"}, // no grouping
    };
    for (const Row &row : rows)
        EXPECT_EQ(fixedDecimalText(row.value, row.decimals), QLatin1String(row.text)) << row.value;
    // appendFixedDecimal writes the same text after whatever the byte array already holds.
    QByteArray appended("x=");
    appendFixedDecimal(appended, 0.125, 2);
    EXPECT_EQ(appended, QByteArray("x=0.12"));
}
