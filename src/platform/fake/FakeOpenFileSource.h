#pragma once

#include "platform/OpenFileSource.h"

#include <QHash>
#include <QMutex>

namespace tolm {

// Open files per process, set by the test; safe to read from any thread. Unknown processes give an
// empty list.
class FakeOpenFileSource final : public OpenFileSource {
public:
    std::optional<QStringList> openFiles(qint64 pid, double timeoutSeconds = 2.0) const override;

    // Absent: reading fails for that process.
    void setOpenFiles(qint64 pid, const std::optional<QStringList> &files);
    int calls() const;

private:
    mutable QMutex m_mutex;
    mutable int m_calls = 0;
    QHash<qint64, std::optional<QStringList>> m_files;
};

} // namespace tolm
