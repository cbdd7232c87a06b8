#pragma once

#include "platform/BrowserTabSource.h"

namespace tolm::linux_platform {

// The browsers of a Linux desktop give other programs no way to read the address of their active tab
// without software added to them (an extension, or a browser started with a remote-debugging port); a
// window title holds the page's title, not its address. So this source answers "no address" for every
// browser and says why in unavailableReason(); browser tabs then select no project.
class UnavailableBrowserTabSource final : public BrowserTabSource {
public:
    std::optional<QString> activeTabUrl(BrowserKind kind, const RunningApplication &browser) override;
    QString unavailableReason() const override;
};

} // namespace tolm::linux_platform
