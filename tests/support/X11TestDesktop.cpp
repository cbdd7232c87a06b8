/*
 * Runs a private Xvfb display, optionally with openbox, and talks plain XCB to it as an
 * application would. X11TestDesktop picks a display number, starts the server and waits until it
 * accepts connections. It then starts openbox and waits until openbox manages a probe window;
 * stopServer, restartServer and pauseServer act on those child processes. X11TestClient holds one
 * XCB connection for its lifetime. It creates windows with chosen properties, sends requests to
 * the window manager as client messages to the root, and reads back root properties, the window
 * tree and window contents, each query a blocking round trip.
 */
#include "support/X11TestDesktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace tolm::test {

namespace {

// True once a window manager manages new windows on the display: a probe window shows up in its
// client list. (Announcing itself is not enough: openbox sets its check window before it takes over
// mapping.)
bool windowManagerRunning(const QByteArray &display)
{
    // A fresh connection serves each probe, and closing it at the end removes the probe window.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    bool running = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const char name[] = "_NET_CLIENT_LIST";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        const xcb_window_t probe = xcb_generate_id(connection);
        // A 10x10 top-level window at the origin with no attributes; mapping it is what a managing
        // window manager must notice.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, probe);
        // The client list is polled every 10 ms for up to 500 ms, and the caller repeats the whole
        // check.
        const QDeadlineTimer deadline(500);
        while (atom && !running && !deadline.hasExpired()) {
            xcb_get_property_reply_t *property = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
            if (property) {
                const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(property));
                // The value length is in bytes and window ids take 4 bytes each; up to 1024 ids
                // are requested.
                const int count = xcb_get_property_value_length(property) / 4;
                running = std::find(windows, windows + count, probe) != windows + count;
            }
            // Freeing a null reply does nothing, so a failed request needs no separate branch.
            std::free(property);
            if (!running)
                QThread::msleep(10);
        }
        std::free(atom);
    }
    xcb_disconnect(connection); // the probe goes with the connection
    return running;
}

} // namespace

// Destruction stops openbox and Xvfb through the same path as an explicit stop.
X11TestDesktop::~X11TestDesktop() { stopServer(); }

bool X11TestDesktop::start(bool windowManager, QString *error)
{
    // Remembered so that restartServer brings the window manager back too.
    m_withWindowManager = windowManager;
    // Display numbers from a range of this process's own, so that a test that restarts its server finds
    // the number still free (Xvfb -displayfd hands out the lowest free numbers to everyone).
    const int first = 100 + int(QCoreApplication::applicationPid() % 400) * 2;
    for (int attempt = 0; attempt < 40; ++attempt) {
        m_number = first + attempt;
        // A lock file means another server holds the number. A server that still loses the race
        // exits, startServer fails, and the next number is tried.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(m_number)))
            continue;
        if (startServer(error))
            return !windowManager || startWindowManager(error);
    }
    // All 40 numbers failed, which also covers a missing Xvfb; error then holds the last reason.
    return false;
}

bool X11TestDesktop::startServer(QString *error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        if (error)
            *error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // One 1280x800 screen at depth 24 with no TCP listener; -noreset keeps the server from
    // resetting when its last client disconnects.
    const QStringList arguments{QStringLiteral(":%1").arg(m_number), QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                QStringLiteral("-noreset")};
    // Output goes to the null device, so the server never blocks on a pipe nobody reads.
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"), arguments);
    if (!m_server.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("Xvfb did not start");
        return false;
    }
    // Wait until the server accepts connections; a server that exits (the number is taken) failed.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        xcb_connection_t *probe = xcb_connect(display().constData(), nullptr);
        const bool up = !xcb_connection_has_error(probe);
        xcb_disconnect(probe);
        // The state is checked again after connecting: if this Xvfb has already exited, the
        // connection reached another server on that number and does not count.
        if (up && m_server.state() == QProcess::Running)
            return true;
        // This doubles as a 20 ms pause that returns early when the server exits.
        m_server.waitForFinished(20);
    }
    // This also stops a server that did not accept connections within 10 seconds.
    stopServer();
    if (error)
        *error = QStringLiteral("Xvfb did not start on %1").arg(QString::fromLatin1(display()));
    return false;
}

