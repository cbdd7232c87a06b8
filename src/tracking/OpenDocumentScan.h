#pragma once

#include "tracking/CreativeAppInfo.h"

#include <QStringList>

#include <optional>

// Finding the document a creative or office application holds open, for when none of its window titles
// names one.
namespace tolm {

class OpenFileSource;

// The document extensions the scan looks for in an application (lower case, in the order tested); empty
// for applications whose documents are not files ("Cvn", "Fg") and for unknown codes.
QStringList openDocumentExtensions(const QString &code);

// The folders where the user's documents live: the home folder and the mount points of removable and
// network volumes ("/media", "/mnt", "/run/media"); each ends in "/".
QStringList userDocumentRoots();

// The first file `pid` holds open, in the system's order, that has one of the code's extensions, lies
// under one of `roots` and whose name (without extension) has at least 2 characters and does not begin
// with ".". The result carries the code, that name and the full path. Nothing when no file qualifies,
// when the code has no extensions (the open files are then not read) or when the list cannot be read.
std::optional<CreativeAppInfo> scanOpenDocuments(qint64 pid, const QString &code, const OpenFileSource &openFiles,
                                                 const QStringList &roots = userDocumentRoots());

} // namespace tolm
