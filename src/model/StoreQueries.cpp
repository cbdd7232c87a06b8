/*
 * Each function returns a fresh Query by value, so a caller can still chain more conditions, sorts
 * or a limit before fetching. Date ranges are half-open, at or after `from` and before `to`, so
 * back-to-back ranges such as one day and the next never share a row.
 */
#include "model/StoreQueries.h"

namespace tolm::queries {

Query<WorkSession> sessionsStartedBetween(const QDateTime &from, const QDateTime &to)
{
    // A session starting exactly at `to` falls in the next range, not this one.
    return Query<WorkSession>()
        .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, from)
        .where(WorkSession::Column::startedAt, Compare::Less, to)
        .orderBy(WorkSession::Column::startedAt);
}

Query<WorkSession> sessionsOf(const ProjectPtr &project)
{
    // With a null project, whereParent matches the sessions that have no owner.
    return Query<WorkSession>().whereParent(project).orderBy(WorkSession::Column::startedAt);
}

Query<WorkSession> runningSessions()
{
    // This is the same condition as the partial index WorkSession_running.
    return Query<WorkSession>().whereNull(WorkSession::Column::endedAt).orderBy(WorkSession::Column::startedAt);
}

Query<FCPProject> projectsNamed(const QString &name, const QString &appSource, bool includeArchived)
{
    // The texts are bound as given. QueryValue converts the texts of name columns to NFC when it
    // binds them.
    auto query = Query<FCPProject>()
                     .where(FCPProject::Column::name, Compare::Equal, name)
                     .where(FCPProject::Column::appSource, Compare::Equal, appSource);
    // `query` is a local, so this where() adds to it in place. Without this condition, archived
    // and active projects of that name both match.
    if (!includeArchived)
        query.where(FCPProject::Column::isArchived, Compare::Equal, false);
    return query;
}

Query<FCPProject> projectsByName() { return Query<FCPProject>().orderBy(FCPProject::Column::name); }

Query<FCPProject> projectsWithId(const QUuid &id)
{
    return Query<FCPProject>().where(FCPProject::Column::id, Compare::Equal, id);
}

Query<Client> clientsByName() { return Query<Client>().orderBy(Client::Column::name); }

Query<Client> clientsWithId(const QUuid &id) { return Query<Client>().where(Client::Column::id, Compare::Equal, id); }

Query<Invoice> documentsOfType(InvoiceType type)
{
    return Query<Invoice>()
        .where(Invoice::Column::typeRaw, Compare::Equal, rawValue(type))
        .orderBy(Invoice::Column::issueDate, SortOrder::Descending);
}

Query<Invoice> documentsIssuedBetween(const QDateTime &from, const QDateTime &to)
{
    return Query<Invoice>()
        .where(Invoice::Column::issueDate, Compare::GreaterOrEqual, from)
        .where(Invoice::Column::issueDate, Compare::Less, to)
        .orderBy(Invoice::Column::issueDate);
}

Query<Invoice> documentsWithId(const QUuid &id)
{
    return Query<Invoice>().where(Invoice::Column::id, Compare::Equal, id);
}

Query<Invoice> recurringTemplates()
{
    // There is no sort key, so the templates come in the order they were first stored.
    return Query<Invoice>().where(Invoice::Column::isRecurringTemplate, Compare::Equal, true);
}

} // namespace tolm::queries
