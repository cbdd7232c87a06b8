#pragma once

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/InvoiceLineItem.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

// Which tracked time of a project is billed already. An invoice or a proforma that lists a project
// (its linked projects) bills the project's sessions that had ended when it was made; its hours were
// counted then. An invoice made from a quote counted them when the quote was made. A project's own
// payment mark settles its sessions started at or before the moment of payment (all of them without
// a moment), except when the mark was set by recording the payment of one of those documents: that
// payment settles what the document billed and nothing after it.
// Quotes and credit notes bill nothing; a deleted document bills nothing any more, nor does an invoice
// that a credit note takes back whole (its payment still counts as the payment of a document).
class ProjectBilling {
public:
    ProjectBilling() = default;
    explicit ProjectBilling(const QList<InvoicePtr> &documents);

    bool isBilled(const FCPProject &project, const WorkSession &session) const;
    // True when the project has time that is not billed yet, or, never billed nor paid, no time at all.
    bool hasUnbilledTime(const FCPProject &project) const;
    // The number of the newest document that bills some of the project's time; empty when none does.
    QString latestDocumentNumber(const FCPProject &project) const;

private:
    struct Billed {
        QDateTime createdAt;
        QString number;
        std::optional<QDateTime> paidAt;
        bool reversed = false; // credited whole: bills nothing
    };
    QList<Billed> documentsOf(const FCPProject &project) const { return m_byProject.value(project.id()); }

    QHash<QUuid, QList<Billed>> m_byProject; // newest first
};

// A client's projects with time not yet billed, in the order of `projects`: a project belongs to the
// client when its group is one of the client's assigned groups (exact text), and it is listed while
// ProjectBilling finds unbilled time on it. A paid project without a payment moment is never listed.
QList<ProjectPtr> unpaidProjects(const Client &client, const QList<ProjectPtr> &projects,
                                 const ProjectBilling &billing = ProjectBilling());

// The tracked seconds a project bills: the active time of its sessions that are not billed yet.
double billableSeconds(const FCPProject &project, const ProjectBilling &billing = ProjectBilling());

// Those seconds as hours rounded to hundredths (halves away from zero), at least 0.01 for any
// tracked time and 0 without any.
double billableHours(const FCPProject &project, const ProjectBilling &billing = ProjectBilling());

// The line that bills a project: its name, its billable hours in "hod." (translated), at its hourly
// rate (0 without one), with a fresh id and the document's VAT rate.
InvoiceLineItem projectLineItem(const FCPProject &project, const ProjectBilling &billing = ProjectBilling());

// The caption under a project's name in the checklist: its whole tracked time ("1h 30m") and, when it
// has an hourly rate, " · " and its whole earnings, the symbol directly before the amount ("€150.00");
// when a document bills part of its time, " · " and "časť na doklade F2025001" (translated).
QString projectRowCaption(const FCPProject &project, const QString &currencySymbol,
                          const ProjectBilling &billing = ProjectBilling());

// The unit of a new line and of project hours: "hod." in the interface language.
QString hoursUnit();

} // namespace tolm
