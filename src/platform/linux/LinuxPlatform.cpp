#include "platform/linux/LinuxPlatform.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "platform/linux/BrowserHostManifests.h"
#include "platform/linux/PlatformLog.h"
#include "platform/linux/browserhost/BrowserTabReport.h"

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
                            &keychain};
}

void LinuxPlatform::listenForBrowserTabs()
{
    if (!browserTabs.listen())
        qCWarning(lcPlatform).noquote() << browserTabs.unavailableReason();
}

std::unique_ptr<LinuxPlatform> makeLinuxPlatformServices(const QString &programToStart)
{
    return std::make_unique<LinuxPlatform>(programToStart);
}

} // namespace tolm::linux_platform
