/*
 * Names a process's executable from /proc, preferring the file name of the exe link and falling
 * back to comm.
 */
#include "platform/linux/ProcessInfo.h"

#include <QFile>
#include <QFileInfo>

namespace tolm::linux_platform {

QString executableName(qint64 pid)
{
    if (pid <= 0)
        return {};
    const QString base = QStringLiteral("/proc/") + QString::number(pid);
    const QString target = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
    if (!target.isEmpty()) {
        QString name = QFileInfo(target).fileName();
        // A replaced executable reads as "name (deleted)".
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        return name;
    }
    // When the exe link gives no target, comm's short name is used, with its newline removed.
    QFile comm(base + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(comm.readAll()).remove(QLatin1Char('\n'));
}

} // namespace tolm::linux_platform
