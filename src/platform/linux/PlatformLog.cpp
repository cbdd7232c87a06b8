/*
 * Defines "tolm.platform", the logging category of the Linux backends' messages.
 */
#include "platform/linux/PlatformLog.h"

namespace tolm::linux_platform {

Q_LOGGING_CATEGORY(lcPlatform, "tolm.platform")

} // namespace tolm::linux_platform
