#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>
#include <unordered_map>

namespace tolm {

class FCPProject;

// What the list needs to know of a project's sessions, read in one pass over them.
struct ProjectFacts {
    static constexpr qint64 kDistantPast = std::numeric_limits<qint64>::min();

    qint64 createdAt = 0;                // milliseconds since the epoch
    qint64 lastSessionStart = kDistantPast; // the latest session start; the distant past without sessions
    double totalDuration = 0;            // seconds, the sum of the sessions' stored active time
    int sessionCount = 0;

    // The last activity: the latest session start, or the creation time without sessions.
    qint64 activity() const { return sessionCount > 0 ? lastSessionStart : createdAt; }
};

ProjectFacts readProjectFacts(const FCPProject &project);

// The facts of the projects of one listing, each read once. Valid while the projects it was asked
// about are alive and unchanged; clear it when the store changes.
class ProjectFactsCache {
public:
    const ProjectFacts &of(const FCPProject &project);
    void clear() { m_facts.clear(); }

private:
    std::unordered_map<const FCPProject *, ProjectFacts> m_facts;
};

} // namespace tolm
