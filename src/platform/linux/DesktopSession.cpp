/*
 * Classifies the graphical session from environment variables and gives a short label for each
 * kind.
 */
#include "platform/linux/DesktopSession.h"

namespace tolm::linux_platform {

DesktopSessionKind desktopSessionKind(const QProcessEnvironment &env)
{
    const QString type = env.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    // XWayland sets DISPLAY too; window information is then readable for X11 clients.
    if (!env.value(QStringLiteral("DISPLAY")).isEmpty())
        return DesktopSessionKind::X11;
    // Either a session type of "wayland" in any letter case, or a non-empty WAYLAND_DISPLAY, is
    // enough.
    if (type == QLatin1String("wayland") || !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return DesktopSessionKind::Wayland;
    return DesktopSessionKind::None;
}

QString desktopSessionDescription(DesktopSessionKind kind)
{
    switch (kind) {
    case DesktopSessionKind::X11:
        return QStringLiteral("X11");
    case DesktopSessionKind::Wayland:
        return QStringLiteral("Wayland");
    case DesktopSessionKind::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace tolm::linux_platform
