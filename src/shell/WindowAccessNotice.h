#pragma once

#include <QString>

#include <optional>

namespace tolm {

class WindowSystem;

// Whether other applications' windows can be read, as the screens tell the user.
struct WindowAccess {
    bool trusted = false;      // the per-process window route
    bool listReadable = false; // the on-screen window list
    QString problem;           // why neither can be read, in the user's words; empty when not known

    bool granted() const { return trusted || listReadable; }
};

// Asks the window system now; the problem only while neither route is open.
WindowAccess readWindowAccess(const WindowSystem &windows);

// The popover's permission banner: a headline and the line under it.
struct PermissionBannerText {
    QString headline;
    QString detail;

    bool operator==(const PermissionBannerText &) const = default;
};

// The banner while the user has not closed it and neither route is open; its second line is the
// window system's reason when it gives one.
std::optional<PermissionBannerText> permissionBanner(bool dismissed, const WindowAccess &access);

// The onboarding's window-access step: the status line and, while access is missing, the hint under it.
struct AccessStepText {
    bool granted = false;
    QString status;
    QString hint; // empty while access is granted

    bool operator==(const AccessStepText &) const = default;
};

AccessStepText accessStepText(const WindowAccess &access);

} // namespace tolm
