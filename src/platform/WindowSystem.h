#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace tolm {

// One window of an application as read through the per-process window route.
struct WindowInfo {
    quint64 id = 0;                 // identity of the window: two entries with the same id are one window
    std::optional<QString> title;   // absent when the title cannot be read or is not text
    std::optional<QSizeF> size;     // absent when the size cannot be read

    bool operator==(const WindowInfo &) const = default;
};

// The windows of one process: its main window, its focused window and all its windows.
struct ApplicationWindows {
    std::optional<WindowInfo> mainWindow;    // the application's main window where the desktop knows one
    std::optional<WindowInfo> focusedWindow; // the process's window that has the focus, if any
    QList<WindowInfo> windows;               // every top-level window of the process, in stacking order
};

// One entry of the list of on-screen windows (desktop elements excluded).
struct ScreenWindow {
    qint64 ownerPid = 0;
    QString ownerName;              // display name of the owning application
    std::optional<QString> title;   // absent when the title is not readable
    std::optional<QSizeF> size;     // absent when the bounds are missing

    bool operator==(const ScreenWindow &) const = default;
};

// Titles and sizes of other applications' windows, and whether this process may read them.
//
// Every method may be called from any thread at the same time (detection passes read windows from a
// worker thread while the main thread reads them during its tick); an implementation guards its own
// connection. Reads never prompt the user and never wait long: a window system that does not answer
// gives an empty or absent result.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // True when the per-process window route below can read titles (the "accessibility" permission
    // of other desktops). Asks nothing of the user.
    virtual bool accessibilityTrusted() const = 0;
    // True when the titles of the on-screen window list can be read (the "screen recording"
    // permission of other desktops). Asks nothing of the user.
    virtual bool windowListReadable() const = 0;
    // Asks the desktop for the per-process window permission, showing its prompt where one exists.
    // Reports nothing back; callers look at accessibilityTrusted() again later.
    virtual void requestAccessibilityAccess() = 0;
    // Why other applications' windows cannot be read, in words for the user (for example a desktop
    // session that does not allow it); empty while they can be read.
    virtual QString accessProblem() const { return {}; }

    // The windows of the process `pid`. Absent when the route is not trusted or the process has no
    // readable windows entry in the window system.
    virtual std::optional<ApplicationWindows> applicationWindows(qint64 pid) const = 0;
    // The on-screen windows of all applications, desktop elements excluded, in the window system's
    // order (front to back where known). Absent when the list cannot be read at all.
    virtual std::optional<QList<ScreenWindow>> onScreenWindows() const = 0;

    // Asks the desktop to show one of this program's own windows (its native id) on every workspace.
    // Call it each time before the window shows. Nothing where the desktop has no workspaces or cannot
    // be reached.
    virtual void showOnAllWorkspaces(quint64 nativeWindow) { (void)nativeWindow; }
};

} // namespace tolm
