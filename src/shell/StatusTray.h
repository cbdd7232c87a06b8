#pragma once

#include "platform/UserNotifier.h"
#include "shell/StatusItemLook.h"

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

namespace tolm {

// The tray icon: the application's permanent face. A left click asks for the popover; the context
// menu offers the main window, the settings, the update check and quitting. Where no notification service runs, its
// message shows the desktop notifications.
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
    // Shows `notification` as the icon's message (see trayMessage()); a click on the message is
    // reported through notificationClicked(). A later message takes the place of an earlier one.
    void showNotification(const UserNotification &notification, const QString &clickActionTitle);

signals:
    void popoverRequested();
    void openWindowRequested();
    void settingsRequested();
    void checkForUpdatesRequested();
    void quitRequested();
    // The user clicked the message shown for the notification `notificationIdentifier`.
    void notificationClicked(const QString &notificationIdentifier);

private:
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    StatusItemLook m_look;
    QString m_messageIdentifier; // of the message on screen; empty once clicked
};

} // namespace tolm
