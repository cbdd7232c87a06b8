#pragma once

#include "platform/Workspace.h"

#include <QString>

#include <optional>

namespace tolm {

// The browsers whose active tab can be asked for.
enum class BrowserKind { Chrome, Safari, Arc, Brave, Edge, Opera };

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
};

} // namespace tolm
