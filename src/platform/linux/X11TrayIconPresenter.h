#pragma once

#include "platform/TrayIconPresenter.h"

#include <QImage>

#include <xcb/xcb.h>

namespace tolm::linux_platform {

// Puts the tray icon's picture into its window on Qt's own X connection: one image request and a
// flush a second, no round trip to the server (Qt's repaint of an XEmbed icon window waits for the
// server on every paint). A window of 32 bits takes the picture with its alpha channel (the tray
// composites it). A 24-bit window shows its parent's background (Qt gives it the parent-relative
// background of an XEmbed icon): that background is read from the server once per window, size and
// paint of Qt's, and the picture is composited over it here.
class X11TrayIconPresenter : public TrayIconPresenter {
public:
    X11TrayIconPresenter() = default;
    ~X11TrayIconPresenter() override;
    X11TrayIconPresenter(const X11TrayIconPresenter &) = delete;
    X11TrayIconPresenter &operator=(const X11TrayIconPresenter &) = delete;

    bool present(quintptr window, const QImage &picture, quint64 windowPaints) override;

private:
    // Learns the depth and size of `window` and what lies under the icon, and makes a graphics context
    // for it; false when the server does not know the window or it takes no pixels of ours.
    bool adopt(xcb_window_t window);
    // What the parent shows through the 24-bit window.
    QImage readBackground(const QSize &size) const;
    void release();

    xcb_connection_t *m_qt = nullptr; // Qt keeps one connection for the application's life
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_context = 0;
    quint8 m_depth = 0;
    QImage m_background; // the whole window, before the icon goes on
    quint64 m_windowPaints = 0;
    xcb_window_t m_refused = 0; // a window of a depth or pixel format this cannot draw
};

} // namespace tolm::linux_platform
