#pragma once

#include <QStringList>

#include <optional>

namespace tolm {

// The files a process holds open.
//
// May be called from any thread and may block for a short while (it reads the process table); it
// must return within `timeoutSeconds` and gives nothing when it could not finish in time.
class OpenFileSource {
public:
    virtual ~OpenFileSource() = default;

    // Full paths of the regular files `pid` holds open, in the order the system lists them; a file
    // open twice is listed twice. Absent when the list cannot be read (no such process, no
    // permission, time ran out). Paths are given as real characters (no escapes).
    virtual std::optional<QStringList> openFiles(qint64 pid, double timeoutSeconds = 2.0) const = 0;
};

} // namespace tolm