bool X11TestDesktop::startWindowManager(QString *error)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        if (error)
            *error = QStringLiteral("openbox is not installed");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // openbox gets the parent's environment, with DISPLAY pointing at this server.
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display()));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    // --sm-disable keeps openbox from connecting to a session manager.
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const QDeadlineTimer deadline(10000);
    // Gives up early once openbox exits; each windowManagerRunning call may itself wait up to 500
    // ms.
    while (!deadline.hasExpired() && m_windowManager.state() != QProcess::NotRunning) {
        if (windowManagerRunning(display()))
            return true;
        QThread::msleep(20);
    }
    if (error)
        *error = QStringLiteral("openbox did not start");
    return false;
}

void X11TestDesktop::stopServer()
{
    // The window manager goes first, while its display still exists.
    for (QProcess *process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        if (const qint64 pid = process->processId(); pid > 0) // 0 would be this whole process group
            ::kill(pid_t(pid), SIGCONT);
        process->terminate();
        // Five seconds are allowed for a clean exit, then SIGKILL and two more seconds.
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
}

bool X11TestDesktop::restartServer(QString *error)
{
    stopServer();
    // The same display number is used, and a failure does not try other numbers.
    return startServer(error) && (!m_withWindowManager || startWindowManager(error));
}

void X11TestDesktop::pauseServer(bool paused)
{
    // SIGSTOP freezes the whole process: clients stay connected but get no replies until SIGCONT.
    if (const qint64 pid = m_server.processId(); m_server.state() == QProcess::Running && pid > 0)
        ::kill(pid_t(pid), paused ? SIGSTOP : SIGCONT);
}

// The returned process may have failed to start, so the caller checks its state. Its output is
// discarded.
std::unique_ptr<QProcess> X11TestDesktop::startClient(const QString &program, const QStringList &arguments) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display()));
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    process->waitForStarted(5000);
    return process;
}

X11TestClient::X11TestClient(const QByteArray &display)
{
    // The connection is kept even when it failed, so connected() can report it; m_root then stays
    // 0.
    m_connection = xcb_connect(display.constData(), nullptr);
    if (!xcb_connection_has_error(m_connection))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

// Disconnecting also destroys the windows this client created.
X11TestClient::~X11TestClient() { xcb_disconnect(m_connection); }

bool X11TestClient::connected() const { return !xcb_connection_has_error(m_connection); }

xcb_atom_t X11TestClient::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    // XCB_ATOM_NONE is returned when the request fails.
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t X11TestClient::create(const Window &wanted)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const xcb_window_t window = xcb_generate_id(m_connection);
    // Every window is a top-level child of the root at 20,20, in the root's visual.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 20, 20, uint16_t(wanted.size.width()),
                      uint16_t(wanted.size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // WM_CLASS holds the instance name and then the class name, each ending in a NUL.
    QByteArray wmClass = wanted.instanceName + '\0' + wanted.className + '\0';
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        uint32_t(wmClass.size()), wmClass.constData());
    if (wanted.pid > 0) {
        const auto pid = quint32(wanted.pid);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    if (wanted.dock) {
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    }
    if (wanted.utf8Title) {
        setTitle(window, wanted.title);
    } else {
        // Characters outside Latin-1 do not survive toLatin1.
        const QByteArray latin = wanted.title.toLatin1();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(latin.size()), latin.constData());
    }
    // All properties are set before mapping, so the window manager finds them when it takes the
    // window.
    xcb_map_window(m_connection, window);
    xcb_flush(m_connection);
    return window;
}

void X11TestClient::setTitle(xcb_window_t window, const QString &title)
{
    const QByteArray utf8 = title.toUtf8();
    // Both the EWMH name and WM_NAME carry the UTF-8 text, typed UTF8_STRING.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        uint32_t(utf8.size()), utf8.constData());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, atom("UTF8_STRING"), 8,
                        uint32_t(utf8.size()), utf8.constData());
    xcb_flush(m_connection);
}

