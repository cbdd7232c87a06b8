#include "shell/SymbolIcon.h"

#include <QPainter>

namespace tolm {

QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio)
{
    // Drawn at exactly `size` × the ratio in device pixels: asked for a size alone, the icon engine
    // scales by the application's own ratio on top, and the symbol came out too large for its place
    // (clipped) at fractional scaling.
    const int px = qMax(1, qRound(size * devicePixelRatio));
    QPixmap pixmap = QIcon(resource).pixmap(QSize(px, px), 1.0);
    if (pixmap.isNull())
        return pixmap;
    if (pixmap.size() != QSize(px, px))
        pixmap = pixmap.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(1.0);
    QPainter p(&pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), tint);
    p.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon symbolIcon(const QString &resource, const QColor &tint)
{
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48})
        icon.addPixmap(symbolPixmap(resource, tint, size));
    return icon;
}

} // namespace tolm
