#include "shell/StatusIconEngine.h"

#include "shell/StatusIconPainter.h"

#include <QPaintDevice>
#include <QPainter>

namespace tolm {

StatusIconEngine::StatusIconEngine(bool tracking, const QString &caption) : m_tracking(tracking), m_caption(caption)
{
}

const QList<QSize> &StatusIconEngine::offeredSizes()
{
    static const QList<QSize> sizes = {QSize(16, 16), QSize(22, 22), QSize(24, 24),
                                       QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    return sizes;
}

void StatusIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = pixmap(rect.size() * scale, mode, state);
    painter->drawPixmap(rect, picture);
}

QPixmap StatusIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return QPixmap();
    if (m_last.size() == size)
        return m_last;
    // The smallest offered size that covers the request, else the largest.
    int side = offeredSizes().last().width();
    for (const QSize &offered : offeredSizes()) {
        if (offered.width() >= size.width() && offered.height() >= size.height()) {
            side = offered.width();
            break;
        }
    }
    QPixmap picture = QPixmap::fromImage(paintStatusIcon(m_tracking, m_caption, side));
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_last = picture;
    return picture;
}

QList<QSize> StatusIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return offeredSizes();
}

QIconEngine *StatusIconEngine::clone() const
{
    return new StatusIconEngine(m_tracking, m_caption);
}

QString StatusIconEngine::key() const
{
    return QStringLiteral("tolm-status");
}

} // namespace tolm
