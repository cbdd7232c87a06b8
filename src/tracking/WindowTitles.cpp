#include "tracking/WindowTitles.h"

#include "platform/WindowSystem.h"
#include "tracking/FCPTitleParser.h"

#include <algorithm>

namespace tolm {

namespace {

template <typename Window>
double areaOf(const Window &window)
{
    return window.size ? window.size->width() * window.size->height() : 0.0;
}

template <typename Window>
QList<Window> largestFirst(QList<Window> windows)
{
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Window &a, const Window &b) { return areaOf(a) > areaOf(b); });
    return windows;
}

void appendTitle(QStringList &titles, const std::optional<QString> &title)
{
    if (title && !title->isEmpty() && !titles.contains(*title))
        titles.append(*title);
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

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

FCPAccessibilityRead fcpProjectViaAccessibility(const WindowSystem &windows, std::optional<qint64> pid)
{
    if (!windows.accessibilityTrusted())
        return {std::nullopt, QStringLiteral("⚠️ AX: nie je udelený prístup")};
    if (!pid)
        return {};

    QList<WindowInfo> ordered;
    auto add = [&ordered](const WindowInfo &window) {
        const bool known = std::any_of(ordered.cbegin(), ordered.cend(),
                                       [&](const WindowInfo &other) { return other.id == window.id; });
        if (!known)
            ordered.append(window);
    };
    if (const auto app = windows.applicationWindows(*pid)) {
        if (app->mainWindow)
            add(*app->mainWindow);
        if (app->focusedWindow)
            add(*app->focusedWindow);
        for (const WindowInfo &window : largestFirst(app->windows))
            add(window);
    }

    QStringList seen;
    std::optional<QString> found;
    for (const WindowInfo &window : std::as_const(ordered)) {
        if (!window.title || window.title->isEmpty())
            continue;
        seen.append(quoted(*window.title));
        if ((found = parseFCPWindowTitle(*window.title)))
            break;
    }
    const QString diagnostic = seen.isEmpty() ? QStringLiteral("—") : seen.mid(0, 3).join(QStringLiteral(" | "));
    return {found, diagnostic};
}

std::optional<QString> fcpProjectViaWindowList(const WindowSystem &windows)
{
    const auto screen = windows.onScreenWindows();
    if (!screen)
        return std::nullopt;
    const ScreenWindow *chosen = nullptr;
    double largest = 0.0;
    for (const ScreenWindow &window : *screen) {
        if (window.ownerName != QLatin1String("Final Cut Pro") || !window.title || window.title->isEmpty())
            continue;
        if (!window.size) {
            if (!chosen)
                chosen = &window;
            continue;
        }
        const double area = areaOf(window);
        if (area > largest) {
            largest = area;
            chosen = &window;
        }
    }
    if (!chosen)
        return std::nullopt;
    return parseFCPWindowTitle(*chosen->title);
}

} // namespace tolm
