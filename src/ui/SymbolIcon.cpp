#include "ui/SymbolIcon.h"

#include <QPainter>

namespace tolm {

QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio)
{
    // The icon at `size` logical pixels for this ratio: `size × ratio` pixels that draw `size` wide
    // (the application's own ratio, which QIcon::pixmap(QSize) would apply, may differ).
    QPixmap pixmap = QIcon(resource).pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    QPainter p(&pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), pixmap.size()), tint);
    p.end();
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
