/*
 * Collects a process's window titles from two sources: the accessibility view when the user allows
 * it, then the system's on-screen window list. The result is empty when both sources fail.
 */
#include "tracking/WindowTitles.h"

#include "platform/WindowSystem.h"

#include <algorithm>

namespace tolm {

namespace {

template <typename Window>
double areaOf(const Window &window)
{
    // A window with no known size counts as area 0, so it sorts after every sized one.
    return window.size ? window.size->width() * window.size->height() : 0.0;
}

template <typename Window>
QList<Window> largestFirst(QList<Window> windows)
{
    // The sort is stable, so windows of equal area keep the order in which the window system
    // listed them.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Window &a, const Window &b) { return areaOf(a) > areaOf(b); });
    return windows;
}

void appendTitle(QStringList &titles, const std::optional<QString> &title)
{
    // Null and empty titles are skipped, and a title is kept only where it first appears, so a
    // focused window also listed among the windows is listed once.
    if (title && !title->isEmpty() && !titles.contains(*title))
        titles.append(*title);
}

} // namespace

QStringList windowTitlesOfProcess(const WindowSystem &windows, qint64 pid)
{
    QStringList titles;
    if (windows.accessibilityTrusted()) {
        if (const auto app = windows.applicationWindows(pid)) {
            if (app->focusedWindow)
                appendTitle(titles, app->focusedWindow->title);
            for (const WindowInfo &window : largestFirst(app->windows))
                appendTitle(titles, window.title);
        }
    }
    // The on-screen list is read even without accessibility access; only windows of this pid with
    // a non-empty title take part.
    if (const auto screen = windows.onScreenWindows()) {
        QList<ScreenWindow> own;
        for (const ScreenWindow &window : *screen)
            if (window.ownerPid == pid && window.title && !window.title->isEmpty())
                own.append(window);
        for (const ScreenWindow &window : largestFirst(own))
            appendTitle(titles, window.title);
    }
    return titles;
}

} // namespace tolm
