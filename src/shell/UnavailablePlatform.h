#pragma once

#include "platform/BrowserTabSource.h"
#include "platform/GlobalShortcut.h"
#include "platform/IdleTimeSource.h"
#include "platform/LoginItem.h"
#include "platform/PlatformServices.h"
#include "platform/PowerEvents.h"
#include "platform/UnavailableKeychain.h"
#include "platform/UserNotifier.h"
#include "platform/WindowSystem.h"
#include "platform/Workspace.h"

namespace tolm {

// Stand-ins for the desktop services of a platform without a backend for them: nothing runs, no
// window can be read, the user is never idle, there is no sleep, notifications and the login item
// are not available, no global shortcut can be installed and there is no keychain. The application
// starts and its screens work; tracking finds nothing. `fillMissing` puts them into the gaps of a
// bundle.
class UnavailablePlatform {
public:
    UnavailablePlatform();
    ~UnavailablePlatform();
    UnavailablePlatform(const UnavailablePlatform &) = delete;
    UnavailablePlatform &operator=(const UnavailablePlatform &) = delete;

    // Each service the bundle lacks is taken from here; the names of those taken are logged.
    void fillMissing(PlatformServices &services);

private:
    struct Services;
    Services *d;
};

} // namespace tolm
