#pragma once

#include "platform/Workspace.h"
#include "platform/linux/X11DesktopReader.h"
#include "platform/linux/X11EventConnection.h"

#include <QHash>

namespace tolm::linux_platform {

// Running applications and the one in front, followed through the window manager's EWMH properties.
//
// An application is a process with at least one managed window (_NET_WM_PID); it "launches" when its
// first window appears and "terminates" when its last one goes. The active window (_NET_ACTIVE_WINDOW)
// names the application in front. Nothing is polled: the backend reads the window list again only when
// the window manager changes the client list or the active window, in two batched round trips with a
// short deadline. When the X server goes away every application counts as terminated; the connection
// comes back by itself and the applications are announced again.
class X11Workspace final : public Workspace {
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 500;

    explicit X11Workspace(QByteArray display = {}, QObject *parent = nullptr);

    QList<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;

    bool isConnected() const { return m_events.isConnected(); }
    // Reads the window list now (normally done on the window manager's signal).
    void refresh();

private:
    void onConnected();
    void onDisconnected();
    void onEvent(const xcb_generic_event_t &event);
    void scheduleRefresh();
    void apply(const X11DesktopState &state);
    RunningApplication describe(qint64 pid, const X11ClientWindow &window);

    X11EventConnection m_events;
    xcb_atom_t m_clientListAtom = XCB_ATOM_NONE;
    xcb_atom_t m_activeAtom = XCB_ATOM_NONE;
    bool m_refreshQueued = false;
    QList<RunningApplication> m_apps; // in the order they appeared
    QHash<qint64, QString> m_executables;
};

} // namespace tolm::linux_platform
