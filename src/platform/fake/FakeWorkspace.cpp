/*
 * Test workspace over a plain list: the front application is the first one flagged active, and
 * launch, terminate and activate edit the list before emitting their signal.
 */
#include "platform/fake/FakeWorkspace.h"

namespace tolm {

std::optional<RunningApplication> FakeWorkspace::frontmostApplication() const
{
    for (const RunningApplication &app : m_apps)
        if (app.active)
            return app;
    return std::nullopt;
}

void FakeWorkspace::launch(const RunningApplication &app)
{
    // Relaunching a pid replaces the old entry, which moves it to the end of the list.
    m_apps.removeIf([&](const RunningApplication &other) { return other.pid == app.pid; });
    // An active launch clears the flag on all the others.
    if (app.active)
        for (RunningApplication &other : m_apps)
            other.active = false;
    m_apps.append(app);
    emit applicationLaunched(app);
}

void FakeWorkspace::terminate(qint64 pid)
{
    for (int i = 0; i < m_apps.size(); ++i) {
        if (m_apps.at(i).pid == pid) {
            RunningApplication app = m_apps.takeAt(i);
            // The signal reports the application as inactive even if it was in front.
            app.active = false;
            emit applicationTerminated(app);
            return;
        }
    }
}

void FakeWorkspace::activate(qint64 pid)
{
    std::optional<RunningApplication> activated;
    for (RunningApplication &app : m_apps) {
        app.active = app.pid == pid;
        if (app.active)
            activated = app;
    }
    if (activated)
        emit applicationActivated(*activated);
}

void FakeWorkspace::deactivateAll()
{
    // No signal; frontmostApplication() then answers none.
    for (RunningApplication &app : m_apps)
        app.active = false;
}

} // namespace tolm
