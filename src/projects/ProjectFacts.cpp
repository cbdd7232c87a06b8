/*
 * Reads a project's creation time and session totals in one pass, and caches the result per
 * project address so a listing reads each project's sessions once until the cache is cleared.
 */
#include "projects/ProjectFacts.h"

#include "model/WorkSession.h"

namespace tolm {

ProjectFacts readProjectFacts(const FCPProject &project)
{
    ProjectFacts facts;
    facts.createdAt = project.createdAt().toMSecsSinceEpoch();
    for (const SessionPtr &session : project.sessions()) {
        facts.totalDuration += session->activeDuration();
        facts.lastSessionStart = std::max(facts.lastSessionStart, session->startedAt().toMSecsSinceEpoch());
        ++facts.sessionCount;
    }
    return facts;
}

const ProjectFacts &ProjectFactsCache::of(const FCPProject &project)
{
    const auto it = m_facts.find(&project);
    if (it != m_facts.end())
        return it->second;
    // Entry references stay valid across later inserts.
    return m_facts.emplace(&project, readProjectFacts(project)).first->second;
}

} // namespace tolm
