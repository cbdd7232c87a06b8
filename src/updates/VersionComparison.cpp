/*
 * Decides whether a published release should be offered. Build numbers are compared first and
 * dotted version numbers second, and the version text must also differ.
 */
#include "updates/VersionComparison.h"

#include "updates/AppRelease.h"

#include <QList>

namespace tolm {

namespace {

// Keeps only the pieces that parse as decimal numbers and pads to three places. So "1.5" becomes
// 1, 5, 0, and "2.x.7" becomes 2, 7, 0.
QList<qint64> versionNumbers(const QString &version)
{
    QList<qint64> numbers;
    for (const QString &piece : version.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 number = piece.toLongLong(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    while (numbers.size() < 3)
        numbers.append(0);
    return numbers;
}

} // namespace

qint64 RunningVersion::buildFromText(const QString &text)
{
    bool ok = false;
    const qint64 build = text.toLongLong(&ok, 10);
    return ok ? build : 1;
}

bool isNewer(const AppRelease &release, const RunningVersion &running)
{
    // A higher build wins even when its version is lower: build 12 of 1.4 is newer than build 10
    // of 1.5.
    if (release.buildNumber != running.build)
        return running.build < release.buildNumber;
    const QList<qint64> offered = versionNumbers(release.version);
    const QList<qint64> current = versionNumbers(running.version);
    const qsizetype length = std::min(offered.size(), current.size());
    for (qsizetype i = 0; i < length; ++i) {
        if (offered[i] != current[i])
            return current[i] < offered[i];
    }
    return false;
}

bool isUpdateFor(const AppRelease &release, const RunningVersion &running)
{
    return isNewer(release, running) && release.version != running.version;
}

} // namespace tolm
