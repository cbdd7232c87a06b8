#include "shell/StatusIconPainter.h"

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

void paintCaptionTile(QPainter &p, int size, const QString &caption)
{
    const qreal s = size;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    p.fillPath(tile, kTrackingColour);

    QStringList lines{caption};
    if (caption.count(QLatin1Char(':')) == 2) { // h:mm:ss on two lines
        const int cut = caption.lastIndexOf(QLatin1Char(':'));
        lines = {caption.left(cut), caption.mid(cut)};
    }
    QFont font;
    font.setBold(true);
    const qreal margin = s * 0.08;
    const qreal lineHeight = (s - 2 * margin) / lines.size();
    // The text shrinks in half-pixel steps from 95 % of a line's height until every line fits the
    // width, but no further than 4 px. Only whole pixel sizes are drawn, so the steps are those sizes,
    // largest first; text narrows as it shrinks, so the first size that fits is found by halving.
    QList<int> steps;
    for (qreal pixel = lineHeight * 0.95;; pixel -= 0.5) {
        const int size = qMax(1, int(pixel));
        if (steps.isEmpty() || steps.last() != size)
            steps.append(size);
        if (pixel <= 4)
            break;
    }
    const auto fits = [&](int size) {
        font.setPixelSize(size);
        const QFontMetricsF fm(font);
        qreal widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        return widest <= s - 2 * margin;
    };
    // The caption changes every second, its shape rarely: the size found for the last caption of the
    // same shape (digits alike) is taken when it is still the first that fits, which two measurements
    // tell instead of a whole search.
    static QHash<QString, qsizetype> lastFound;
    QString shape = QString::number(size) + QLatin1Char('|') + lines.join(QLatin1Char('|'));
    for (QChar &c : shape) {
        if (c.isDigit())
            c = u'0';
    }
    const qsizetype last = steps.size() - 1; // the smallest size is taken when none fits
    const auto isFirstFit = [&](qsizetype at) {
        return (at == last || fits(steps.at(at))) && (at == 0 || !fits(steps.at(at - 1)));
    };
    qsizetype low = lastFound.value(shape, -1);
    if (low < 0 || low > last || !isFirstFit(low)) {
        low = 0;
        qsizetype high = last;
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (fits(steps.at(middle)))
                high = middle;
            else
                low = middle + 1;
        }
        if (lastFound.size() > 64)
            lastFound.clear();
        lastFound.insert(shape, low);
    }
    font.setPixelSize(steps.at(low));
    p.setFont(font);
    p.setPen(Qt::white);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(0, margin + i * lineHeight, s, lineHeight), Qt::AlignCenter, lines.at(i));
}

} // namespace

QImage paintStatusIcon(bool tracking, const QString &caption, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (tracking && !caption.isEmpty())
        paintCaptionTile(p, size, caption);
    else
        paintStopwatch(p, size, tracking);
    return image;
}

} // namespace tolm
