#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QSizeF>
#include <QString>

#include <xcb/xcb.h>

#include <optional>

namespace tolm::linux_platform {

class X11Connection;

// One top-level window the window manager manages, as read from its properties.
struct X11ClientWindow {
    xcb_window_t id = 0;
    qint64 pid = 0;                    // _NET_WM_PID; 0 when unknown or set by a client on another machine
    QString instanceName;              // WM_CLASS, first part
    QString className;                 // WM_CLASS, second part
    QString applicationId;             // _GTK_APPLICATION_ID or _KDE_NET_WM_DESKTOP_FILE, when set
    std::optional<QString> title;      // _NET_WM_NAME, else WM_NAME; absent when neither is readable text
    std::optional<QSizeF> size;        // the client area; absent when the geometry cannot be read
    std::optional<quint32> desktop;    // _NET_WM_DESKTOP; 0xFFFFFFFF on all desktops
    xcb_window_t transientFor = 0;     // WM_TRANSIENT_FOR: the window this dialog belongs to
    int mappingIndex = 0;              // position in _NET_CLIENT_LIST (the order the windows appeared in)
    bool hidden = false;               // minimised (_NET_WM_STATE_HIDDEN)
    bool desktopElement = false;       // the desktop background or a panel

    bool operator==(const X11ClientWindow &) const = default;
};

// What the window manager publishes about the desktop, read in two batched round trips.
struct X11DesktopState {
    xcb_window_t activeWindow = 0;         // _NET_ACTIVE_WINDOW; 0 when none
    std::optional<quint32> currentDesktop; // _NET_CURRENT_DESKTOP
    QList<X11ClientWindow> windows;        // front to back

    const X11ClientWindow *window(xcb_window_t id) const;
    const X11ClientWindow *active() const { return window(activeWindow); }
    // Shown on the current desktop: not minimised, not a desktop element, on this desktop or all.
    bool onScreen(const X11ClientWindow &window) const;
};

// Reads the managed windows. Absent when the deadline passes, the connection breaks or no EWMH window
// manager runs (the client lists are missing).
std::optional<X11DesktopState> readDesktopState(X11Connection &connection, QDeadlineTimer deadline);

// The text of a title property: UTF8_STRING as UTF-8, STRING as Latin-1, COMPOUND_TEXT as Latin-1 when
// it holds no escape sequences (else as UTF-8, which is right for the usual UTF-8 locales).
std::optional<QString> decodeTextProperty(xcb_atom_t type, xcb_atom_t utf8String, xcb_atom_t compoundText,
                                          const QByteArray &data);

} // namespace tolm::linux_platform
