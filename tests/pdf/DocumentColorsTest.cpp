/*
 * Tests that documentColorFromHex reads exactly six ASCII hex digits, with at most one leading '#'
 * and with surrounding whitespace ignored, and gives the fallback colour listed here for anything
 * else, and that darkenColor scales each channel.
 */
#include "pdf/DocumentColors.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(DocumentColors, AccentFromHexText)
{
    const QColor fallback = QColor::fromRgbF(0.07f, 0.08f, 0.13f);
    const struct {
        const char *text;
        QColor color;
    } cases[] = {
        {"#121421", QColor(0x12, 0x14, 0x21)},
        {" \t#1f3A5F\n", QColor(0x1f, 0x3a, 0x5f)},
        {"ff8800", QColor(0xff, 0x88, 0x00)},
        {"#12345", fallback},
        {"#1234567", fallback},
        {"##123456", fallback},
        {"red", fallback},
        {"", fallback},
        {"#12 456", fallback},
        {"#١٢٣٤٥٦", fallback}, // non-ASCII digits are no hexadecimal digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentColorFromHex(QString::fromUtf8(c.text)).rgb(), c.color.rgb()) << '"' << c.text << '"';
    EXPECT_NEAR(documentColorFromHex(QStringLiteral("#121421"), 0.6).alphaF(), 0.6, 1e-4);
}

TEST(DocumentColors, Darkening)
{
    // Darkening by 0.2 multiplies each channel by 0.8: red 0.5 becomes 0.4, green 1.0 becomes 0.8,
    // blue 0.25 becomes 0.2, while alpha 0.5 stays.
    const QColor darker = darkenColor(QColor::fromRgbF(0.5f, 1.0f, 0.25f, 0.5f), 0.2);
    EXPECT_NEAR(darker.redF(), 0.4, 1e-4);
    EXPECT_NEAR(darker.greenF(), 0.8, 1e-4);
    EXPECT_NEAR(darker.blueF(), 0.2, 1e-4);
    EXPECT_NEAR(darker.alphaF(), 0.5, 1e-4);
}
