#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The libraries Final Cut Pro has open, read from its preference file: the entry "FFActiveLibraries" holds
// one bookmark per library.
namespace tolm {

// Final Cut Pro's preference file under the given home folder.
QString fcpPreferencesPath(const QString &homeFolder);

// The paths of the open libraries, in the preference's order, existing paths only (a path listed twice
// stays twice). Empty when the file cannot be read, is not a property list (binary or XML) or has no list
// of bookmarks under "FFActiveLibraries".
QStringList activeLibraryPaths(const QString &preferencesFile);

// The library path a bookmark stands for: the path its structure records, when that names a library;
// otherwise the last library path or "file:///" address found among its runs of printable bytes.
std::optional<QString> resolveLibraryBookmark(const QByteArray &bookmark);

} // namespace tolm
