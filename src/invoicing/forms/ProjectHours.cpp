#include "invoicing/forms/ProjectHours.h"

#include "invoicing/forms/FormAmounts.h"
#include "model/Formatting.h"
#include "model/WorkSession.h"

#include <QCoreApplication>

#include <cmath>

namespace tolm {

QList<ProjectPtr> unpaidProjects(const Client &client, const QList<ProjectPtr> &projects)
{
    const QStringList groups = client.assignedGroupNames();
    QList<ProjectPtr> result;
    for (const ProjectPtr &project : projects) {
        if (!project || !project->eventName() || !groups.contains(*project->eventName()))
            continue;
        if (!project->isPaid()) {
            result.append(project);
            continue;
        }
        if (!project->paidAt())
            continue;
        const QDateTime paidAt = *project->paidAt();
        const auto sessions = project->sessions();
        if (std::any_of(sessions.cbegin(), sessions.cend(),
                        [&paidAt](const SessionPtr &session) { return session->startedAt() > paidAt; }))
            result.append(project);
    }
    return result;
}

double billableSeconds(const FCPProject &project)
{
    if (!project.paidAt())
        return project.totalDuration();
    const QDateTime paidAt = *project.paidAt();
    double seconds = 0;
    for (const SessionPtr &session : project.sessions()) {
        if (session->startedAt() > paidAt)
            seconds += session->activeDuration();
    }
    return seconds;
}

double billableHours(const FCPProject &project)
{
    const double seconds = billableSeconds(project);
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    // Hundredths of an hour are seconds / 36, which keeps exact halves exact (7290 s is 202.5).
    const double hours = std::round(seconds / 36.0) / 100.0;
    return std::max(hours, 0.01);
}

InvoiceLineItem projectLineItem(const FCPProject &project)
{
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = project.name();
    line.quantity = billableHours(project);
    line.unit = hoursUnit();
    line.unitPrice = project.hourlyRate().value_or(0.0);
    return line;
}

QString projectRowCaption(const FCPProject &project, const QString &currencySymbol)
{
    QString caption = durationShortText(project.totalDuration());
    if (project.hourlyRate())
        caption += QStringLiteral(" · ") + formAmountText(currencySymbol, project.earnings().value_or(0.0));
    return caption;
}

QString hoursUnit()
{
    return QCoreApplication::translate("tolm::LineItems", "hod.", "unit of hours of a document line");
}

} // namespace tolm
