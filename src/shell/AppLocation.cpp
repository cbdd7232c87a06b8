/*
 * Finds where the running program lies and judges whether that place looks temporary or like a
 * downloads folder. AppDelegate uses the result for its one-time location warning.
 */
#include "shell/AppLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tolm {

QString applicationLocation()
{
    // When launched as an AppImage, the executable runs from a mounted image, so the path in the
    // APPIMAGE variable is used instead.
    const QString image = qEnvironmentVariable("APPIMAGE");
    if (!image.isEmpty())
        return QDir::cleanPath(image);
    return QCoreApplication::applicationFilePath();
}

UnsafeLocations UnsafeLocations::ofThisSystem()
{
    UnsafeLocations unsafe;
    unsafe.temporaryRoots = {QDir::cleanPath(QDir::tempPath()), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    unsafe.temporaryRoots.removeDuplicates();
    unsafe.downloadsFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (unsafe.downloadsFolder == QDir::homePath())
        unsafe.downloadsFolder.clear(); // no downloads folder of its own
    return unsafe;
}

bool isSuspiciousAppLocation(const QString &path, const UnsafeLocations &unsafe)
{
    // The trailing slash keeps sibling names out. With folder /tmp, the path /tmp/x matches but
    // /tmpfiles/x does not.
    const auto under = [&path](const QString &folder) {
        return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
    };
    if (path.contains(QLatin1String("/Downloads/")) || under(unsafe.downloadsFolder))
        return true;
    for (const QString &root : unsafe.temporaryRoots) {
        if (under(root))
            return true;
    }
    return path.contains(QLatin1String("/squashfs-root/"));
}

} // namespace tolm
