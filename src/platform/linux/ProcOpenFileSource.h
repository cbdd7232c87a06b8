#pragma once

#include "platform/OpenFileSource.h"

#include <QString>

namespace tolm::linux_platform {

// Open files of a process, read from the links in /proc/<pid>/fd. Only regular files are listed (no
// sockets, pipes, devices or folders); a file that has been deleted while open is not listed either.
// File attributes are taken from the kernel's cache, so a slow network volume does not hold the reader up.
class ProcOpenFileSource final : public OpenFileSource {
public:
    // `procRoot` is the mount point of the process table; tests point it elsewhere.
    explicit ProcOpenFileSource(QString procRoot = QStringLiteral("/proc"));

    std::optional<QStringList> openFiles(qint64 pid, double timeoutSeconds = 2.0) const override;

private:
    QString m_procRoot;
};

} // namespace tolm::linux_platform
