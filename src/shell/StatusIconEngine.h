#pragma once

#include "shell/StatusItemLook.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QObject>
#include <QPointer>

#include <memory>

namespace tolm {

// What the tray icon shows now, shared by the tray and every icon engine made for it.
struct StatusIconScene {
    StatusItemLook look;
    quint64 version = 0; // raised with each new look

    // Qt's icon window in an XEmbed tray, once Qt has drawn the icon into it, and how many times it has:
    // each time, Qt may have redrawn what lies under the icon.
    QPointer<QObject> window;
    quint64 windowPaints = 0;
};

// The icon is square: in a rectangle of another shape, it takes the largest square in its middle.
QRect statusIconSquare(const QRect &rect);

// The picture of `look` at `size` device pixels: drawn by paintStatusIcon() at the smallest size a tray
// picks from that covers `size`, and scaled down when that is larger.
QImage statusIconPicture(const StatusItemLook &look, const QSize &size);

// The tray icon as an icon engine: it draws the scene's look (paintStatusIcon()) only at the size a
// tray asks for, when it asks. The elapsed time changes the icon every second, and a tray shows one
// size of it. The sizes it offers are those a tray picks from; another size is drawn at the nearest
// larger one and scaled down, as an icon of fixed pictures would be.
class StatusIconEngine : public QIconEngine {
public:
    explicit StatusIconEngine(std::shared_ptr<StatusIconScene> scene);

    static const QList<QSize> &offeredSizes();

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // Notes Qt's icon window in an XEmbed tray in the scene when `painter` draws into it.
    void noteTrayWindow(const QPainter &painter);

    std::shared_ptr<StatusIconScene> m_scene;
    QPixmap m_last; // the last picture drawn, for a tray that asks for the same size again
    quint64 m_lastVersion = 0;
};

} // namespace tolm
