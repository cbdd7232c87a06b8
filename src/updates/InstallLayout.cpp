/*
 * Classifies where a program file lies. The resolved path is first tested for sandbox environments
 * and package-manager locations, then matched against <prefix>/lib/tolm/<version>/tolm. The layout
 * is accepted only when <prefix>/bin/tolm is a link resolving to that same file. Write access to
 * the versions folder and to the link's folder then decides between Replaceable and ReadOnly.
 * Every other early return leaves the kind NotInstalled.
 */
#include "updates/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace tolm {

namespace {

// Places that belong to the system's package manager or to a sandboxed package format.
bool isPackageManaged(const QString &path)
{
    // Inside a Flatpak or Snap sandbox every path counts as package-managed, whatever it is.
    if (qEnvironmentVariableIsSet("FLATPAK_ID") || qEnvironmentVariableIsSet("SNAP"))
        return true;
    // Tested before "/usr/" so that a hand install under /usr/local is not taken for a package
    // location.
    if (path.startsWith(QLatin1String("/usr/local/")))
        return false;
    return path.startsWith(QLatin1String("/usr/")) || path.startsWith(QLatin1String("/snap/")) ||
           path.startsWith(QLatin1String("/app/")) || path.startsWith(QLatin1String("/bin/")) ||
           path.startsWith(QLatin1String("/sbin/"));
}

bool isWritableFolder(const QString &folder)
{
    // Write plus search permission, which creating and renaming entries in a folder both need,
    // checked with access() for the real user.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

InstallLayout InstallLayout::ofProgram(const QString &program)
{
    InstallLayout layout;
    // canonicalFilePath resolves links and is empty for a missing file, which leaves NotInstalled.
    const QString resolved = QFileInfo(program).canonicalFilePath();
    if (resolved.isEmpty())
        return layout;
    if (isPackageManaged(resolved)) {
        layout.kind = Kind::PackageManaged;
        return layout;
    }

    const QFileInfo file(resolved);
    const QDir versionFolder = file.dir();
    QDir versions = versionFolder;
    // For /home/u/.local/lib/tolm/1.4.2/tolm this yields the versions folder
    // /home/u/.local/lib/tolm, then lib, then the prefix /home/u/.local.
    if (file.fileName() != QLatin1String(kProgramName) || !versions.cdUp() ||
        versions.dirName() != QLatin1String("tolm"))
        return layout;
    QDir lib = versions;
    if (!lib.cdUp() || lib.dirName() != QLatin1String("lib"))
        return layout;
    QDir prefix = lib;
    if (!prefix.cdUp())
        return layout;

    layout.prefix = prefix.absolutePath();
    layout.versionsFolder = versions.absolutePath();
    layout.currentFolder = versionFolder.absolutePath();
    // The link path is built from the prefix here; whether it exists is checked next.
    layout.link = prefix.filePath(QStringLiteral("bin/") + QLatin1String(kProgramName));

    // The link must exist and name this version's program; anything else was not installed by us.
    const QFileInfo link(layout.link);
    // A regular file at bin/tolm, or a link to another version, returns NotInstalled with the
    // paths already filled in.
    if (!link.isSymLink() || QFileInfo(link.canonicalFilePath()) != file)
        return layout;
    layout.kind = isWritableFolder(layout.versionsFolder) && isWritableFolder(QFileInfo(layout.link).path())
                      ? Kind::Replaceable
                      : Kind::ReadOnly;
    return layout;
}

InstallLayout InstallLayout::ofThisProgram()
{
    return ofProgram(QCoreApplication::applicationFilePath());
}

QString InstallLayout::programToStart() const
{
    // For NotInstalled or PackageManaged the running executable is started directly.
    if ((kind == Kind::Replaceable || kind == Kind::ReadOnly) && !link.isEmpty())
        return link;
    return QCoreApplication::applicationFilePath();
}

QString InstallLayout::programIn(const QString &versionFolder) const
{
    return QDir(versionFolder).filePath(QLatin1String(kProgramName));
}

QString InstallLayout::folderOf(const QString &version) const
{
    return QDir(versionsFolder).filePath(version);
}

} // namespace tolm
