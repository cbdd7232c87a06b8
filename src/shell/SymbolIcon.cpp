#include "shell/SymbolIcon.h"

#include <QPainter>

namespace tolm {

QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio)
{
    // Drawn at `size` × `devicePixelRatio` device pixels and marked with that ratio, so that it covers
    // `size` logical pixels whatever the application's own scale is.
    QPixmap pixmap = QIcon(resource).pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    QPainter p(&pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize()), tint);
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
