#pragma once

#include "platform/Workspace.h"

#include <QColor>
#include <QStringList>

namespace tolm {

// Codes of the creative applications that run, for the popover's status line: "FCP" first when
// Final Cut Pro runs, then one code per kind in the order of the first application of that kind.
// Only ordinary applications (with windows) count.
QStringList runningCreativeApps(const QList<RunningApplication> &running);

// The code of a running application's badge in the popover, or empty. (The tracking engine names
// applications by rules of its own, tracking/ApplicationCodes.)
QString runningAppBadgeCode(const RunningApplication &app);

// Colour of an application code's badge in the popover.
QColor appBadgeColor(const QString &code);

// The text a badge shows for a code ("Cvn" reads "Cnv").
QString badgeText(const QString &code);

// The permission banner shows while the user has not closed it and neither route to other
// applications' window titles is open.
bool permissionBannerVisible(bool dismissed, bool accessibilityTrusted, bool windowListReadable);

} // namespace tolm
