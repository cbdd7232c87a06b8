#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

namespace tolm {

// The tray icon as an icon engine: it draws the icon (paintStatusIcon()) only at the size a tray asks
// for, when it asks. The elapsed time changes the icon every second, and a tray shows one size of it.
// The sizes it offers are those a tray picks from; another size is drawn at the nearest larger one
// and scaled down, as an icon of fixed pictures would be.
class StatusIconEngine : public QIconEngine {
public:
    StatusIconEngine(bool tracking, const QString &caption);

    static const QList<QSize> &offeredSizes();

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    bool m_tracking;
    QString m_caption;
    QPixmap m_last; // the last picture drawn, for a tray that asks for the same size again
};

} // namespace tolm
