#pragma once

#include "tracking/FCPLibraryLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which project Final Cut Pro is working on, judged by the event files it holds open: a recent write-ahead
// file beats a database, a recent database beats older write-ahead files.
namespace tolm {

class OpenFileSource;

// One open event file.
struct FCPEventFileCandidate {
    QString name;        // project folder name, Form C
    QString libraryName; // library name, Form C
    double modTime = 0;  // seconds since 1970 of the open file's last change; 0 when unreadable

    friend bool operator==(const FCPEventFileCandidate &, const FCPEventFileCandidate &) = default;
};

// The open event files, write-ahead files and databases apart, each in the order they were listed.
struct FCPEventFileCandidates {
    QList<FCPEventFileCandidate> writeAhead;
    QList<FCPEventFileCandidate> databases;
};

// What the open-file route found, and the diagnostic text of its candidates (absent when the list of open
// files could not be read, in which case the previous text stays).
struct FCPOpenFileDetection {
    std::optional<FCPDetection> detection;
    std::optional<QString> candidatesText;
};

// Sorts open paths into candidates: files named "CurrentVersion.fcpevent-wal" or "CurrentVersion.fcpevent"
// inside project / event / library folders, passing over the windows and collections Final Cut Pro keeps
// in the same layout.
FCPEventFileCandidates fcpEventFileCandidates(const QStringList &openPaths);

// The project to report: the newest write-ahead file changed within two hours; else the newest database
// changed within two hours and after every write-ahead file; else the newest write-ahead file; else the
// newest database. Ties go to the candidate listed first.
std::optional<FCPDetection> chooseFCPEventFile(const FCPEventFileCandidates &candidates, double nowSeconds);

// "<n>db <m>wal | Project[age✓] | …", newest first; the age is "FAIL" for an unreadable time and the mark
// tells whether the file changed within the last two hours.
QString describeFCPEventFiles(const FCPEventFileCandidates &candidates, double nowSeconds);

// The open-file route for the Final Cut Pro process `pid`.
FCPOpenFileDetection detectViaOpenFiles(qint64 pid, const OpenFileSource &openFiles, double nowSeconds);

} // namespace tolm
