/*
 * Checks `blendOver` against QPainter's default source-over drawing on premultiplied ARGB images.
 * The picture is placed wholly inside the target, partly past each corner, and entirely beyond the
 * right edge. Every channel of every target pixel must agree within 1.
 */
#include "graphics/PictureBlend.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace tolm;

// Laying a picture over another gives what QPainter's source-over gives (within one step of rounding
// per byte), clipped to the target wherever the picture sticks out.
TEST(PictureBlend, LaysAPictureOverAnotherAsAPainterWould)
{
    QImage source(5, 4, QImage::Format_ARGB32_Premultiplied);
    // The six colours cover fully transparent, opaque, half-transparent, faint and nearly opaque
    // pixels.
    const QColor colours[] = {Qt::transparent, QColor(255, 255, 255), QColor(255, 255, 255, 128),
                              QColor(240, 138, 0, 40), QColor(0, 0, 0, 255), QColor(10, 200, 90, 200)};
    // The colour index `(x + 2·y) % 6` shifts by two on each row, so neighbouring rows differ. For
    // example, pixel (1, 2) takes index 5, the green at alpha 200.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixelColor(x, y, colours[(x + 2 * y) % 6]);
    QImage background(8, 6, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, QColor(30 * x, 40 * y, 128, y == 0 ? 0 : 255 - 20 * x));

    // The 5×4 picture fits inside the 8×6 target at (0, 0) and (2, 1). At (−3, −2) it is cut at
    // the top left, and at (6, 4) at the bottom right. At (9, 0) it starts past the last column,
    // 7, so the expected image is the background unchanged.
    for (const QPoint at : {QPoint(0, 0), QPoint(2, 1), QPoint(-3, -2), QPoint(6, 4), QPoint(9, 0)}) {
        // Both images start from a fresh copy, so no offset sees what an earlier one drew.
        QImage expected = background.copy();
        QPainter painter(&expected);
        painter.drawImage(at, source);
        painter.end();
        QImage blended = background.copy();
        blendOver(blended, source, at);
        for (int y = 0; y < background.height(); ++y) {
            for (int x = 0; x < background.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = blended.pixel(x, y);
                EXPECT_LE(qAbs(qAlpha(want) - qAlpha(got)), 1) << x << "," << y << " at " << at.x() << "," << at.y();
                EXPECT_LE(qAbs(qRed(want) - qRed(got)), 1) << x << "," << y << " at " << at.x() << "," << at.y();
                EXPECT_LE(qAbs(qGreen(want) - qGreen(got)), 1) << x << "," << y << " at " << at.x() << "," << at.y();
                EXPECT_LE(qAbs(qBlue(want) - qBlue(got)), 1) << x << "," << y << " at " << at.x() << "," << at.y();
            }
        }
    }
}
