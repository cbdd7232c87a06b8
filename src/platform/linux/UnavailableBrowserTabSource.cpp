#include "platform/linux/UnavailableBrowserTabSource.h"

#include <QCoreApplication>

namespace tolm::linux_platform {

std::optional<QString> UnavailableBrowserTabSource::activeTabUrl(BrowserKind, const RunningApplication &)
{
    return std::nullopt;
}

QString UnavailableBrowserTabSource::unavailableReason() const
{
    return QCoreApplication::translate("BrowserTabs",
                                       "Adresu aktívnej karty prehliadača nie je v Linuxe možné prečítať, "
                                       "preto karty prehliadača nevyberajú projekt.");
}

} // namespace tolm::linux_platform
