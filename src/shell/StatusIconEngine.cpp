/*
 * Serves the tray icon from a shared StatusIconScene, drawing the current look only when a tray
 * asks for a size. pixmap caches the last picture and keys it by size and scene version, so
 * repeated requests at one size reuse it until the look changes. paint converts the target
 * rectangle to a centred square in device pixels, and statusIconPicture picks a render size from
 * offeredSizes. clone shares the same scene, so every copy shows the same look.
 */
#include "shell/StatusIconEngine.h"

#include "shell/StatusIconPainter.h"

#include <QPaintDevice>
#include <QPainter>

namespace tolm {

QRect statusIconSquare(const QRect &rect)
{
    const int side = qMin(rect.width(), rect.height());
    // Example: 30×22 gives a side of 22 and an x offset of 4.
    return QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
}

QImage statusIconPicture(const StatusItemLook &look, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    // The smallest offered size that covers the request, else the largest.
    int side = StatusIconEngine::offeredSizes().last().width();
    for (const QSize &offered : StatusIconEngine::offeredSizes()) {
        if (offered.width() >= size.width() && offered.height() >= size.height()) {
            side = offered.width();
            break;
        }
    }
    const QImage picture = paintStatusIcon(look.tracking, look.caption, side);
    if (picture.size() == size)
        return picture;
    // The picture is square, so KeepAspectRatio yields the largest square inside a non-square
    // size. Example: 20×30 gives 20×20.
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

StatusIconEngine::StatusIconEngine(std::shared_ptr<StatusIconScene> scene) : m_scene(std::move(scene)) {}

const QList<QSize> &StatusIconEngine::offeredSizes()
{
    static const QList<QSize> sizes = {QSize(16, 16), QSize(22, 22), QSize(24, 24),
                                       QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    return sizes;
}

void StatusIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    noteTrayWindow(*painter);
    // At a pixel ratio of 2, a 22 px square asks for a 44 px pixmap, and drawPixmap fits it back
    // into the square.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QRect square = statusIconSquare(rect);
    painter->drawPixmap(square, pixmap(square.size() * scale, mode, state));
}

void StatusIconEngine::noteTrayWindow(const QPainter &painter)
{
    auto *window = dynamic_cast<QObject *>(painter.device()); // a widget is both
    // Only a paint device that is a QObject of that exact class name is recorded.
    if (!window || qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") != 0)
        return;
    m_scene->window = window;
    ++m_scene->windowPaints;
}

QPixmap StatusIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (size.isEmpty())
        return QPixmap();
    // Same size and no new look: the cached picture is returned without drawing.
    if (m_last.size() == size && m_lastVersion == m_scene->version)
        return m_last;
    m_last = QPixmap::fromImage(statusIconPicture(m_scene->look, size));
    m_lastVersion = m_scene->version;
    return m_last;
}

QList<QSize> StatusIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return offeredSizes();
}

QIconEngine *StatusIconEngine::clone() const
{
    // The clone shares the scene but starts with an empty cache.
    return new StatusIconEngine(m_scene);
}

QString StatusIconEngine::key() const
{
    return QStringLiteral("tolm-status");
}

} // namespace tolm
