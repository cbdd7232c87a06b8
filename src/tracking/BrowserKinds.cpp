#include "tracking/BrowserKinds.h"

namespace tolm {

std::optional<BrowserKind> browserKindOf(const QString &id, const QString &name)
{
    const auto has = [](const QString &text, const char *part) { return text.contains(QLatin1String(part)); };
    const auto is = [](const QString &text, const char *whole) { return text == QLatin1String(whole); };

    if (has(id, "google.chrome") || has(id, "googlechrome") || has(name, "google chrome"))
        return BrowserKind::Chrome;
    if (is(id, "com.apple.safari") || is(name, "safari"))
        return BrowserKind::Safari;
    if (has(id, "thebrowser") || is(name, "arc"))
        return BrowserKind::Arc;
    if (has(id, "brave") || has(name, "brave browser"))
        return BrowserKind::Brave;
    if (has(id, "microsoft.edgemac") || has(name, "microsoft edge"))
        return BrowserKind::Edge;
    if (has(id, "opera") || is(name, "opera"))
        return BrowserKind::Opera;
    // The browsers of the Linux desktop that report through the extension.
    if (has(id, "org.chromium.chromium") || is(name, "chromium"))
        return BrowserKind::Chromium;
    if (has(id, "com.vivaldi.vivaldi") || is(name, "vivaldi"))
        return BrowserKind::Vivaldi;
    if (has(id, "org.mozilla.firefox") || is(name, "firefox"))
        return BrowserKind::Firefox;
    return std::nullopt;
}

} // namespace tolm
