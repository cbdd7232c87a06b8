#pragma once

#include <QString>

namespace tolm::linux_platform {

enum class WindowAccessProblem { WaylandSession, NoDisplay, ServerUnreachable, NoWindowList };

// What the permission rows and banners tell the user when other applications' windows cannot be read.
QString windowAccessText(WindowAccessProblem problem);

} // namespace tolm::linux_platform
