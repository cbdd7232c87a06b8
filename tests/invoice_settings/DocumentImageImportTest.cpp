/*
 * Tests `importDocumentImage`, which reads a picture from bytes or from a file path for the logo
 * or stamp box. The box is sized at 300 dpi; a larger picture is scaled down keeping its
 * proportions, a smaller one is kept as it is, and the result is stored as PNG. Input that cannot
 * give a raster picture must come back refused, with a message and no bytes. The helpers encode
 * generated pictures in memory, so only the file test touches the disk.
 */
#include "SettingsFixture.h"

#include "ui/DocumentImageImport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

using namespace tolm;
using namespace tolm::test;

namespace {

// A failed save records a test failure but still returns whatever bytes were written, possibly
// none.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// Draws a red ellipse touching all four edges. On ARGB32 the background is transparent, so the
// corners keep alpha 0; the other formats get a white background.
QImage picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(format == QImage::Format_ARGB32 ? QColor(0, 0, 0, 0) : QColor(Qt::white));
    QPainter painter(&image);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRect(0, 0, width, height));
    return image;
}

// The bytes are taken by value because QBuffer needs a modifiable array to wrap.
ImportedDocumentImage importBytes(QByteArray bytes, DocumentImageKind kind)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return importDocumentImage(buffer, kind);
}

// A BMP header announcing a picture of `width` × `height` pixels at 24 bits, without its pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    // 54 bytes is the 14-byte file header plus the 40-byte info header. Offset 10 says the pixel
    // data starts right after them, at 54; offset 14 holds the info header's size; offsets 18 and
    // 22 hold width and height; offsets 26 and 28 hold one plane and 24 bits per pixel. No pixel
    // data follows.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54 + 3u * static_cast<quint32>(width) * static_cast<quint32>(height % 1000),
                             bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

} // namespace

TEST(DocumentImageImport, LimitsAreTheBoxesOfTheDocumentAt300Dpi)
{
    // The logo's box is 202.8 × 60 points, the stamp's 130 × 60; 300 dpi is 300/72 pixels a point.
    EXPECT_EQ(documentImagePixelLimit(DocumentImageKind::logo), QSize(845, 250));
    // 202.8 × 300 / 72 = 845 and 60 × 300 / 72 = 250. The stamp's 130 points give 541.7, which
    // appears here as 542.
    EXPECT_EQ(documentImagePixelLimit(DocumentImageKind::stamp), QSize(542, 250));
}

TEST(DocumentImageImport, ImagesAreScaledDownToTheirBoxAndStoredAsPng)
{
    const struct {
        const char *name;
        const char *format;
        QSize size;
        DocumentImageKind kind;
        QSize stored;
    } cases[] = {
        {"wide PNG logo", "png", {3000, 1000}, DocumentImageKind::logo, {750, 250}},
        {"small BMP logo stays as it is", "bmp", {400, 100}, DocumentImageKind::logo, {400, 100}},
        {"photo of a stamp", "jpeg", {4000, 3000}, DocumentImageKind::stamp, {333, 250}},
        {"tall TIFF stamp", "tiff", {100, 2000}, DocumentImageKind::stamp, {12, 250}},
        {"square JPEG logo", "jpg", {2000, 2000}, DocumentImageKind::logo, {250, 250}},
        {"wide stamp", "png", {5000, 500}, DocumentImageKind::stamp, {542, 54}},
    };
    for (const auto &c : cases) {
        const ImportedDocumentImage imported =
            importBytes(encoded(picture(c.size.width(), c.size.height()), c.format), c.kind);
        ASSERT_TRUE(imported.ok()) << c.name << ": " << imported.error.toStdString();
        EXPECT_TRUE(imported.error.isEmpty()) << c.name;
        // Every PNG file begins with byte 0x89 followed by "PNG".
        EXPECT_TRUE(imported.bytes.startsWith("\x89PNG")) << c.name;
        const QImage stored = QImage::fromData(imported.bytes);
        EXPECT_EQ(stored.size(), c.stored) << c.name;
        EXPECT_LE(imported.bytes.size(), kDocumentImageStoredLimit) << c.name;
    }
}

TEST(DocumentImageImport, GifImagesAreReadToo)
{
    // Qt writes no GIF: the smallest GIF file, one white pixel.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f9040100000000"
                                               "2c00000000010001000002024401003b");
    const ImportedDocumentImage imported = importBytes(gif, DocumentImageKind::stamp);
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    // The 1 × 1 picture fits the stamp box and comes back unscaled.
    EXPECT_EQ(QImage::fromData(imported.bytes).size(), QSize(1, 1));
}

TEST(DocumentImageImport, TransparencyIsKept)
{
    const ImportedDocumentImage imported =
        importBytes(encoded(picture(1200, 600, QImage::Format_ARGB32), "png"), DocumentImageKind::logo);
    ASSERT_TRUE(imported.ok());
    const QImage stored = QImage::fromData(imported.bytes);
    EXPECT_TRUE(stored.hasAlphaChannel());
    // The corner lies outside the ellipse, so a zero alpha there shows the transparent background
    // survived scaling and encoding.
    EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0);
    EXPECT_EQ(stored.size(), QSize(500, 250));
}

TEST(DocumentImageImport, WhatCannotBeAnImageOfTheDocumentIsRefusedWithAMessage)
{
    // Cutting this valid PNG after 120 bytes gives a file that starts right but cannot be decoded.
    const QByteArray png = encoded(picture(300, 200), "png");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"no image at all", QByteArray("This is a text file, not a picture.")},
        {"empty file", QByteArray()},
        {"cut-off PNG", png.left(120)},
        {"vector drawing", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>")},
        {"BMP that claims 30000 x 30000 pixels", bmpHeaderOnly(30000, 30000)},
        {"file above the size limit", QByteArray(kDocumentImageFileLimit + 1, 'x')},
    };
    // Each refused case must leave the bytes empty and give a non-empty message.
    for (const auto &c : cases) {
        const ImportedDocumentImage imported = importBytes(c.bytes, DocumentImageKind::logo);
        EXPECT_FALSE(imported.ok()) << c.name;
        EXPECT_TRUE(imported.bytes.isEmpty()) << c.name;
        EXPECT_FALSE(imported.error.isEmpty()) << c.name;
    }
}

TEST(DocumentImageImport, ReadsFilesAndNamesTheOnesItCannotOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture(1000, 500).save(path));
    // The path overload scales 1000 × 500 by 250/500, giving 500 × 250 for the logo.
    const ImportedDocumentImage imported = importDocumentImage(path, DocumentImageKind::logo);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(QImage::fromData(imported.bytes).size(), QSize(500, 250));

    const ImportedDocumentImage missing =
        importDocumentImage(dir.filePath(QStringLiteral("missing.png")), DocumentImageKind::stamp);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.isEmpty());
}
