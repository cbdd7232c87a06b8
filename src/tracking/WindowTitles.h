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

} // namespace tolm
