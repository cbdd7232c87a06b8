#include "pdf/DocumentFonts.h"
#include "pdf/PdfCanvas.h"
#include "pdf/PdfDocumentWriter.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainterPath>
#include <QRegularExpression>

using namespace tolm;

namespace {

constexpr QSizeF kA4{595, 842};

QString writeArtifact(const QString &name, const QByteArray &bytes)
{
    const QString path = test::artifactsDir(QStringLiteral("pdf")) + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QImage translucentImage()
{
    QImage image(80, 40, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(200, 40 + x, 90 + y, 255 * x / image.width()));
    }
    return image;
}

// Every kind of drawing the documents do: texts in both weights, at fractional sizes, wrapped,
// aligned, fitted and cut; characters of the fallback faces; lines, rounded boxes, a translucent
// fill, an image with transparency and a code of squares; and a second page.
void drawSample(PdfDocumentWriter &pdf)
{
    PdfCanvas canvas(pdf, kA4.height());
    const QColor ink(0x1f, 0x2a, 0x3c);
    canvas.drawText(QStringLiteral("FAKTÚRA F2026001"), documentFont(22, true), ink, Qt::AlignLeft, {40, 770, 515, 34});
    canvas.drawText(QStringLiteral("Štúdio Ďurčo s.r.o. · Šancová 42, 831 04 Bratislava · IČO 51234567"),
                    documentFont(9.5), ink, Qt::AlignRight, {40, 740, 515, 20});
    canvas.drawText(QStringLiteral("Ďakujeme za spoluprácu. Faktúra je splatná do 14 dní od vystavenia; pri "
                                   "neskorej úhrade účtujeme úrok z omeškania podľa Obchodného zákonníka.\n"
                                   "Prevzal(a): Kaviareň Žltá ruža — cena 1 200,50 ₽ / €"),
                    documentFont(10.5), QColor(0x55, 0x55, 0x55), Qt::AlignHCenter, {60, 640, 300, 90});
    canvas.drawFittedText(QStringLiteral("SK31 1200 0000 1987 4263 7541 · SWIFT TATRSKBX"), documentFont(14, true), ink,
                          Qt::AlignLeft, {40, 600, 200, 20}, 6);
    canvas.drawFittedText(QStringLiteral("Veľmi dlhý názov odberateľa, ktorý sa nikdy nezmestí do svojho poľa"),
                          documentFont(12), ink, Qt::AlignLeft, {40, 570, 150, 18}, 11, PdfCanvas::Overflow::elide);
    canvas.drawText(QStringLiteral("Поставщик: ООО «Ромашка» — 😀"), documentFont(11), ink, Qt::AlignLeft,
                    {300, 570, 255, 18});
    canvas.drawLine(40, 560, 555, 560, QColor(200, 200, 200), 0.5);
    canvas.fillRoundedRect({40, 480, 250, 60}, 6, QColor(0x22, 0x66, 0xcc, 40));
    canvas.strokeRoundedRect({300, 480, 255, 60}, 6, QColor(0x22, 0x66, 0xcc), 1.2);
    canvas.drawImage(translucentImage(), {320, 490, 120, 40});
    QPainterPath squares;
    squares.setFillRule(Qt::OddEvenFill);
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            if ((i * 3 + j * 5) % 4 != 0)
                squares.addRect(canvas.toDevice({40 + i * 4.5, 380 + j * 4.5, 4.5, 4.5}));
        }
    }
    canvas.fillPath(squares, Qt::black);
    pdf.newPage();
    canvas.drawText(QStringLiteral("Strana 2/2"), documentFont(8), ink, Qt::AlignRight, {40, 30, 515, 12});
}

QString drawnWith(PdfEngine engine, const QString &name)
{
    PdfDocumentWriter pdf(kA4, engine);
    QString error;
    if (!pdf.begin(&error))
        return {};
    drawSample(pdf);
    const QByteArray bytes = pdf.finish(&error);
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    return writeArtifact(name, bytes);
}

bool near(QRgb p, QRgb q)
{
    return std::abs(qRed(p) - qRed(q)) <= 128 && std::abs(qGreen(p) - qGreen(q)) <= 128
        && std::abs(qBlue(p) - qBlue(q)) <= 128;
}

