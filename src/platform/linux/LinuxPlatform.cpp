/*
 * Builds the Linux backends and hands them out. The constructor gives the browser tab source its
 * socket path and a callable that reports whether any known browser has the host installed, and
 * gives the login item its name, title and command. The other members are default-constructed in
 * declaration order. services() returns pointers into this object, so the bundle it returns is
 * usable only while this object lives.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "platform/linux/BrowserHostManifests.h"
#include "platform/linux/PlatformLog.h"
#include "platform/linux/browserhost/BrowserTabReport.h"

#include <QCoreApplication>

namespace tolm::linux_platform {

LinuxPlatform::LinuxPlatform(const QString &programToStart)
    : browserTabs(browserhost::browserTabSocketPath(),
                  [] { return browser_hosts::anyInstalled(browser_hosts::knownBrowsers()); }),
      loginItem(QStringLiteral("tolm"), QStringLiteral("Tolm"), QStringList{programToStart})
{
}

PlatformServices LinuxPlatform::services()
{
    return PlatformServices{&SystemClock::shared(),
                            &QtTaskScheduler::shared(),
                            &workspace,
                            &windows,
                            &openFiles,
                            &browserTabs,
                            &idleTime,
                            &power,
                            &notifier,
                            &loginItem,
                            &shortcut,
                            &keychain,
                            &trayIcon};
}

void LinuxPlatform::listenForBrowserTabs()
{
    // Browsers set up for an earlier copy (a version an update replaced) start this copy's host.
    const QString host = browser_hosts::hostBeside(QCoreApplication::applicationDirPath());
    // An empty path means no host program sits beside this executable, and the manifests are left
    // as they are.
    if (!host.isEmpty()) {
        const QStringList rewritten = browser_hosts::repointInstalled(browser_hosts::knownBrowsers(), host);
        // Only manifests that were actually changed are logged, with the browsers' names joined by
        // commas.
        if (!rewritten.isEmpty())
            qCInfo(lcPlatform).noquote() << "browser host manifests now point at" << host << "for" << rewritten.join(u", ");
    }
    // A failed listen is logged with its reason and not retried here.
    if (!browserTabs.listen())
        qCWarning(lcPlatform).noquote() << browserTabs.unavailableReason();
}

std::unique_ptr<LinuxPlatform> makeLinuxPlatformServices(const QString &programToStart)
{
    return std::make_unique<LinuxPlatform>(programToStart);
}

} // namespace tolm::linux_platform