void X11TestClient::sendToWindowManager(xcb_window_t window, const char *type, quint32 first, quint32 second)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    // EWMH requests go to the root, where the window manager listens, with both substructure masks
    // and propagation off.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

void X11TestClient::activate(xcb_window_t window)
{
    // Source 2, a pager: always honoured.
    sendToWindowManager(window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
}

void X11TestClient::minimise(xcb_window_t window)
{
    sendToWindowManager(window, "WM_CHANGE_STATE", 3 /* IconicState */, 0);
}

void X11TestClient::destroy(xcb_window_t window)
{
    // Flushed at once so the window manager sees the window go before the test's next check.
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
}

QList<quint32> X11TestClient::cardinals(xcb_window_t window, const char *property, xcb_atom_t type)
{
    QList<quint32> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom(property), type, 0, 4096), nullptr);
    // Only 32-bit properties are read, and a property of another type gives no values. Up to 4096
    // values are fetched.
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values.append(data[i]);
    }
    std::free(reply);
    return values;
}

xcb_window_t X11TestClient::activeWindow()
{
    const QList<quint32> active = cardinals(m_root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    // 0 is returned both when the property is unset and when it holds no window.
    return active.isEmpty() ? 0 : active.first();
}

QList<xcb_window_t> X11TestClient::managedWindowsOf(qint64 pid)
{
    QList<xcb_window_t> windows;
    for (const quint32 window : cardinals(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        const QList<quint32> owner = cardinals(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
        // Windows without _NET_WM_PID never match, whatever pid is asked for.
        if (!owner.isEmpty() && qint64(owner.first()) == pid)
            windows.append(window);
    }
    return windows;
}

bool X11TestClient::hasSystemTray()
{
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, atom("_NET_SYSTEM_TRAY_S0")), nullptr);
    // A failed reply counts as no tray.
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

xcb_window_t X11TestClient::embeddedWindowOf(qint64 pid)
{
    // A window of the process inside a window of another process (the tray's), at any depth. Its own
    // top-level windows (an alert, say) lie only in the window manager's frames, which belong to no
    // process.
    struct Level {
        xcb_window_t window;
        qint64 host; // the process of the nearest enclosing window that names one; 0: none
    };
    // The search is breadth-first from the root, each level one generation deeper, down to 8
    // levels below it.
    QList<Level> level{{m_root, 0}};
    for (int depth = 0; depth < 8 && !level.isEmpty(); ++depth) {
        QList<Level> next;
        for (const Level &parent : level) {
            xcb_query_tree_reply_t *tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent.window), nullptr);
            if (!tree)
                continue;
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                const QList<quint32> owner = cardinals(children[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
                const qint64 own = owner.isEmpty() ? 0 : qint64(owner.first());
                // A match needs an enclosing window that names some other process. Host 0 means no
                // enclosing window names any process, which rules out the process's own top-level
                // windows.
                if (own == pid && parent.host != 0 && parent.host != pid) {
                    const xcb_window_t found = children[i];
                    std::free(tree);
                    return found;
                }
                // A child that names no process inherits its parent's host, so the host reaches
                // through unowned windows in between.
                next.append({children[i], own != 0 ? own : parent.host});
            }
            std::free(tree);
        }
        level = next;
    }
    return 0;
}

QImage X11TestClient::picture(xcb_window_t window)
{
    // The window's own size is read first, and an unknown window gives a null image.
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return QImage();
    const int width = geometry->width;
    const int height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, quint16(width), quint16(height), ~0u),
        nullptr);
    if (!reply)
        return QImage();
    QImage image;
    // Only 32 bits per pixel with no row padding fits; any other length leaves the image null.
    // Example: 400x300 needs 480000 bytes.
    if (xcb_get_image_data_length(reply) == width * height * 4) {
        image = QImage(width, height, QImage::Format_RGB32);
        std::memcpy(image.bits(), xcb_get_image_data(reply), size_t(width) * size_t(height) * 4);
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] |= 0xff000000u;
        }
    }
    std::free(reply);
    return image;
}

} // namespace tolm::test
