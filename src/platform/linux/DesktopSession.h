#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tolm::linux_platform {

// What kind of graphical session the process runs in. Window tracking needs X11 (or XWayland).
enum class DesktopSessionKind { X11, Wayland, None };

DesktopSessionKind desktopSessionKind(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
QString desktopSessionDescription(DesktopSessionKind kind);

} // namespace tolm::linux_platform
