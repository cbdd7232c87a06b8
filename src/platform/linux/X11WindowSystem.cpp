/*
 * Answers questions about other applications' windows from one snapshot of the desktop read over
 * the X link. desktopState() keeps the last read, successful or not, for kReuseMs under m_mutex,
 * and every query derives from that snapshot. When nothing is readable, accessProblem() names the
 * cause by checking in turn the session kind, the display, the connection and the window list.
 * showOnAllWorkspaces() is the one writer: it sets properties on the window and sends requests to
 * the window manager.
 */
#include "platform/linux/X11WindowSystem.h"

#include "platform/linux/ApplicationAliases.h"
#include "platform/linux/PlatformLog.h"
#include "platform/linux/ProcessInfo.h"
#include "platform/linux/WindowAccessText.h"
#include "platform/linux/X11Connection.h"

namespace tolm::linux_platform {

namespace {

constexpr qint64 kReuseMs = 100;

WindowInfo windowInfo(const X11ClientWindow &window) { return WindowInfo{window.id, window.title, window.size}; }

} // namespace

X11WindowSystem::X11WindowSystem(QByteArray display, DesktopSessionKind session)
    : m_session(session), m_link(std::move(display))
{
    m_link.connectInBackground();
}

std::optional<X11DesktopState> X11WindowSystem::desktopState() const
{
    QMutexLocker lock(&m_mutex);
    // A failed read is cached too, so for 100 ms a missing server answers nullopt without being
    // asked again.
    if (m_cachedAt.isValid() && m_cachedAt.elapsed() < kReuseMs)
        return m_cached;
    std::optional<X11DesktopState> state;
    m_link.withConnection([&](X11Connection &connection) {
        state = readDesktopState(connection, QDeadlineTimer(kReadTimeoutMs));
    });
    m_cached = state;
    m_cachedAt.start();
    // The executable-name cache is emptied once it holds more than 256 pids, and only after a
    // successful read; ownerName() refills it on demand.
    if (state && m_executables.size() > 256)
        m_executables.clear();
    return state;
}

// On X11 a readable desktop state stands for the permission other platforms ask for.
bool X11WindowSystem::accessibilityTrusted() const { return desktopState().has_value(); }

bool X11WindowSystem::windowListReadable() const { return accessibilityTrusted(); }

void X11WindowSystem::requestAccessibilityAccess()
{
    // Nothing to grant on X11; an attempt to reach the server is all there is to ask for.
    m_link.connectInBackground();
}

QString X11WindowSystem::accessProblem() const
{
    // With a readable state there is no problem; otherwise the most general cause is reported
    // first.
    if (desktopState())
        return {};
    if (m_session == DesktopSessionKind::Wayland)
        return windowAccessText(WindowAccessProblem::WaylandSession);
    if (!m_link.hasDisplay())
        return windowAccessText(WindowAccessProblem::NoDisplay);
    if (!m_link.connected())
        return windowAccessText(WindowAccessProblem::ServerUnreachable);
    return windowAccessText(WindowAccessProblem::NoWindowList);
}

std::optional<ApplicationWindows> X11WindowSystem::applicationWindows(qint64 pid) const
{
    const std::optional<X11DesktopState> state = desktopState();
    if (!state || pid <= 0)
        return std::nullopt;
    ApplicationWindows result;
    const X11ClientWindow *front = nullptr;
    for (const X11ClientWindow &window : state->windows) {
        // Desktop elements are never counted; `front` becomes the first visible window of the
        // process that is not a dialog.
        if (window.pid != pid || window.desktopElement)
            continue;
        result.windows.append(windowInfo(window));
        if (!front && !window.hidden && window.transientFor == 0)
            front = &window;
    }
    if (result.windows.isEmpty())
        return std::nullopt;

    const X11ClientWindow *active = state->active();
    if (active && active->pid == pid) {
        result.focusedWindow = windowInfo(*active);
        // A dialog in front belongs to the window it was opened for.
        const X11ClientWindow *main = active;
        // Up to 8 owners are followed, which also ends a cycle of transients; the walk stops at an
        // owner that is unknown or belongs to another process.
        for (int depth = 0; depth < 8 && main->transientFor; ++depth) {
            const X11ClientWindow *owner = state->window(main->transientFor);
            if (!owner || owner->pid != pid)
                break;
            main = owner;
        }
        result.mainWindow = windowInfo(*main);
    } else if (front) {
        result.mainWindow = windowInfo(*front);
    }
    return result;
}

std::optional<QList<ScreenWindow>> X11WindowSystem::onScreenWindows() const
{
    const std::optional<X11DesktopState> state = desktopState();
    if (!state)
        return std::nullopt;
    QList<ScreenWindow> result;
    for (const X11ClientWindow &window : state->windows)
        if (state->onScreen(window))
            result.append(ScreenWindow{window.pid, ownerName(window.pid, window), window.title, window.size});
    return result;
}

void X11WindowSystem::showOnAllWorkspaces(quint64 nativeWindow)
{
    const auto window = xcb_window_t(nativeWindow);
    const bool reached = m_link.withConnection([window](X11Connection &connection) {
        xcb_connection_t *raw = connection.raw();
        const xcb_atom_t state = connection.atom(X11Atom::NetWmState);
        const xcb_atom_t sticky = connection.atom(X11Atom::NetWmStateSticky);
        const xcb_atom_t desktop = connection.atom(X11Atom::NetWmDesktop);
        constexpr quint32 kAllDesktops = 0xFFFFFFFF;
        // Read by the window manager when it takes the window on (the toolkit adds the states it sets
        // itself to what it finds when it maps the window).
        xcb_change_property(raw, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, 1, &sticky);
        xcb_change_property(raw, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
        // For a window it already manages.
        const auto ask = [&](xcb_atom_t type, quint32 first, quint32 second) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = type;
            event.data.data32[0] = first;
            event.data.data32[1] = second;
            event.data.data32[3] = 1; // from an application
            // Sent to the root window with the substructure masks, where window managers take
            // client requests.
            xcb_send_event(raw, 0, connection.root(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&event));
        };
        ask(state, 1 /* _NET_WM_STATE_ADD */, sticky);
        ask(desktop, kAllDesktops, 1);
        // Before the toolkit maps the window on its own connection.
        connection.sync(QDeadlineTimer(kReadTimeoutMs));
    });
    // False means no live connection, so nothing was set or sent.
    if (!reached)
        qCInfo(lcPlatform) << "no X server to keep a window on every workspace";
}

QString X11WindowSystem::ownerName(qint64 pid, const X11ClientWindow &window) const
{
    QString executable;
    if (pid > 0) {
        QMutexLocker lock(&m_mutex);
        auto it = m_executables.find(pid);
        // A pid is resolved once and then served from the cache until desktopState() empties it.
        if (it == m_executables.end())
            it = m_executables.insert(pid, executableName(pid));
        executable = *it;
    }
    // The identity combines the window's instance and class names, its application id and the
    // executable's name.
    return identifyApplication({window.instanceName, window.className, window.applicationId, executable}).name;
}

} // namespace tolm::linux_platform
