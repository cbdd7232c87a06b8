/*
 * Lists a process's open regular files by reading each numbered link under <procRoot>/<pid>/fd, in
 * ascending descriptor order. Only absolute targets whose link resolves to a regular file with at
 * least one name are kept. One deadline bounds the whole walk. Running out of time, a pid of zero
 * or less, or a missing or unreadable folder gives no answer rather than a partial list.
 */
#include "platform/linux/ProcOpenFileSource.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolm::linux_platform {

Q_LOGGING_CATEGORY(lcOpenFiles, "tolm.platform.openfiles")

namespace {

// The target of a descriptor link, as bytes; empty when it cannot be read.
QByteArray linkTarget(const QByteArray &link)
{
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), buffer.data(), size_t(buffer.size()));
    // An error, an empty result, or a target that fills the whole 4096-byte buffer (and may be cut
    // short) gives an empty result.
    if (length <= 0 || length >= buffer.size())
        return {};
    buffer.truncate(length);
    return buffer;
}

bool isRegularFile(const QByteArray &link)
{
    struct statx info {};
    // statx on the link path follows it to the open file itself; AT_STATX_DONT_SYNC takes cached
    // attributes instead of asking a network file system.
    if (::statx(AT_FDCWD, link.constData(), AT_STATX_DONT_SYNC, STATX_TYPE | STATX_NLINK, &info) != 0)
        return false;
    // A file deleted while open has no links left.
    return S_ISREG(info.stx_mode) && info.stx_nlink > 0;
}

} // namespace

ProcOpenFileSource::ProcOpenFileSource(QString procRoot) : m_procRoot(std::move(procRoot)) {}

std::optional<QStringList> ProcOpenFileSource::openFiles(qint64 pid, double timeoutSeconds) const
{
    if (pid <= 0)
        return std::nullopt;
    // Seconds to milliseconds: 2.0 gives 2000 ms.
    const QDeadlineTimer deadline(qint64(timeoutSeconds * 1000));
    const QString folder = m_procRoot + u'/' + QString::number(pid) + QStringLiteral("/fd");
    QDir fds(folder);
    if (!fds.exists() || !fds.isReadable())
        return std::nullopt;

    QList<int> descriptors;
    for (const QString &entry : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int fd = entry.toInt(&ok);
        // Entries whose names are not numbers are skipped.
        if (ok)
            descriptors.append(fd);
    }
    // Sorted so the paths come out in descriptor order: 0, 1, 2, 10, rather than in the folder's
    // order.
    std::sort(descriptors.begin(), descriptors.end());

    QStringList paths;
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (int fd : descriptors) {
        // Checked before each descriptor, so a timeout throws away everything gathered so far.
        if (deadline.hasExpired()) {
            qCWarning(lcOpenFiles) << "open files of process" << pid << "not read in time";
            return std::nullopt;
        }
        const QByteArray link = base + QByteArray::number(fd);
        const QByteArray target = linkTarget(link);
        // Targets that do not start with '/', such as those of sockets and pipes, are left out
        // without a stat.
        if (!target.startsWith('/') || !isRegularFile(link))
            continue;
        paths.append(QFile::decodeName(target));
    }
    return paths;
}

} // namespace tolm::linux_platform
