#pragma once

#include <QString>

namespace tolm {

struct AppRelease;

// The running copy's version and build number.
struct RunningVersion {
    QString version; // dotted whole numbers, "1.0" when unknown
    qint64 build = 1;

    // The build number from its text: a decimal whole number with an optional sign; 1 when the text
    // is empty or not a whole number.
    static qint64 buildFromText(const QString &text);
};

// Whether `release` is newer than the running copy. Build numbers decide when they differ; with equal
// build numbers the dotted versions are compared number by number (missing places count as 0, pieces
// that are not whole numbers are dropped), up to the length of the shorter list.
bool isNewer(const AppRelease &release, const RunningVersion &running);

// Whether `release` is an update this copy can install: newer, and of another version than the running
// one. Each version lives in a folder of its own named after it, and the running version's folder is
// never replaced, so a later build of the running version is not offered.
bool isUpdateFor(const AppRelease &release, const RunningVersion &running);

} // namespace tolm
