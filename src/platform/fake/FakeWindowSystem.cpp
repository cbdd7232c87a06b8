/*
 * Mutex-guarded window state with two routes: per-process window details, gated by the
 * accessibility flag, and an on-screen list whose titles are stripped while the list is not
 * readable. Setters change the state directly; showSingleWindow fills both routes for one process,
 * and removeApplicationWindows clears it from both.
 */
#include "platform/fake/FakeWindowSystem.h"

namespace tolm {

bool FakeWindowSystem::accessibilityTrusted() const
{
    QMutexLocker lock(&m_mutex);
    return m_trusted;
}

bool FakeWindowSystem::windowListReadable() const
{
    QMutexLocker lock(&m_mutex);
    return m_listReadable;
}

void FakeWindowSystem::requestAccessibilityAccess()
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
}

std::optional<ApplicationWindows> FakeWindowSystem::applicationWindows(qint64 pid) const
{
    QMutexLocker lock(&m_mutex);
    // Without accessibility trust every process reads as unknown, even when windows are set for
    // it.
    if (!m_trusted)
        return std::nullopt;
    const auto it = m_windows.constFind(pid);
    if (it == m_windows.cend())
        return std::nullopt;
    return *it;
}

std::optional<QList<ScreenWindow>> FakeWindowSystem::onScreenWindows() const
{
    QMutexLocker lock(&m_mutex);
    // nullopt here means the list itself cannot be read, unlike an empty list.
    if (!m_screen)
        return std::nullopt;
    if (m_listReadable)
        return m_screen;
    // A copy, so the stored titles are still there when readability returns.
    QList<ScreenWindow> untitled = *m_screen;
    for (ScreenWindow &window : untitled)
        window.title.reset();
    return untitled;
}

void FakeWindowSystem::setAccessibilityTrusted(bool trusted)
{
    QMutexLocker lock(&m_mutex);
    m_trusted = trusted;
}

void FakeWindowSystem::setWindowListReadable(bool readable)
{
    QMutexLocker lock(&m_mutex);
    m_listReadable = readable;
}

void FakeWindowSystem::setApplicationWindows(qint64 pid, const ApplicationWindows &windows)
{
    QMutexLocker lock(&m_mutex);
    m_windows.insert(pid, windows);
}

void FakeWindowSystem::removeApplicationWindows(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    m_windows.remove(pid);
    // Also removes the process's on-screen entries, matched by owner pid.
    if (m_screen)
        m_screen->removeIf([pid](const ScreenWindow &window) { return window.ownerPid == pid; });
}

void FakeWindowSystem::setOnScreenWindows(const std::optional<QList<ScreenWindow>> &windows)
{
    QMutexLocker lock(&m_mutex);
    m_screen = windows;
}

QString FakeWindowSystem::accessProblem() const
{
    QMutexLocker lock(&m_mutex);
    return m_accessProblem;
}

void FakeWindowSystem::setAccessProblem(const QString &problem)
{
    QMutexLocker lock(&m_mutex);
    m_accessProblem = problem;
}

int FakeWindowSystem::accessRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void FakeWindowSystem::showSingleWindow(qint64 pid, const QString &ownerName, const QString &title, QSizeF size)
{
    QMutexLocker lock(&m_mutex);
    // The window id is derived from the pid: pid 42 gives 42001.
    const WindowInfo window{quint64(pid) * 1000 + 1, title, size};
    // The one window fills all three parts of ApplicationWindows.
    m_windows.insert(pid, ApplicationWindows{window, window, {window}});
    if (!m_screen)
        m_screen = QList<ScreenWindow>{};
    // Drops earlier entries for this pid, so repeated calls leave one on-screen entry.
    m_screen->removeIf([pid](const ScreenWindow &entry) { return entry.ownerPid == pid; });
    m_screen->append(ScreenWindow{pid, ownerName, title, size});
}

void FakeWindowSystem::showOnAllWorkspaces(quint64 nativeWindow)
{
    QMutexLocker lock(&m_mutex);
    // Duplicates are kept; the list records every request in order.
    m_onAllWorkspaces.append(nativeWindow);
}

QList<quint64> FakeWindowSystem::onAllWorkspaces() const
{
    QMutexLocker lock(&m_mutex);
    return m_onAllWorkspaces;
}

} // namespace tolm
