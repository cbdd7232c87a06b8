#pragma once

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/InvoiceLineItem.h"

#include <QList>
#include <QString>

namespace tolm {

// A client's projects with time not yet billed, in the order of `projects`: a project belongs to the
// client when its group is one of the client's assigned groups (exact text), and it counts as unbilled
// while it is not marked paid, or is marked paid at a known moment and has a session that started
// after it. A paid project without a payment moment never counts.
QList<ProjectPtr> unpaidProjects(const Client &client, const QList<ProjectPtr> &projects);

// The tracked seconds a project bills: all its active time, or only that of the sessions started
// after its payment moment when it has one.
double billableSeconds(const FCPProject &project);

// Those seconds as hours rounded to hundredths (halves away from zero), at least 0.01 for any
// tracked time and 0 without any.
double billableHours(const FCPProject &project);

// The line that bills a project: its name, its billable hours in "hod." (translated), at its hourly
// rate (0 without one), with a fresh id and the document's VAT rate.
InvoiceLineItem projectLineItem(const FCPProject &project);

// The caption under a project's name in the checklist: its whole tracked time ("1h 30m") and, when it
// has an hourly rate, " · " and its whole earnings, the symbol directly before the amount ("€150.00").
QString projectRowCaption(const FCPProject &project, const QString &currencySymbol);

// The unit of a new line and of project hours: "hod." in the interface language.
QString hoursUnit();

} // namespace tolm
