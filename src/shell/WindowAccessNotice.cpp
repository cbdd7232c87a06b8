/*
 * Reads whether other applications' windows can be read and turns the result into the texts of the
 * permission banner and of the onboarding step, translated in the WindowAccessNotice context.
 */
#include "shell/WindowAccessNotice.h"

#include "platform/WindowSystem.h"
#include "shell/RunningCreativeApps.h"

#include <QCoreApplication>

namespace tolm {

namespace {
// Translates at call time; the QT_TRANSLATE_NOOP markers at the call sites let lupdate collect the
// same strings.
QString text(const char *source)
{
    return QCoreApplication::translate("WindowAccessNotice", source);
}
} // namespace

WindowAccess readWindowAccess(const WindowSystem &windows)
{
    WindowAccess access{windows.accessibilityTrusted(), windows.windowListReadable(), QString()};
    // The reason is asked for only while neither route is open, so a granted access always carries
    // an empty problem.
    if (!access.granted())
        access.problem = windows.accessProblem();
    return access;
}

std::optional<PermissionBannerText> permissionBanner(bool dismissed, const WindowAccess &access)
{
    if (!permissionBannerVisible(dismissed, access.trusted, access.listReadable))
        return std::nullopt;
    // The window system's reason takes the place of the fixed session hint whenever it is
    // non-empty.
    return PermissionBannerText{text(QT_TRANSLATE_NOOP("WindowAccessNotice", "Sledovanie okien nie je dostupné")),
                                access.problem.isEmpty()
                                    ? text(QT_TRANSLATE_NOOP("WindowAccessNotice", "Prihlás sa do relácie X11 alebo XWayland"))
                                    : access.problem};
}

AccessStepText accessStepText(const WindowAccess &access)
{
    if (access.granted())
        return {true, text(QT_TRANSLATE_NOOP("WindowAccessNotice", "Prístup udelený ✓")), QString()};
    return {false, text(QT_TRANSLATE_NOOP("WindowAccessNotice", "Prístup neudelený")),
            access.problem.isEmpty()
                ? text(QT_TRANSLATE_NOOP("WindowAccessNotice",
                                         "Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova."))
                : access.problem};
}

} // namespace tolm
