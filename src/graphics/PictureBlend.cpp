/*
 * Composites one premultiplied ARGB32 image over another by hand, pixel by pixel, using the
 * source-over rule. Each destination byte is scaled by the source's inverse alpha, and then the
 * source byte is added. scaled() divides by 255 with shifts and adds instead of a real division.
 */
#include "graphics/PictureBlend.h"

#include <QRect>

namespace tolm {

namespace {

// x * a / 255, rounded, for bytes.
inline quint32 scaled(quint32 x, quint32 a)
{
    const quint32 t = x * a + 128;
    // Divides by 255 with rounding by taking t/255 as (t + t/256)/256. For example, x=255 and
    // a=255 give t=65153, then t>>8=254, and (65153+254)>>8 gives 255.
    return (t + (t >> 8)) >> 8;
}

} // namespace

void blendOver(QImage &target, const QImage &source, QPoint at)
{
    Q_ASSERT(target.format() == QImage::Format_ARGB32_Premultiplied);
    Q_ASSERT(source.format() == QImage::Format_ARGB32_Premultiplied);
    // Intersecting with target.rect() clips a source that hangs off any edge or starts at negative
    // coordinates. An empty intersection runs no rows.
    const QRect area = QRect(at, source.size()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *to = reinterpret_cast<quint32 *>(target.scanLine(y)) + area.left();
        // The row and column offsets map target coordinates back into the source. Both are
        // non-negative because area lies inside QRect(at, source.size()).
        const auto *from = reinterpret_cast<const quint32 *>(source.constScanLine(y - at.y())) + (area.left() - at.x());
        for (int x = 0; x < area.width(); ++x) {
            const quint32 s = from[x];
            // keep is 255 for a fully transparent source pixel, which leaves the destination as it
            // is. It is 0 for an opaque pixel, which is copied straight without arithmetic.
            const quint32 keep = 255 - (s >> 24);
            if (keep == 255)
                continue;
            if (keep == 0) {
                to[x] = s;
                continue;
            }
            const quint32 d = to[x];
            // Each byte: source + destination * (1 - source alpha); premultiplied bytes cannot overflow.
            to[x] = s + (scaled(d >> 24, keep) << 24) + (scaled((d >> 16) & 0xff, keep) << 16)
                    + (scaled((d >> 8) & 0xff, keep) << 8) + scaled(d & 0xff, keep);
        }
    }
}

} // namespace tolm
