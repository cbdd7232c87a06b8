#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Final Cut Pro libraries as folders: a library ("Client A.fcpbundle" or ".fcplibrary") holds event folders,
// an event folder holds project folders, and a project folder holds "CurrentVersion.fcpevent" and, while
// it is open for writing, "CurrentVersion.fcpevent-wal". Only the existence and modification times of
// these two files are read.
namespace tolm {

inline constexpr auto kFCPEventFileName = "CurrentVersion.fcpevent";
inline constexpr auto kFCPWriteAheadFileName = "CurrentVersion.fcpevent-wal";

// A project found in Final Cut Pro's libraries, with the name of the library that holds it.
struct FCPDetection {
    QString projectName;
    std::optional<QString> libraryName;

    friend bool operator==(const FCPDetection &, const FCPDetection &) = default;
};

// True when a folder name ends in ".fcpbundle" or ".fcplibrary".
bool isFCPLibraryName(const QString &folderName);

// The library's own name: the last component of its path without the extension ("Client A").
QString fcpLibraryName(const QString &libraryPath);

// True for a folder name inside a library that can be an event: not "__Temp", not
// "Motion Templates.localized", not ending in ".plist" (hidden entries are never listed).
bool isFCPEventFolderName(const QString &folderName);

// True when `name` can stand for one entry of a folder: not empty, no "/", not "." or "..".
// Names read from window titles are joined into paths only when this holds.
bool isPlainPathComponent(const QString &name);

// The name of the first library (in the given order) with an event holding a project folder called exactly
// `projectName` that contains the event database. Nothing when none does, or when the name is not a plain
// path component.
std::optional<QString> findLibraryForProject(const QString &projectName, const QStringList &libraryPaths);

// The project whose event database or write-ahead file changed last, across all events of all libraries.
// Equal times keep the project found first. Nothing when no project has a modification time.
std::optional<FCPDetection> detectViaModificationTime(const QStringList &libraryPaths);

// Seconds since 1970-01-01 UTC of the file's last modification; 0 when it cannot be read or lies before 1970.
double modificationSeconds(const QString &path);

} // namespace tolm
