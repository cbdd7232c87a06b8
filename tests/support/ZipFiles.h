#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tolm::test {

// One entry of a zip archive made by a test.
struct ZipEntry {
    QString name;
    QByteArray content;
    quint32 unixMode = 0100644; // 0100755 an executable, 040755 a folder, 0120777 a link
};

// Writes an archive holding exactly these entries, in order (deflated).
void writeZip(const QString &path, const QList<ZipEntry> &entries);
// The names of an archive's entries, in order; empty when it cannot be opened.
QStringList zipEntryNames(const QString &path);
// The content of one entry.
QByteArray zipEntry(const QString &path, const QString &name);
// Makes the archive claim that the entry `name` holds `size` bytes once unpacked (in its local header
// and in the central directory alike), whatever it really holds. False when there is no such entry.
bool declareEntrySize(const QString &path, const QString &name, quint32 size);

} // namespace tolm::test
