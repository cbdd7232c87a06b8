#include "shell/SymbolIcon.h"

#include <QPainter>

namespace tolm {

QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio)
{
    // Drawn at the given pixel ratio only (the plain pixmap() call would scale once more by the screen's).
    QPixmap pixmap = QIcon(resource).pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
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
