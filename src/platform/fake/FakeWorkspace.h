#pragma once

#include "platform/Workspace.h"

namespace tolm {

// Running applications set by the test. launch(), terminate() and activate() change the list and emit
// the matching signal, as a desktop would.
class FakeWorkspace final : public Workspace {
    Q_OBJECT
public:
    using Workspace::Workspace;

    QList<RunningApplication> runningApplications() const override { return m_apps; }
    std::optional<RunningApplication> frontmostApplication() const override;

    // Replaces the list without signals.
    void setRunningApplications(const QList<RunningApplication> &apps) { m_apps = apps; }
    // Adds (or replaces, by pid) an application and emits applicationLaunched.
    void launch(const RunningApplication &app);
    // Removes the application with `pid` and emits applicationTerminated; nothing when unknown.
    void terminate(qint64 pid);
    // Makes `pid` the only active application and emits applicationActivated; nothing when unknown.
    void activate(qint64 pid);
    // No application in front (no signal).
    void deactivateAll();

private:
    QList<RunningApplication> m_apps;
};

} // namespace tolm
