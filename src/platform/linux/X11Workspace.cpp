/*
 * Keeps a list of running applications, one per process that owns a managed window, and reports
 * launches, exits and activation changes as signals. On connection it selects property changes on
 * the root window. A change of the client list or the active window queues one refresh on the
 * event loop. That refresh reads the desktop state, and apply() compares it with m_apps. Losing
 * the connection reports every known application as terminated.
 */
#include "platform/linux/X11Workspace.h"

#include "platform/linux/ApplicationAliases.h"
#include "platform/linux/ProcessInfo.h"
#include "platform/linux/X11Connection.h"

#include <QTimer>

#include <algorithm>
#include <map>

namespace tolm::linux_platform {

X11Workspace::X11Workspace(QByteArray display, QObject *parent)
    : Workspace(parent), m_events(std::move(display), this)
{
    m_events.eventHandler = [this](const xcb_generic_event_t &event) { onEvent(event); };
    connect(&m_events, &X11EventConnection::connected, this, &X11Workspace::onConnected);
    connect(&m_events, &X11EventConnection::disconnected, this, &X11Workspace::onDisconnected);
    m_events.start();
}

QList<RunningApplication> X11Workspace::runningApplications() const { return m_apps; }

std::optional<RunningApplication> X11Workspace::frontmostApplication() const
{
    for (const RunningApplication &app : m_apps)
        if (app.active)
            return app;
    return std::nullopt;
}

// The atoms are looked up once per connection so onEvent() compares plain values; the event mask
// only affects this client's selection on the root.
void X11Workspace::onConnected()
{
    m_events.link().withConnection([this](X11Connection &connection) {
        m_clientListAtom = connection.atom(X11Atom::NetClientList);
        m_activeAtom = connection.atom(X11Atom::NetActiveWindow);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection.raw(), connection.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection.raw());
    });
    refresh();
}

void X11Workspace::onDisconnected()
{
    // The list is emptied before the signals go out, so slots already see no running applications.
    const QList<RunningApplication> gone = std::exchange(m_apps, {});
    for (RunningApplication app : gone) {
        app.active = false;
        emit applicationTerminated(app);
    }
}

void X11Workspace::onEvent(const xcb_generic_event_t &event)
{
    // The high bit marks events sent with SendEvent; they are treated alike.
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    const auto &notify = reinterpret_cast<const xcb_property_notify_event_t &>(event);
    if (notify.atom == m_clientListAtom || notify.atom == m_activeAtom)
        scheduleRefresh();
}

void X11Workspace::scheduleRefresh()
{
    // Window managers change several properties at once; one read answers them all.
    if (m_refreshQueued)
        return;
    // Cleared in the callback before reading, so a change that arrives during the read queues one
    // more refresh.
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

void X11Workspace::refresh()
{
    std::optional<X11DesktopState> state;
    m_events.link().withConnection([&](X11Connection &connection) {
        state = readDesktopState(connection, QDeadlineTimer(kReadTimeoutMs));
    });
    // Events that arrived during the read wait in the connection's queue.
    QTimer::singleShot(0, &m_events, &X11EventConnection::readEvents);
    // A failed read leaves the list and the signals untouched.
    if (state)
        apply(*state);
}

RunningApplication X11Workspace::describe(qint64 pid, const X11ClientWindow &window)
{
    // The executable name is read once per pid; apply() prunes pids without windows.
    auto it = m_executables.find(pid);
    if (it == m_executables.end())
        it = m_executables.insert(pid, executableName(pid));
    const ApplicationIdentity identity =
        identifyApplication({window.instanceName, window.className, window.applicationId, *it});
    return RunningApplication{identity.bundleId, pid, identity.name, true, false};
}

void X11Workspace::apply(const X11DesktopState &state)
{
    // The first window of each process, in the order the windows appeared.
    std::map<qint64, const X11ClientWindow *> firstWindow;
    for (const X11ClientWindow &window : state.windows) {
        if (window.pid <= 0 || window.desktopElement)
            continue;
        auto [it, inserted] = firstWindow.try_emplace(window.pid, &window);
        // try_emplace keeps the first window seen, and a later one with a lower mappingIndex
        // replaces it, so each process is represented by its earliest mapped window.
        if (!inserted && window.mappingIndex < it->second->mappingIndex)
            it->second = &window;
    }
    const X11ClientWindow *activeWindow = state.active();
    // 0 matches no pid, so no application is active when there is no active window or it is a
    // desktop element.
    const qint64 frontPid = activeWindow && !activeWindow->desktopElement ? activeWindow->pid : 0;

    QList<RunningApplication> terminated;
    QList<RunningApplication> kept;
    // Known processes that still have a window keep their entries and order; the others end.
    for (const RunningApplication &app : std::as_const(m_apps)) {
        if (firstWindow.count(app.pid))
            kept.append(app);
        else
            terminated.append(app);
    }
    QList<const X11ClientWindow *> fresh;
    for (const auto &[pid, window] : firstWindow) {
        const bool known = std::any_of(kept.cbegin(), kept.cend(), [pid = pid](const RunningApplication &app) { return app.pid == pid; });
        if (!known)
            fresh.append(window);
    }
    // New processes are ordered by when their window was mapped, so launch signals follow the
    // order of appearance.
    std::sort(fresh.begin(), fresh.end(), [](const X11ClientWindow *a, const X11ClientWindow *b) { return a->mappingIndex < b->mappingIndex; });

    const std::optional<RunningApplication> previousFront = frontmostApplication();
    QList<RunningApplication> launched;
    for (const X11ClientWindow *window : std::as_const(fresh))
        launched.append(describe(window->pid, *window));
    // Kept entries stay in front in their old order, and new ones follow.
    m_apps = kept + launched;
    for (RunningApplication &app : m_apps)
        app.active = app.pid == frontPid;
    for (auto it = m_executables.begin(); it != m_executables.end();)
        it = firstWindow.count(it.key()) ? std::next(it) : m_executables.erase(it);

    // Terminations go out before launches and activation, and all after m_apps is updated, so
    // slots see the new list.
    for (RunningApplication app : std::as_const(terminated)) {
        app.active = false;
        emit applicationTerminated(app);
    }
    for (const RunningApplication &app : std::as_const(launched)) {
        // The entry in m_apps is emitted so it carries the active flag just set.
        for (const RunningApplication &current : std::as_const(m_apps))
            if (current.pid == app.pid)
                emit applicationLaunched(current);
    }
    const std::optional<RunningApplication> front = frontmostApplication();
    // Activation is reported only when the frontmost pid changes; an application losing the front
    // with none taking over reports nothing.
    if (front && (!previousFront || previousFront->pid != front->pid))
        emit applicationActivated(*front);
}

} // namespace tolm::linux_platform
