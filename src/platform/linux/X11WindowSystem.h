#pragma once

#include "platform/WindowSystem.h"
#include "platform/linux/DesktopSession.h"
#include "platform/linux/X11DesktopReader.h"
#include "platform/linux/X11Link.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

namespace tolm::linux_platform {

// Window titles and sizes of other applications, read from the X server over EWMH.
//
// Safe to call from any thread; calls take turns on one connection. Each read is two batched round
// trips bounded by a short deadline, and one read serves every call made within the next 100 ms (the
// tick asks for the windows of a process and for the on-screen list one after the other). Without an X
// server, or without a window manager that publishes its client list, nothing is readable.
class X11WindowSystem final : public WindowSystem {
public:
    static constexpr int kReadTimeoutMs = 500;

    explicit X11WindowSystem(QByteArray display = {}, DesktopSessionKind session = desktopSessionKind());

    bool accessibilityTrusted() const override;
    bool windowListReadable() const override;
    void requestAccessibilityAccess() override;
    QString accessProblem() const override;
    std::optional<ApplicationWindows> applicationWindows(qint64 pid) const override;
    std::optional<QList<ScreenWindow>> onScreenWindows() const override;
    // _NET_WM_DESKTOP 0xFFFFFFFF and _NET_WM_STATE_STICKY: as properties for a window not shown yet,
    // as requests to the window manager for one it manages.
    void showOnAllWorkspaces(quint64 nativeWindow) override;

    // The managed windows as the window manager publishes them now (or within the last 100 ms).
    std::optional<X11DesktopState> desktopState() const;
    bool connected() const { return m_link.connected(); }

private:
    QString ownerName(qint64 pid, const X11ClientWindow &window) const;

    DesktopSessionKind m_session;
    mutable X11Link m_link;
    mutable QMutex m_mutex;
    mutable std::optional<X11DesktopState> m_cached;
    mutable QElapsedTimer m_cachedAt;
    mutable QHash<qint64, QString> m_executables;
};

} // namespace tolm::linux_platform
