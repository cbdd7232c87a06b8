#include "ui/SymbolIcon.h"

#include <QIcon>
#include <QPainter>
#include <QPixmapCache>

namespace tolm {

QPixmap symbolPixmap(const QString &resource, const QColor &tint, int size, qreal devicePixelRatio)
{
    // Screens draw the same few symbols again each time they are built: each picture is drawn once
    // and kept under a name of its own (a new QIcon would keep another copy each time, under the
    // icon's own serial number, until the cache is full).
    const QString key = QStringLiteral("tolm.symbol|") + resource + QLatin1Char('|') + tint.name(QColor::HexArgb) +
                        QLatin1Char('|') + QString::number(size) + QLatin1Char('|') +
                        QString::number(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The icon at `size` logical pixels for this ratio: `size × ratio` pixels that draw `size` wide
    // (the application's own ratio, which QIcon::pixmap(QSize) would apply, may differ).
    pixmap = QIcon(resource).pixmap(QSize(size, size), devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    QPainter p(&pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), pixmap.size()), tint);
    p.end();
    QPixmapCache::insert(key, pixmap);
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
