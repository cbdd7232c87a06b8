/*
 * Installs an unpacked version by renaming it into the versions folder and then swapping the
 * program link. Each step is followed by an fsync of the folder it changed, so the new entry is
 * written to disk. install calls pointLinkAt only after the folder is in place, and removes that
 * folder again if the link cannot be moved.
 */
#include "updates/VersionSwitch.h"

#include "updates/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolm::version_switch {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString randomSuffix()
{
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

} // namespace

QString pointLinkAt(const InstallLayout &layout, const QString &versionFolder)
{
    const QString binFolder = QFileInfo(layout.link).path();
    // The link stores a path relative to the bin folder, which the system resolves from the link's
    // own location.
    const QString target = QDir(binFolder).relativeFilePath(layout.programIn(versionFolder));
    const QByteArray targetBytes = QFile::encodeName(target);
    // A fresh link with an unguessable name beside the old one, then one rename over it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString temporary = QDir(binFolder).filePath(
            QStringLiteral(".") + QLatin1String(InstallLayout::kProgramName) + QStringLiteral("-") + randomSuffix());
        const QByteArray temporaryBytes = QFile::encodeName(temporary);
        // An existing name only means a clash, so another random suffix is tried. After 16
        // clashes, EEXIST is returned as the failure.
        if (::symlink(targetBytes.constData(), temporaryBytes.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            return systemError(errno);
        }
        // rename replaces the existing link in one step, so anyone reading the link sees either
        // the old target or the new one, never no link.
        if (::rename(temporaryBytes.constData(), QFile::encodeName(layout.link).constData()) != 0) {
            const int error = errno;
            ::unlink(temporaryBytes.constData());
            return systemError(error);
        }
        syncFolder(binFolder);
        return QString();
    }
    return systemError(EEXIST);
}

QString install(const InstallLayout &layout, const QString &staged, const QString &version)
{
    const QString target = layout.folderOf(version);
    // canonicalFilePath is empty for a path that does not exist, so two missing paths would
    // compare equal. The exists check keeps that case from counting as the running version.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(layout.currentFolder).canonicalFilePath() &&
        QFileInfo::exists(target))
        return QCoreApplication::translate("UpdateTexts", "Verzia %1 práve beží.").arg(version);

    // A folder of that version left by an earlier attempt is not in use (the link names the running
    // version): it gives way to the new one.
    if (QFileInfo(target).isSymLink() || QFileInfo(target).isFile())
        QFile::remove(target);
    else if (QFileInfo::exists(target))
        QDir(target).removeRecursively();

    // rename fails across file systems, which is why staged must be on the same file system as the
    // versions folder.
    if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
        return systemError(errno);
    ::chmod(QFile::encodeName(target).constData(), 0755);
    syncFolder(layout.versionsFolder);

    const QString failure = pointLinkAt(layout, target);
    if (!failure.isEmpty()) {
        QDir(target).removeRecursively();
        return failure;
    }
    return QString();
}

} // namespace tolm::version_switch
