#pragma once

// The queries that screens and the engine make most, ready-made.

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/StoreQuery.h"
#include "model/WorkSession.h"

namespace tolm::queries {

// Sessions that started at or after `from` and before `to`, earliest first.
Query<WorkSession> sessionsStartedBetween(const QDateTime &from, const QDateTime &to);
// The sessions of a project, earliest first.
Query<WorkSession> sessionsOf(const ProjectPtr &project);
// Sessions still running (no end).
Query<WorkSession> runningSessions();

// Projects of that name detected in that application (both compared in NFC); archived projects
// only when asked for.
Query<FCPProject> projectsNamed(const QString &name, const QString &appSource, bool includeArchived = false);
// Every project, by name.
Query<FCPProject> projectsByName();
// The projects whose id is `id` (normally one).
Query<FCPProject> projectsWithId(const QUuid &id);

// Every client, by name.
Query<Client> clientsByName();
Query<Client> clientsWithId(const QUuid &id);

// Documents of one type, newest issue date first.
Query<Invoice> documentsOfType(InvoiceType type);
// Documents issued at or after `from` and before `to`, earliest first.
Query<Invoice> documentsIssuedBetween(const QDateTime &from, const QDateTime &to);
Query<Invoice> documentsWithId(const QUuid &id);
// Templates of the recurring-document run.
Query<Invoice> recurringTemplates();

} // namespace tolm::queries
