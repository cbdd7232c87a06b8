/*
 * Collects one project's title, tracked time, colour, source and a list of labelled figures. Money
 * is formatted with the given MoneyStyle, and an en dash stands for a missing value.
 */
#include "projects/ProjectSummary.h"

#include "model/Formatting.h"

#include <QLocale>

namespace tolm {

ProjectSummary ProjectSummary::of(const FCPProject &project, const MoneyStyle &money)
{
    const QString none = QStringLiteral("–");
    ProjectSummary summary;
    summary.title = project.name();
    summary.subtitle = durationShortText(project.totalDuration());
    summary.color = colorFromHex(project.color());
    summary.source = project.appSource();
    const std::optional<double> earned = project.earnings();
    // There are always five figures in this order, and a sixth for payment is appended only for
    // paid projects.
    summary.figures = {
        {tr("Odpracovaný čas"), durationShortText(project.totalDuration())},
        {tr("Odmena"), earned ? money.format(*earned) : none},
        {tr("Sessions"), QString::number(project.sessions().size())},
        {tr("Hodinová sadzba"), project.hourlyRate() ? money.format(*project.hourlyRate(), 2) + tr(" / h") : none},
        {tr("Zákazka"), project.eventName() && !project.eventName()->isEmpty() ? *project.eventName()
                                                                                   : tr("Bez skupiny")},
    };
    if (project.isPaid())
        summary.figures.append(
            {tr("Uhradené"), project.paidAt() ? QLocale().toString(project.paidAt()->toLocalTime().date(),
                                                                      QLocale::ShortFormat)
                                                 : tr("áno")});
    return summary;
}

} // namespace tolm
