#pragma once

#include "platform/OpenFileSource.h"

#include <QString>

namespace tolm::linux_platform {

// Open files read from /proc/<pid>/fd in this process: no program is started per call.
//
// Lists the regular files only (no sockets, pipes, devices or anonymous files), by ascending descriptor
// number, which is the order the system lists them in; files that were deleted while open are left out.
// A process of another user is not readable (absent), as with any unprivileged tool.
class ProcOpenFileSource final : public OpenFileSource {
public:
    explicit ProcOpenFileSource(QString procRoot = QStringLiteral("/proc"));

    std::optional<QStringList> openFiles(qint64 pid, double timeoutSeconds = 2.0) const override;

private:
    QString m_procRoot;
};

} // namespace tolm::linux_platform
