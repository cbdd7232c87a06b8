/*
 * Implements the tracking records (projects, their sessions and the sessions' idle periods) and
 * the ownership links between them. Each schema() builds a static TableSchema from its column
 * macro; sessions and idle periods also name their parent column and table. The create() functions
 * give a record a fresh id. For children, create() then links the record through relink, which
 * keeps the owner's child list and the child's weak back-link in step and pulls records into the
 * other side's context. Child lists load from the context on first read, so duration and earnings
 * sums can trigger those loads.
 */
#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/ModelContext.h"
#include "model/NormalizedText.h"
#include "model/WorkSession.h"

namespace tolm {

namespace {

// Linking a record to one in a context brings the other into that context too.
void linkContexts(Record &child, Record *parent)
{
    // A null parent means unlinking, so no context has to be shared.
    if (!parent)
        return;
    // Only the side without a context joins the other's, and a deleted record is never brought
    // back. When both sides or neither have a context, nothing happens.
    if (child.context() && !parent->context() && !parent->isDeleted())
        child.context()->insert(parent->shared_from_this());
    else if (parent->context() && !child.context() && !child.isDeleted())
        parent->context()->insert(child.shared_from_this());
}

} // namespace

// Gives `child` a new owner, moving it from the old owner's list to the new one's.
template <class Child, class Owner>
void Record::relink(Child &child, std::weak_ptr<Owner> &link, const std::shared_ptr<Owner> &owner,
                    store::ChildList<Child> Owner::*list)
{
    // The old owner may already be gone. lock() then gives null and there is no list to remove
    // from.
    const std::shared_ptr<Owner> previous = link.lock();
    // The same owner leaves everything as it is, without marking the child changed.
    if (previous == owner)
        return;
    // The child is removed from the old list before it is linked, so it never sits in two owners'
    // lists.
    if (previous)
        ((*previous).*list).remove(&child);
    link = owner;
    // shared_from_this needs the child to be held by a shared_ptr already; the create() functions
    // make it with make_shared before linking.
    if (owner)
        ((*owner).*list).add(std::static_pointer_cast<Child>(child.shared_from_this()));
    // The child is marked changed even when the new owner is null, since its link column changes.
    child.didChange();
    linkContexts(child, owner.get());
}

// ---- FCPProject

const store::TableSchema<FCPProject::Fields> &FCPProject::schema()
{
    // The static locals are built on the first call and returned by reference afterwards. Projects
    // have no parent column.
    static constexpr store::Column<Fields> columns[] = {TOLM_FCPPROJECT_COLUMNS(TOLM_COLUMN_DEF)};
    static const store::TableSchema<Fields> table{"FCPProject", columns, int(std::size(columns))};
    return table;
}

std::shared_ptr<FCPProject> FCPProject::create(const QString &name, const std::optional<QString> &eventName,
                                               const QString &color, const QString &appSource, const Clock &clock)
{
    // Takes the default hourly rate from the shared settings and the time from the clock. The
    // other overload takes both as arguments.
    return create(name, eventName, color, appSource, AppSettings::shared().defaultHourlyRate(), clock.now());
}

std::shared_ptr<FCPProject> FCPProject::create(const QString &name, const std::optional<QString> &eventName,
                                               const QString &color, const QString &appSource, double defaultHourlyRate,
                                               const QDateTime &now)
{
    auto project = std::make_shared<FCPProject>(Key());
    project->m.id = QUuid::createUuid();
    // Names are kept in NFC, which matches how projectsNamed compares them.
    project->m.name = toNfc(name);
    project->m.eventName = toNfc(eventName);
    project->m.color = color;
    project->m.appSource = toNfc(appSource);
    project->m.createdAt = now;
    // A default rate of 0 or below leaves hourlyRate absent, so earnings() returns nothing for the
    // project.
    if (defaultHourlyRate > 0)
        project->m.hourlyRate = defaultHourlyRate;
    return project;
}

void FCPProject::setName(const QString &value) { assign(m.name, toNfc(value)); }

void FCPProject::setEventName(const std::optional<QString> &value) { assign(m.eventName, toNfc(value)); }

void FCPProject::setAppSource(const QString &value) { assign(m.appSource, toNfc(value)); }

void FCPProject::setAutoDetectedName(const std::optional<QString> &value) { assign(m.autoDetectedName, toNfc(value)); }

const store::ChildList<WorkSession> &FCPProject::sessionList() const
{
    // Without a context the list stays as it is in memory and is never loaded.
    if (!m_sessions.isLoaded() && context())
        context()->loadSessions(*this);
    return m_sessions;
}

QList<SessionPtr> FCPProject::sessions() const { return sessionList().items(); }

ProjectPtr WorkSession::project() const { return m_project.lock(); }

SessionPtr IdlePeriod::session() const { return m_session.lock(); }

double FCPProject::totalDuration() const
{
    double total = 0;
    // activeDuration already leaves out idle time, so nothing is subtracted here.
    for (const SessionPtr &session : sessionList().items())
        total += session->activeDuration();
    return total;
}

std::optional<double> FCPProject::earnings() const
{
    const double total = totalDuration();
    // !(total > 0) also rejects NaN. For example, a rate of 60 and 5400 seconds give 90.0, and
    // this amount is left unrounded.
    if (!m.hourlyRate || !(total > 0))
        return std::nullopt;
    return *m.hourlyRate * (total / 3600.0);
}

// ---- WorkSession

const store::TableSchema<WorkSession::Fields> &WorkSession::schema()
{
    static constexpr store::Column<Fields> columns[] = {TOLM_WORKSESSION_COLUMNS(TOLM_COLUMN_DEF)};
    static const store::TableSchema<Fields> table{"WorkSession", columns, int(std::size(columns)), "project",
                                                  "FCPProject"};
    return table;
}

SessionPtr WorkSession::create(const ProjectPtr &project, const QDateTime &startedAt)
{
    auto session = std::make_shared<WorkSession>(Key());
    session->m.id = QUuid::createUuid();
    session->m.startedAt = startedAt;
    // setProject puts the new session into the project's list at once. previous is null, so
    // nothing is removed.
    session->setProject(project);
    return session;
}

void WorkSession::setProject(const ProjectPtr &project) { relink(*this, m_project, project, &FCPProject::m_sessions); }

const store::ChildList<IdlePeriod> &WorkSession::idleList() const
{
    if (!m_idlePeriods.isLoaded() && context())
        context()->loadIdlePeriods(*this);
    return m_idlePeriods;
}

QList<IdlePeriodPtr> WorkSession::idlePeriods() const { return idleList().items(); }

double WorkSession::totalIdle() const
{
    double total = 0;
    // Adds up each period's stored duration, not endedAt minus startedAt.
    for (const IdlePeriodPtr &period : idleList().items())
        total += period->duration();
    return total;
}

// ---- IdlePeriod

const store::TableSchema<IdlePeriod::Fields> &IdlePeriod::schema()
{
    static constexpr store::Column<Fields> columns[] = {TOLM_IDLEPERIOD_COLUMNS(TOLM_COLUMN_DEF)};
    static const store::TableSchema<Fields> table{"IdlePeriod", columns, int(std::size(columns)), "session",
                                                  "WorkSession"};
    return table;
}

IdlePeriodPtr IdlePeriod::create(const SessionPtr &session, const QDateTime &startedAt, const QDateTime &endedAt,
                                 double duration)
{
    auto period = std::make_shared<IdlePeriod>(Key());
    period->m.id = QUuid::createUuid();
    period->m.startedAt = startedAt;
    period->m.endedAt = endedAt;
    // The duration is stored as given, not computed from the start and end.
    period->m.duration = duration;
    period->setSession(session);
    return period;
}

void IdlePeriod::setSession(const SessionPtr &session)
{
    relink(*this, m_session, session, &WorkSession::m_idlePeriods);
}

} // namespace tolm
