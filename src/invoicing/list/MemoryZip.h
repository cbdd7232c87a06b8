#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tolm {

// One file of a zip archive: a plain name (no folder) and its bytes.
struct ZipEntry {
    QString name;
    QByteArray data;
};

// A zip archive made in memory (libzip) holding exactly the given entries, in order, as regular files
// dated `modified`, compressed with deflate. Empty bytes and the reason in `error` when the archive
// cannot be made. Nothing touches the disk.
QByteArray zipInMemory(const QList<ZipEntry> &entries, const QDateTime &modified, QString *error);

} // namespace tolm