// Pixels of one picture that no pixel of the other matches at the same place or a neighbouring one
// (within half the scale in each channel): an edge smoothed onto the next pixel counts as
// the same, a glyph, line or image out of place does not.
int differingPixels(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    matched = right.rect().contains(at) && near(p, right.pixel(at));
                }
            }
            count += matched ? 0 : 1;
        }
    }
    return count;
}

} // namespace

// The fast writer must not change what a page shows: the same drawing through it and through Qt's
// writer renders to the same picture and reads as the same text.
TEST(PdfWriters, DirectWriterDrawsWhatQtsWriterDraws)
{
    if (!test::havePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString direct = drawnWith(PdfEngine::direct, QStringLiteral("writers-direct.pdf"));
    const QString qt = drawnWith(PdfEngine::qt, QStringLiteral("writers-qt.pdf"));
    ASSERT_FALSE(direct.isEmpty());
    ASSERT_FALSE(qt.isEmpty());

    EXPECT_EQ(test::pdfPageCount(direct), 2);
    EXPECT_EQ(test::pdfPageSize(direct), QStringLiteral("595 x 842 pts (A4)"));
    EXPECT_EQ(test::fontsNotEmbedded(direct), QStringList());
    for (int page : {1, 2}) {
        const QImage ours = test::renderPdfPage(direct, page, 300);
        const QImage theirs = test::renderPdfPage(qt, page, 300);
        ASSERT_FALSE(ours.isNull());
        ASSERT_EQ(ours.size(), theirs.size());
        EXPECT_EQ(differingPixels(ours, theirs), 0) << "page " << page;
        EXPECT_EQ(differingPixels(theirs, ours), 0) << "page " << page;
        EXPECT_EQ(test::pdfText(direct, page), test::pdfText(qt, page)) << "page " << page;
    }
    EXPECT_TRUE(test::pdfText(direct, 1).contains(QStringLiteral("Kaviareň Žltá ruža")));
}

// A document that needs a face the direct writer cannot embed (the Japanese face has CFF outlines)
// is drawn whole by Qt's writer, and its text still reads as written; any other document is the
// direct writer's.
TEST(PdfWriters, DocumentsWithAFaceTheDirectWriterCannotEmbedAreDrawnByQt)
{
    if (!test::havePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    const auto draw = [](const QString &text) {
        return drawPdfDocument(kA4, [&](PdfDocumentWriter &pdf) {
            PdfCanvas canvas(pdf, kA4.height());
            canvas.drawText(QStringLiteral("Faktúra"), documentFont(12, true), Qt::black, Qt::AlignLeft,
                            {40, 780, 515, 20});
            canvas.drawText(text, documentFont(12), Qt::black, Qt::AlignLeft, {40, 750, 515, 20});
            pdf.newPage();
        });
    };
    const PdfDocument latin = draw(QStringLiteral("Ďakujeme"));
    ASSERT_FALSE(latin.bytes.isEmpty()) << latin.error.toStdString();
    EXPECT_EQ(latin.pageCount, 2);
    const QString latinFile = writeArtifact(QStringLiteral("writers-latin.pdf"), latin.bytes);
    EXPECT_EQ(test::pdfProducer(latinFile), QStringLiteral("Tolm"));
    // The creation date in PDF's date form, with the sign of its offset from UTC.
    static const QRegularExpression created(QStringLiteral("/CreationDate \\(D:\\d{14}[+-]\\d\\d'\\d\\d'\\)"));
    EXPECT_TRUE(created.match(QString::fromLatin1(latin.bytes)).hasMatch());

    const PdfDocument japanese = draw(QStringLiteral("請求書・日付"));
    ASSERT_FALSE(japanese.bytes.isEmpty()) << japanese.error.toStdString();
    EXPECT_EQ(japanese.pageCount, 2);
    const QString japaneseFile = writeArtifact(QStringLiteral("writers-japanese.pdf"), japanese.bytes);
    EXPECT_TRUE(test::pdfProducer(japaneseFile).startsWith(QStringLiteral("Qt "))) << test::pdfProducer(japaneseFile).toStdString();
    EXPECT_TRUE(test::pdfText(japaneseFile, 1).contains(QStringLiteral("請求書・日付")));
    EXPECT_EQ(test::fontsNotEmbedded(japaneseFile), QStringList());
}
