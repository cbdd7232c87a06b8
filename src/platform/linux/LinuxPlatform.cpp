#include "platform/linux/LinuxPlatform.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"

#include <QCoreApplication>

namespace tolm::linux_platform {

LinuxPlatform::LinuxPlatform()
    : loginItem(QStringLiteral("tolm"), QStringLiteral("Tolm"), QStringList{QCoreApplication::applicationFilePath()})
{
}

PlatformServices LinuxPlatform::services()
{
    return PlatformServices{&SystemClock::shared(), &QtTaskScheduler::shared(), &workspace, &windows, &openFiles,
                            &browserTabs, &idleTime, &power, &notifier, &loginItem, &shortcut, &keychain};
}

std::unique_ptr<LinuxPlatform> makeLinuxPlatformServices() { return std::make_unique<LinuxPlatform>(); }

} // namespace tolm::linux_platform
