/*
 * Reads Final Cut Pro's window titles by two routes and turns a usable one into a project name
 * with parseFCPWindowTitle. The accessibility route walks one process's windows in a fixed
 * priority order and builds a diagnostic text from what it read; the window-list route picks the
 * largest titled on-screen window whose owner is Final Cut Pro.
 */
#include "tracking/FCPWindowTitles.h"

#include "platform/WindowSystem.h"
#include "tracking/TextRules.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace tolm {

using namespace Qt::StringLiterals;

namespace {

// A window of unknown size counts as area 0, so it sorts after every window with positive area.
double area(const std::optional<QSizeF> &size) { return size ? size->width() * size->height() : 0.0; }

// The process's windows in the order their titles are tried, each window once.
QList<WindowInfo> windowsInTitleOrder(const ApplicationWindows &app)
{
    QList<WindowInfo> ordered;
    QSet<quint64> seen;
    // Deduplicating by window id keeps the main and focused windows from being tried again when
    // they also appear in app.windows.
    const auto add = [&](const WindowInfo &window) {
        if (!seen.contains(window.id)) {
            seen.insert(window.id);
            ordered.append(window);
        }
    };
    if (app.mainWindow)
        add(*app.mainWindow);
    if (app.focusedWindow)
        add(*app.focusedWindow);
    QList<WindowInfo> bySize = app.windows;
    // stable_sort keeps the system's order among windows of equal area, such as all unsized ones.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const WindowInfo &a, const WindowInfo &b) { return area(a.size) > area(b.size); });
    for (const WindowInfo &window : bySize)
        add(window);
    return ordered;
}

} // namespace

std::optional<QString> parseFCPWindowTitle(const QString &title)
{
    static const QStringList suffixes{u" — Final Cut Pro"_s, u" – Final Cut Pro"_s, u" - Final Cut Pro"_s};
    static const QStringList separators{u" — "_s, u" – "_s, u" - "_s};

    const QString t = text::trimBlanks(text::cutAtFirstOf(title, suffixes, Qt::CaseInsensitive));
    if (t.isEmpty() || t == QLatin1StringView(kFCPOwnerName))
        return std::nullopt;
    // Em dash is tried first, so "Lib — A - B" yields "A - B" rather than "B".
    for (const QString &separator : separators) {
        const qsizetype at = t.lastIndexOf(separator);
        if (at < 0)
            continue;
        const QString last = text::trimBlanks(t.mid(at + separator.size()));
        if (!last.isEmpty())
            return last;
    }
    return t;
}

FCPTitleDetection detectViaAccessibility(const WindowSystem &windows, std::optional<qint64> fcpPid)
{
    // Without accessibility trust the warning replaces the diagnostic text; with no pid both
    // fields stay absent, so the text is left as it is.
    if (!windows.accessibilityTrusted())
        return {std::nullopt, u"⚠️ AX: nie je udelený prístup"_s};
    if (!fcpPid)
        return {};

    const std::optional<ApplicationWindows> app = windows.applicationWindows(*fcpPid);
    QStringList seen;
    // Quotes at most the first three titles read, joined with " | ".
    const auto text = [&seen] { return seen.isEmpty() ? u"—"_s : QStringList(seen.mid(0, 3)).join(" | "_L1); };
    for (const WindowInfo &window : app ? windowsInTitleOrder(*app) : QList<WindowInfo>{}) {
        if (!window.title || window.title->isEmpty())
            continue;
        // A title is recorded before parsing, so the text also shows titles that named no project.
        seen.append(u'"' + *window.title + u'"');
        if (std::optional<QString> name = parseFCPWindowTitle(*window.title))
            return {std::move(name), text()};
    }
    return {std::nullopt, text()};
}

std::optional<QString> detectViaWindowList(const WindowSystem &windows)
{
    const std::optional<QList<ScreenWindow>> list = windows.onScreenWindows();
    if (!list)
        return std::nullopt;
    // An unsized window is taken only while nothing is chosen; any window with positive area
    // replaces it, and strict > keeps the first of equally large ones.
    const ScreenWindow *chosen = nullptr;
    double largest = 0;
    for (const ScreenWindow &window : *list) {
        if (window.ownerName != QLatin1StringView(kFCPOwnerName) || !window.title || window.title->isEmpty())
            continue;
        if (!window.size) {
            if (!chosen)
                chosen = &window;
            continue;
        }
        if (area(window.size) > largest) {
            largest = area(window.size);
            chosen = &window;
        }
    }
    return chosen ? parseFCPWindowTitle(*chosen->title) : std::nullopt;
}

} // namespace tolm
