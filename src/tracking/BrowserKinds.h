#pragma once

#include "platform/BrowserTabSource.h"

#include <optional>

namespace tolm {

// Which supported browser an application is, from its lower-cased identity string and display name;
// none for any other application.
std::optional<BrowserKind> browserKindOf(const QString &lowerBundleId, const QString &lowerName);

} // namespace tolm
