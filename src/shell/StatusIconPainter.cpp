#include "shell/StatusIconPainter.h"

#include "graphics/PictureBlend.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>

namespace tolm {

namespace {

const QColor kTrackingColour(0xF0, 0x8A, 0x00);
const QColor kIdleColour(0x8E, 0x8E, 0x93);

void paintStopwatch(QPainter &p, int size, bool tracking)
{
    const qreal s = size;
    const qreal stroke = qMax<qreal>(1.5, s / 11.0);
    const QRectF face(s * 0.14, s * 0.22, s * 0.72, s * 0.72);
    const QColor ink = tracking ? kTrackingColour : kIdleColour;
    // Crown and its button.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(s * 0.38, s * 0.04, s * 0.24, s * 0.11), s * 0.03, s * 0.03);
    p.drawRect(QRectF(s * 0.46, s * 0.12, s * 0.08, s * 0.12));
    // Face.
    p.setPen(QPen(ink, stroke));
    p.setBrush(tracking ? ink : Qt::transparent);
    p.drawEllipse(face.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    // Hand.
    const QPointF centre = face.center();
    p.setPen(QPen(tracking ? Qt::white : ink, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -face.height() * 0.28));
    p.drawLine(centre, centre + QPointF(face.width() * 0.20, face.height() * 0.12));
}

// A character of the caption drawn once in white at one pixel size, with where it sits against the pen
// position on the baseline and how far it moves the pen.
struct CaptionGlyph {
    QImage picture;
    QPoint offset;
    qreal advance = 0;
};

// The caption changes every second and is drawn from a handful of characters at a few sizes: each is
// drawn once, and a caption is laid out from their advances and put together from their pictures.
class CaptionGlyphs {
public:
    // The character's advance, and with `drawn` its picture too (drawn at the first call that asks).
    const CaptionGlyph &glyph(int pixelSize, QChar c, bool drawn = true)
    {
        const quint32 key = (quint32(pixelSize) << 16) | c.unicode();
        auto found = m_glyphs.find(key);
        if (found == m_glyphs.end()) {
            if (m_glyphs.size() > 1024)
                m_glyphs.clear();
            const QFontMetricsF metrics(captionFont(pixelSize));
            found = m_glyphs.insert(key, CaptionGlyph{QImage(), QPoint(), metrics.horizontalAdvance(c)});
        }
        if (drawn && found->picture.isNull()) {
            const QFont font = captionFont(pixelSize);
            const QString text(c);
            const QRect box = QFontMetricsF(font).boundingRect(text).toAlignedRect().adjusted(-1, -1, 1, 1);
            found->offset = box.topLeft();
            found->picture = QImage(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            found->picture.fill(Qt::transparent);
            QPainter p(&found->picture);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QPointF(-box.left(), -box.top()), text);
        }
        return *found;
    }

    qreal width(int pixelSize, const QString &line)
    {
        qreal width = 0;
        for (const QChar c : line)
            width += glyph(pixelSize, c, false).advance;
        return width;
    }

    // Ascent and height of the font at `pixelSize`.
    QPointF lineMetrics(int pixelSize)
    {
        auto found = m_lines.constFind(pixelSize);
        if (found != m_lines.constEnd())
            return *found;
        const QFontMetricsF metrics(captionFont(pixelSize));
        return *m_lines.insert(pixelSize, QPointF(metrics.ascent(), metrics.height()));
    }

private:
    static QFont captionFont(int pixelSize)
    {
        QFont font;
        font.setBold(true);
        font.setPixelSize(pixelSize);
        return font;
    }

    QHash<quint32, CaptionGlyph> m_glyphs;
    QHash<int, QPointF> m_lines;
};

CaptionGlyphs &captionGlyphs()
{
    static CaptionGlyphs glyphs;
    return glyphs;
}

QImage captionTile(int size)
{
    static QHash<int, QImage> tiles;
    auto found = tiles.constFind(size);
    if (found != tiles.constEnd())
        return *found;
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    p.fillPath(shape, kTrackingColour);
    return *tiles.insert(size, tile);
}

QImage paintCaptionTile(int size, const QString &caption)
{
    const qreal s = size;
    QStringList lines{caption};
    if (caption.count(QLatin1Char(':')) == 2) { // h:mm:ss on two lines
        const int cut = caption.lastIndexOf(QLatin1Char(':'));
        lines = {caption.left(cut), caption.mid(cut)};
    }
    const qreal margin = s * 0.08;
    const qreal lineHeight = (s - 2 * margin) / lines.size();
    // The text shrinks in half-pixel steps from 95 % of a line's height until every line fits the
    // width, but no further than 4 px; only whole pixel sizes are drawn.
    CaptionGlyphs &glyphs = captionGlyphs();
    int pixelSize = 1;
    for (qreal pixel = lineHeight * 0.95;; pixel -= 0.5) {
        pixelSize = qMax(1, int(pixel));
        qreal widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, glyphs.width(pixelSize, line));
        if (widest <= s - 2 * margin || pixel <= 4)
            break;
    }

    QImage image = captionTile(size);
    const QPointF font = glyphs.lineMetrics(pixelSize);
    for (int i = 0; i < lines.size(); ++i) {
        // Centred in its line, as centred text is.
        qreal x = (s - glyphs.width(pixelSize, lines.at(i))) / 2;
        const int baseline = qRound(margin + i * lineHeight + (lineHeight - font.y()) / 2 + font.x());
        for (const QChar c : lines.at(i)) {
            const CaptionGlyph &glyph = glyphs.glyph(pixelSize, c);
            blendOver(image, glyph.picture, QPoint(qRound(x) + glyph.offset.x(), baseline + glyph.offset.y()));
            x += glyph.advance;
        }
    }
    return image;
}

} // namespace

QImage paintStatusIcon(bool tracking, const QString &caption, int size)
{
    if (tracking && !caption.isEmpty())
        return paintCaptionTile(size, caption);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintStopwatch(p, size, tracking);
    return image;
}

} // namespace tolm
