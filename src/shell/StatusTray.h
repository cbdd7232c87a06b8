#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

namespace tolm {

// The tray icon and its context menu.
class StatusTray : public QObject {
    Q_OBJECT
public:
    explicit StatusTray(QObject *parent = nullptr);
    ~StatusTray() override;

    QSystemTrayIcon *icon() { return m_icon; }
    QMenu *menu() { return m_menu; }

signals:
    void quitRequested();

private:
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
};

} // namespace tolm
