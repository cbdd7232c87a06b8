#pragma once

#include "platform/PlatformServices.h"
#include "platform/linux/ExtensionBrowserTabSource.h"
#include "platform/linux/FreedesktopNotifier.h"
#include "platform/linux/LinuxIdleTimeSource.h"
#include "platform/linux/LogindPowerEvents.h"
#include "platform/linux/ProcOpenFileSource.h"
#include "platform/linux/SecretServiceKeychain.h"
#include "platform/linux/X11GlobalShortcut.h"
#include "platform/linux/X11TrayIconPresenter.h"
#include "platform/linux/X11WindowSystem.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XdgAutostartLoginItem.h"

#include <memory>

namespace tolm::linux_platform {

// One of every Linux backend, for the running application. Create it on the main thread after the
// application object; services() hands the backends out as the platform bundle, with the system clock
// and the Qt scheduler. The shell reaches the notifier directly to install the tray message as its
// fallback.
struct LinuxPlatform {
    // `programToStart` is what the login item starts: the installed link of an installed copy, so that
    // the login item follows updates.
    explicit LinuxPlatform(const QString &programToStart);

    PlatformServices services();
    // Starts taking the browser extension's reports (only the copy of Tolm that runs does).
    void listenForBrowserTabs();

    X11Workspace workspace;
    X11WindowSystem windows;
    ProcOpenFileSource openFiles;
    ExtensionBrowserTabSource browserTabs; // listens once listenForBrowserTabs() is called
    LinuxIdleTimeSource idleTime;
    LogindPowerEvents power;
    FreedesktopNotifier notifier;
    XdgAutostartLoginItem loginItem;
    X11GlobalShortcut shortcut;
    SecretServiceKeychain keychain;
    X11TrayIconPresenter trayIcon;
};

// The Linux backends of the running application (see LinuxPlatform).
std::unique_ptr<LinuxPlatform> makeLinuxPlatformServices(const QString &programToStart);

} // namespace tolm::linux_platform
