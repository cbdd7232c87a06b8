#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace tolm::test {

// Final Cut Pro's preference file listing the open libraries (each bookmark holds the library's path).
inline void writeFCPPreferences(const QString &file, const QStringList &libraries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>FFActiveLibraries</key><array>";
    for (const QString &library : libraries) {
        const QByteArray bookmark = QByteArray("book\0\0\0\0", 8) + library.toUtf8() + QByteArray("\0\0", 2);
        xml += "<data>" + bookmark.toBase64() + "</data>";
    }
    xml += "</array></dict></plist>\n";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(xml);
}

} // namespace tolm::test
