#pragma once

// An X server of the test's own (Xvfb) with an EWMH window manager (openbox), and a client that makes
// windows with known titles, classes, processes and sizes on it. Used by the platform tests and the X11
// benchmark; needs no test framework.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <memory>

namespace tolm::test {

class X11TestDesktop {
public:
    X11TestDesktop() = default;
    ~X11TestDesktop();
    X11TestDesktop(const X11TestDesktop &) = delete;
    X11TestDesktop &operator=(const X11TestDesktop &) = delete;

    // Starts Xvfb on a free display number and, with `windowManager`, openbox; false with the reason when
    // either cannot start (not installed, no free display).
    bool start(bool windowManager = true, QString *error = nullptr);
    QByteArray display() const { return QByteArray(":") + QByteArray::number(m_number); }

    // Ends the server (and the window manager with it).
    void stopServer();
    // Starts the server again on the same display number, with the window manager when it had one.
    bool restartServer(QString *error = nullptr);
    // Freezes or thaws the server process, so that it stops answering without closing its connections.
    void pauseServer(bool paused);

    // Starts a program with DISPLAY set to this desktop.
    std::unique_ptr<QProcess> startClient(const QString &program, const QStringList &arguments) const;

private:
    bool startServer(QString *error);
    bool startWindowManager(QString *error);

    QProcess m_server;
    QProcess m_windowManager;
    int m_number = -1;
    bool m_withWindowManager = false;
};

// A client of the test desktop that makes top-level windows as applications would.
class X11TestClient {
public:
    struct Window {
        QString title;
        bool utf8Title = true;          // _NET_WM_NAME (and WM_NAME); false: WM_NAME in Latin-1 only
        QByteArray instanceName = "tolmtest";
        QByteArray className = "TolmTest";
        qint64 pid = 0;                 // _NET_WM_PID; 0: not set
        QSize size{400, 300};
        bool dock = false;              // _NET_WM_WINDOW_TYPE_DOCK
    };

    explicit X11TestClient(const QByteArray &display);
    ~X11TestClient();
    bool connected() const;

    xcb_window_t create(const Window &window);
    void setTitle(xcb_window_t window, const QString &title);
    // Asks the window manager to activate the window (as a pager would).
    void activate(xcb_window_t window);
    // Asks the window manager to minimise the window.
    void minimise(xcb_window_t window);
    void destroy(xcb_window_t window);

    // The window the window manager has made active (_NET_ACTIVE_WINDOW); 0 when none.
    xcb_window_t activeWindow();
    // The windows the window manager manages (_NET_CLIENT_LIST) that belong to process `pid`.
    QList<xcb_window_t> managedWindowsOf(qint64 pid);
    // Whether a system tray runs on the first screen (the owner of _NET_SYSTEM_TRAY_S0).
    bool hasSystemTray();
    // The icon window of process `pid` that a tray has embedded (reparented into a window of the tray's
    // process); 0 when there is none. The process's own top-level windows are never taken for it.
    xcb_window_t embeddedWindowOf(qint64 pid);
    // What `window` shows (RGB32); a null image when it cannot be read.
    QImage picture(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);
    // The 32-bit values of a property; empty when it is not set.
    QList<quint32> cardinals(xcb_window_t window, const char *property, xcb_atom_t type);
    void sendToWindowManager(xcb_window_t window, const char *type, quint32 first, quint32 second);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace tolm::test
