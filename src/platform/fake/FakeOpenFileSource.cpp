/*
 * Per-process open-file lists behind a mutex, with a call counter; the timeout argument is
 * ignored.
 */
#include "platform/fake/FakeOpenFileSource.h"

namespace tolm {

std::optional<QStringList> FakeOpenFileSource::openFiles(qint64 pid, double) const
{
    QMutexLocker lock(&m_mutex);
    ++m_calls;
    // An unknown pid gives an empty list, not nullopt; only a stored nullopt reports failure.
    return m_files.value(pid, QStringList{});
}

void FakeOpenFileSource::setOpenFiles(qint64 pid, const std::optional<QStringList> &files)
{
    QMutexLocker lock(&m_mutex);
    m_files.insert(pid, files);
}

int FakeOpenFileSource::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

} // namespace tolm
