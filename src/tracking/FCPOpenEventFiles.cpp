#include "tracking/FCPOpenEventFiles.h"

#include "platform/OpenFileSource.h"
#include "model/NormalizedText.h"
#include "tracking/TextRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tolm {

using namespace Qt::StringLiterals;

namespace {

constexpr double kRecentSeconds = 7200;
constexpr double kOpenFilesTimeoutSeconds = 2.0;

// Folders in the library layout that are no projects.
bool isIgnoredProjectName(const QString &name)
{
    static const QSet<QString> names{
        u"colors"_s,          u"media import"_s,        u"save"_s,            u"import xml"_s,
        u"open library"_s,    u"validating files"_s,    u"relink original files"_s, u"export timeline"_s,
        u"share"_s,           u"transcode"_s,           u"background tasks"_s, u"keyword collections"_s,
        u"smart collections"_s, u"titles"_s,            u"generators"_s,      u"themes"_s,
        u"untitled project"_s, u"untitled"_s,           u"new project"_s};
    const QString lower = text::lowered(name);
    return names.contains(lower) || lower.contains("xpcservice"_L1) || lower.contains("mfilmlook"_L1);
}

QString folderName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return path.mid(slash + 1);
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QString() : path.left(slash);
}

// The candidate of `list` with the greatest time among those `accept` lets through; the first of equals.
template<typename Accept>
const FCPEventFileCandidate *newest(const QList<FCPEventFileCandidate> &list, Accept accept)
{
    const FCPEventFileCandidate *best = nullptr;
    for (const FCPEventFileCandidate &candidate : list) {
        if (accept(candidate) && (!best || candidate.modTime > best->modTime))
            best = &candidate;
    }
    return best;
}

} // namespace

FCPEventFileCandidates fcpEventFileCandidates(const QStringList &openPaths)
{
    static const QString writeAheadEnding = u'/' + QLatin1StringView(kFCPWriteAheadFileName);
    static const QString databaseEnding = u'/' + QLatin1StringView(kFCPEventFileName);

    FCPEventFileCandidates candidates;
    for (const QString &path : openPaths) {
        const QString normalised = toNfc(path);
        const bool writeAhead = normalised.endsWith(writeAheadEnding);
        if (!writeAhead && !normalised.endsWith(databaseEnding))
            continue;
        const QString project = parentOf(path);
        const QString library = parentOf(parentOf(project));
        if (!isFCPLibraryName(folderName(library)))
            continue;
        const QString name = toNfc(folderName(project));
        if (name.isEmpty() || isIgnoredProjectName(name))
            continue;
        FCPEventFileCandidate candidate{name, toNfc(fcpLibraryName(library)), modificationSeconds(path)};
        (writeAhead ? candidates.writeAhead : candidates.databases).append(candidate);
    }
    return candidates;
}

std::optional<FCPDetection> chooseFCPEventFile(const FCPEventFileCandidates &candidates, double nowSeconds)
{
    const double cutoff = nowSeconds - kRecentSeconds;
    const auto any = [](const FCPEventFileCandidate &) { return true; };

    const FCPEventFileCandidate *chosen =
        newest(candidates.writeAhead, [&](const FCPEventFileCandidate &c) { return c.modTime >= cutoff; });
    if (!chosen) {
        const FCPEventFileCandidate *newestWriteAhead = newest(candidates.writeAhead, any);
        const double writeAheadTime = newestWriteAhead ? newestWriteAhead->modTime : 0;
        chosen = newest(candidates.databases, [&](const FCPEventFileCandidate &c) {
            return c.modTime >= cutoff && c.modTime >= writeAheadTime;
        });
    }
    if (!chosen)
        chosen = newest(candidates.writeAhead, any);
    if (!chosen)
        chosen = newest(candidates.databases, any);
    if (!chosen)
        return std::nullopt;
    return FCPDetection{chosen->name, chosen->libraryName.isEmpty() ? std::nullopt
                                                                    : std::optional<QString>(chosen->libraryName)};
}

QString describeFCPEventFiles(const FCPEventFileCandidates &candidates, double nowSeconds)
{
    const double cutoff = nowSeconds - kRecentSeconds;
    QList<FCPEventFileCandidate> all = candidates.writeAhead + candidates.databases;
    std::stable_sort(all.begin(), all.end(),
                     [](const FCPEventFileCandidate &a, const FCPEventFileCandidate &b) { return a.modTime > b.modTime; });

    QStringList parts{QString::number(candidates.databases.size()) + "db "_L1 +
                      QString::number(candidates.writeAhead.size()) + "wal"_L1};
    for (const FCPEventFileCandidate &candidate : all) {
        QString age;
        if (candidate.modTime == 0) {
            age = u"FAIL"_s;
        } else {
            const double seconds = nowSeconds - candidate.modTime;
            age = seconds < 60 ? QString::number(qint64(seconds)) + u's' : QString::number(qint64(seconds / 60)) + u'm';
        }
        const QString mark = candidate.modTime > cutoff ? u"✓"_s : u"✗"_s;
        parts.append(candidate.name + u'[' + age + mark + u']');
    }
    return parts.join(" | "_L1);
}

FCPOpenFileDetection detectViaOpenFiles(qint64 pid, const OpenFileSource &openFiles, double nowSeconds)
{
    const std::optional<QStringList> paths = openFiles.openFiles(pid, kOpenFilesTimeoutSeconds);
    if (!paths)
        return {};
    const FCPEventFileCandidates candidates = fcpEventFileCandidates(*paths);
    return {chooseFCPEventFile(candidates, nowSeconds), describeFCPEventFiles(candidates, nowSeconds)};
}

} // namespace tolm
