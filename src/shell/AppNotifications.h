#pragma once

#include <QObject>

namespace tolm {

// The requests any screen can send to the application shell (the tracking state has its own
// notification: SessionManager::sessionStateChanged).
class AppNotifications : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kOpenMainWindow = "MORVANETolm.openMainWindow";
    static constexpr const char *kOpenManualEntry = "MORVANETolm.openManualEntry";

    // The process-wide instance, created on first use.
    static AppNotifications &shared();

    // Both are delivered on a later turn of the event loop, never inside the call.
    void postOpenMainWindow();
    void postOpenManualEntry();

signals:
    // "MORVANETolm.openMainWindow": open (or bring up) the main window.
    void openMainWindow();
    // "MORVANETolm.openManualEntry": the global shortcut; open the main window and then the popover.
    void openManualEntry();
};

} // namespace tolm
