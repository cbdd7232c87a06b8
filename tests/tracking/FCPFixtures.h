#pragma once

// Final Cut Pro library folders made on disk for the tests.
#include "tracking/FCPLibraryLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <ostream>

namespace tolm {

inline void PrintTo(const FCPDetection &d, std::ostream *out)
{
    *out << '"' << d.projectName.toStdString() << "\" in " << (d.libraryName ? d.libraryName->toStdString() : "-");
}

} // namespace tolm

namespace tolm::test {

// Seconds since 1970 of a fixed moment the fixtures are dated against.
inline double fixtureNow() { return double(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()); }

// Creates `path` (and its folders) and sets its modification time to `secondsSince1970`.
inline bool writeFileAt(const QString &path, double secondsSince1970)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("x");
    file.flush(); // a later flush would set the time again
    return file.setFileTime(QDateTime::fromMSecsSinceEpoch(qint64(secondsSince1970 * 1000), Qt::UTC),
                            QFileDevice::FileModificationTime);
}

// A project folder "<root>/<library>/<event>/<project>" with its event database and write-ahead file at
// the given times (absent: the file is not made). Returns the project folder.
inline QString makeFCPProject(const QString &root, const QString &library, const QString &event,
                              const QString &project, std::optional<double> database,
                              std::optional<double> writeAhead = std::nullopt)
{
    const QString folder = root + u'/' + library + u'/' + event + u'/' + project;
    QDir().mkpath(folder);
    if (database)
        writeFileAt(folder + QStringLiteral("/CurrentVersion.fcpevent"), *database);
    if (writeAhead)
        writeFileAt(folder + QStringLiteral("/CurrentVersion.fcpevent-wal"), *writeAhead);
    return folder;
}

} // namespace tolm::test
