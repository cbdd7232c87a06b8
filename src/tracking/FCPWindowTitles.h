#pragma once

#include <QString>

#include <optional>

// The fastest routes to the project open in Final Cut Pro: its window titles, read per process (the
// accessibility route) or from the list of on-screen windows (the window-list route).
namespace tolm {

class WindowSystem;

// The owner name under which the window list shows Final Cut Pro's windows.
inline constexpr auto kFCPOwnerName = "Final Cut Pro";

// The project named by one Final Cut Pro window title: the title without its " — Final Cut Pro" ending,
// and of "Library — Event — Project" the last part. Nothing for an empty title or "Final Cut Pro" alone.
std::optional<QString> parseFCPWindowTitle(const QString &title);

// What the accessibility route found, with the diagnostic text it leaves (absent: the text stays as it is).
struct FCPTitleDetection {
    std::optional<QString> projectName;
    std::optional<QString> windowTitlesText;
};

// Reads the titles of Final Cut Pro's windows (main window, focused window, then all windows largest first,
// each once) and takes the first that names a project. `fcpPid` is absent when Final Cut Pro does not run.
// The text quotes up to three of the titles read, "—" when none was, or says that window access is not
// granted.
FCPTitleDetection detectViaAccessibility(const WindowSystem &windows, std::optional<qint64> fcpPid);

// The project named by the title of Final Cut Pro's largest on-screen window; nothing when the window list
// cannot be read or shows no titled Final Cut Pro window.
std::optional<QString> detectViaWindowList(const WindowSystem &windows);

} // namespace tolm
