#include "tracking/FCPLibraryLayout.h"

#include "tracking/TextRules.h"

#include <QDir>
#include <QFileInfo>

namespace tolm {

using namespace Qt::StringLiterals;

namespace {

// The visible sub-folders of a folder, by name. Listing order on disk is arbitrary; sorting keeps results
// the same from one pass to the next.
QFileInfoList subfolders(const QString &path)
{
    return QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QFileInfoList eventFolders(const QString &libraryPath)
{
    QFileInfoList events;
    for (const QFileInfo &entry : subfolders(libraryPath)) {
        if (isFCPEventFolderName(entry.fileName()))
            events.append(entry);
    }
    return events;
}

} // namespace

bool isFCPLibraryName(const QString &folderName)
{
    return folderName.endsWith(".fcpbundle"_L1) || folderName.endsWith(".fcplibrary"_L1);
}

QString fcpLibraryName(const QString &libraryPath) { return text::fileNameOfPath(libraryPath); }

bool isFCPEventFolderName(const QString &folderName)
{
    return folderName != "__Temp"_L1 && folderName != "Motion Templates.localized"_L1 &&
           !folderName.endsWith(".plist"_L1);
}

bool isPlainPathComponent(const QString &name)
{
    return !name.isEmpty() && name != "."_L1 && name != ".."_L1 && !name.contains(u'/') && !name.contains(QChar(0));
}

double modificationSeconds(const QString &path)
{
    const QDateTime modified = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    if (!modified.isValid())
        return 0;
    const double seconds = double(modified.toMSecsSinceEpoch()) / 1000.0;
    return seconds > 0 ? seconds : 0;
}

std::optional<QString> findLibraryForProject(const QString &projectName, const QStringList &libraryPaths)
{
    if (!isPlainPathComponent(projectName))
        return std::nullopt;
    for (const QString &library : libraryPaths) {
        for (const QFileInfo &event : eventFolders(library)) {
            const QString project = event.filePath() + u'/' + projectName;
            if (QFileInfo(project).isDir() && QFileInfo::exists(project + u'/' + QLatin1StringView(kFCPEventFileName)))
                return fcpLibraryName(library);
        }
    }
    return std::nullopt;
}

std::optional<FCPDetection> detectViaModificationTime(const QStringList &libraryPaths)
{
    double best = 0;
    std::optional<FCPDetection> result;
    for (const QString &library : libraryPaths) {
        const QString libraryName = fcpLibraryName(library);
        for (const QFileInfo &event : eventFolders(library)) {
            for (const QFileInfo &project : subfolders(event.filePath())) {
                const QString database = project.filePath() + u'/' + QLatin1StringView(kFCPEventFileName);
                const QString writeAhead = project.filePath() + u'/' + QLatin1StringView(kFCPWriteAheadFileName);
                double t = 0;
                if (QFileInfo::exists(database))
                    t = modificationSeconds(database);
                if (QFileInfo::exists(writeAhead))
                    t = std::max(t, modificationSeconds(writeAhead));
                if (t > 0 && t > best) {
                    best = t;
                    result = FCPDetection{project.fileName(), libraryName};
                }
            }
        }
    }
    return result;
}

} // namespace tolm
