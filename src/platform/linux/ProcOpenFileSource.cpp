#include "platform/linux/ProcOpenFileSource.h"

#include <QDeadlineTimer>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

namespace tolm::linux_platform {

namespace {

constexpr char kDeletedSuffix[] = " (deleted)";

} // namespace

ProcOpenFileSource::ProcOpenFileSource(QString procRoot) : m_procRoot(std::move(procRoot)) {}

std::optional<QStringList> ProcOpenFileSource::openFiles(qint64 pid, double timeoutSeconds) const
{
    if (pid <= 0)
        return std::nullopt;
    const QDeadlineTimer deadline(qint64(std::max(0.0, timeoutSeconds) * 1000.0));
    const QByteArray folder = QFile::encodeName(m_procRoot) + "/" + QByteArray::number(pid) + "/fd";

    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return std::nullopt;
    std::vector<int> descriptors;
    while (const dirent *entry = ::readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0')
            descriptors.push_back(int(fd));
    }
    ::closedir(dir);
    std::sort(descriptors.begin(), descriptors.end());

    QStringList files;
    QByteArray target(4096, Qt::Uninitialized);
    for (const int fd : descriptors) {
        if (deadline.hasExpired())
            return std::nullopt;
        const QByteArray link = folder + "/" + QByteArray::number(fd);
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || target.at(0) != '/')
            continue; // closed meanwhile, or a socket, pipe or anonymous file
        const QByteArray path = target.left(length);
        struct stat info {};
        if (::stat(link.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (path.endsWith(kDeletedSuffix) && info.st_nlink == 0)
            continue;
        files.append(QFile::decodeName(path));
    }
    // A process that ended while being read has no files left to report.
    if (::access(folder.constData(), F_OK) != 0)
        return std::nullopt;
    return files;
}

} // namespace tolm::linux_platform
