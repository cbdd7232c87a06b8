#pragma once

#include <QString>

namespace tolm::linux_platform {

// The file name of the executable of process `pid` (from /proc/<pid>/exe, else /proc/<pid>/comm);
// empty when the process is gone or not readable.
QString executableName(qint64 pid);

} // namespace tolm::linux_platform
