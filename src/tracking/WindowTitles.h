#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

class WindowSystem;

// The window titles of a process, in the order they are tried: the focused window's title, then the
// titles of its windows, largest first, then the titles of its on-screen windows from the window list,
// largest first; empty titles left out and no title listed twice.
QStringList windowTitlesOfProcess(const WindowSystem &windows, qint64 pid);

// What the per-process route read from Final Cut Pro's windows.
struct FCPAccessibilityRead {
    std::optional<QString> projectName;
    // The new diagnostic text of the route; absent when it leaves the text as it was.
    std::optional<QString> diagnostic;
};

// The project name in Final Cut Pro's window titles (main window, focused window, then all windows,
// largest first), with the diagnostic text: up to three of the titles read, or the warning when
// window titles may not be read. `pid` is Final Cut Pro's process, absent when it does not run.
FCPAccessibilityRead fcpProjectViaAccessibility(const WindowSystem &windows, std::optional<qint64> pid);

// The project name in the title of Final Cut Pro's largest on-screen window.
std::optional<QString> fcpProjectViaWindowList(const WindowSystem &windows);

} // namespace tolm
