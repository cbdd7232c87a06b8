#pragma once

#include "platform/Workspace.h"

#include <QString>

#include <optional>

namespace tolm {

// The identity Final Cut Pro reports.
inline constexpr const char *kFinalCutBundleId = "com.apple.FinalCut";

// The short code of a watched creative or office application ("Pr", "Ps", "Doc", …), from its
// identity string and display name; none for every other application, Final Cut Pro and the browsers
// included.
std::optional<QString> creativeAppCode(const QString &bundleId, const QString &name);
inline std::optional<QString> creativeAppCode(const RunningApplication &app)
{
    return creativeAppCode(app.bundleId, app.name);
}

} // namespace tolm
