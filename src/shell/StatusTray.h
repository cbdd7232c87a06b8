#pragma once

#include "shell/StatusItemLook.h"

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

namespace tolm {

// The tray icon: the application's permanent face. A left click asks for the popover; the context
// menu offers the settings, the update check and quitting.
class StatusTray : public QObject {
    Q_OBJECT
public:
    explicit StatusTray(QObject *parent = nullptr);
    ~StatusTray() override;

    QSystemTrayIcon *icon() { return m_icon; }
    QMenu *menu() { return m_menu; }
    const StatusItemLook &look() const { return m_look; }

    void setLook(const StatusItemLook &look);
    // Where the icon sits on the screen; empty when the tray does not tell.
    QRect iconGeometry() const;

signals:
    void popoverRequested();
    void settingsRequested();
    void checkForUpdatesRequested();
    void quitRequested();

private:
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    StatusItemLook m_look;
};

} // namespace tolm
