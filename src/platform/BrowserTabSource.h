#pragma once

#include "platform/Workspace.h"

#include <QString>

#include <optional>

namespace tolm {

// The browsers whose active tab can be asked for. Chromium, Vivaldi and Firefox are browsers of the Linux
// desktop that report their tab through the browser extension.
enum class BrowserKind { Chrome, Safari, Arc, Brave, Edge, Opera, Chromium, Vivaldi, Firefox };

// The address of the active tab of a browser's first window.
//
// Called from a worker thread, one call at a time; it may block while the browser answers (the caller
// never waits for it on the main thread).
class BrowserTabSource {
public:
    virtual ~BrowserTabSource() = default;

    // The URL of the active tab of `browser`'s front window, as the browser spells it. Absent when the
    // browser cannot be asked or gives no text; an empty text is returned as it stands.
    virtual std::optional<QString> activeTabUrl(BrowserKind kind, const RunningApplication &browser) = 0;
    // Why no browser can be asked on this desktop, in words for the diagnostics; empty when browsers
    // can be asked.
    virtual QString unavailableReason() const { return {}; }
    // Why `browser` gave no address, in words for the diagnostics (after activeTabUrl() answered absent;
    // may be called from the same worker thread).
    virtual QString noAddressReason(const RunningApplication &browser) const
    {
        Q_UNUSED(browser);
        return unavailableReason();
    }
};

} // namespace tolm
