#pragma once

#include "platform/UserNotifier.h"
#include "shell/StatusItemLook.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;

namespace tolm {

struct StatusIconScene;
class TrayIconPresenter;

// The tray icon: the application's permanent face. A left click asks for the popover; the context
// menu offers the main window, the settings, the update check and quitting. Where no notification service runs, its
// message shows the desktop notifications.
class StatusTray : public QObject {
    Q_OBJECT
public:
    // With a `presenter`, a new time goes straight into Qt's icon window in an XEmbed tray (see
    // presentDirectly()).
    explicit StatusTray(QObject *parent = nullptr, TrayIconPresenter *presenter = nullptr);
    ~StatusTray() override;

    QSystemTrayIcon *icon() { return m_icon; }
    QMenu *menu() { return m_menu; }
    const StatusItemLook &look() const;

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
    // Puts the scene's look into Qt's icon window in an XEmbed tray through the presenter, sparing
    // the window's repaint (Qt's waits for the X server on every paint); false when there is no such
    // window or the presenter cannot, and the icon must be repainted.
    bool presentDirectly();

    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    TrayIconPresenter *m_presenter;
    std::shared_ptr<StatusIconScene> m_scene;
    bool m_toldDirect = false;
    QString m_messageIdentifier; // of the message on screen; empty once clicked
};

} // namespace tolm
