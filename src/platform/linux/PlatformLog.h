/*
 * Declares lcPlatform, the logging category the Linux backends share; PlatformLog.cpp defines it.
 */
#pragma once

#include <QLoggingCategory>

namespace tolm::linux_platform {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace tolm::linux_platform
