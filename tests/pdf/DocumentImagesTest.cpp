/*
 * Tests that decodeDocumentImage returns a null image for oversized, unreadable or empty input,
 * and that fitDocumentImage scales a decoded image into a box of points, keeping its proportions
 * and limiting its pixels.
 */
#include "pdf/DocumentImages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace tolm;

namespace {

// The header of an uncompressed 24-bit BMP of the given size, without its pixels.
QByteArray bmpHeader(quint32 width, quint32 height)
{
    QByteArray bytes(54, '\0');
    const auto put16 = [&bytes](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    const auto put32 = [&bytes](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Each row of 24-bit pixels is padded to a multiple of 4 bytes: width 5 gives 15 bytes,
    // rounded up to 16.
    const quint32 pixels = ((width * 3 + 3) & ~3u) * height;
    put32(2, 54 + pixels);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, 24);
    put32(34, pixels);
    return bytes;
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return test::pngBytes(image);
}

} // namespace

TEST(DocumentImages, AnImageTooLargeForALogoIsRefusedBeforeItIsDecoded)
{
    // 10,000 × 10,000 pixels would take 400 MB once decoded; the file itself is a header only.
    EXPECT_TRUE(decodeDocumentImage(bmpHeader(10000, 10000)).isNull());
    EXPECT_TRUE(decodeDocumentImage(QByteArray("not an image")).isNull());
    EXPECT_TRUE(decodeDocumentImage({}).isNull());
    EXPECT_EQ(decodeDocumentImage(png(400, 100)).size(), QSize(400, 100));
}

TEST(DocumentImages, FittingKeepsTheProportionsAndAboutThreeHundredDpi)
{
    struct Row {
        QSize pixels;
        double width;
        double height;
    };
    // Into a box of 120 × 36 points.
    const Row rows[] = {
        {{400, 100}, 120, 30}, {{100, 100}, 36, 36}, {{3, 1}, 108, 36}, {{4, 1}, 120, 30}, {{2000, 600}, 120, 36},
    };
    // The side that fills the box first sets the scale: 400 × 100 fills the width, 120 points, so
    // its height is 30; 3 × 1 fills the height, 36 points, so its width is 108.
    for (const Row &row : rows) {
        const FittedImage fitted =
            fitDocumentImage(decodeDocumentImage(png(row.pixels.width(), row.pixels.height())), 120, 36);
        EXPECT_DOUBLE_EQ(fitted.width, row.width) << row.pixels.width();
        EXPECT_DOUBLE_EQ(fitted.height, row.height) << row.pixels.width();
        // A box 120 points wide is 500 pixels at 300 dpi (120 / 72 × 300), so a wider image may be
        // scaled down to that, while a narrower one keeps its own width.
        EXPECT_LE(fitted.image.width(), std::max(row.pixels.width(), 500)) << row.pixels.width();
    }
}
