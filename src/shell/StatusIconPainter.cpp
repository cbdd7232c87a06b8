#include "shell/StatusIconPainter.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace tolm {

QImage paintStatusIcon(bool tracking, const QString &caption, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const bool withCaption = !caption.isEmpty();
    const qreal faceSize = withCaption ? size * 0.62 : size * 0.86;
    const QRectF face((size - faceSize) / 2.0, withCaption ? size * 0.03 : (size - faceSize) / 2.0, faceSize, faceSize);
    const QColor ink = tracking ? QColor(0x2e, 0xa0, 0x43) : QColor(0x9a, 0x9a, 0x9a);

    p.setPen(QPen(ink, size / 14.0));
    p.setBrush(tracking ? ink.lighter(170) : Qt::transparent);
    p.drawEllipse(face.adjusted(size / 28.0, size / 28.0, -size / 28.0, -size / 28.0));
    const QPointF centre = face.center();
    p.setPen(QPen(tracking ? ink.darker(140) : ink, size / 14.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -faceSize * 0.30));
    p.drawLine(centre, centre + QPointF(faceSize * 0.22, 0));

    if (withCaption) {
        QFont font;
        font.setPixelSize(int(size * 0.30));
        font.setBold(true);
        p.setFont(font);
        p.setPen(tracking ? ink.darker(130) : ink);
        p.drawText(QRectF(0, size * 0.64, size, size * 0.36), Qt::AlignCenter, caption);
    }
    return image;
}

} // namespace tolm
