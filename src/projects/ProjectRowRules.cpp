/*
 * Turns the project model into display-ready values for the list: row data for each project and
 * header data for each group. Money is written with the currency symbol and position from the
 * settings. projectRowData and groupHeaderData work out every string, colour and flag in advance,
 * so the painter only draws them.
 */
#include "projects/ProjectRowRules.h"

#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "projects/ProjectFacts.h"
#include "projects/ProjectGrouping.h"
#include "model/SourceBadgeRules.h"

#include <QCoreApplication>

namespace tolm {

MoneyStyle MoneyStyle::of(const AppSettings &settings)
{
    return {settings.currencySymbol(), settings.currencySymbolPosition()};
}

QString MoneyStyle::format(double amount, int decimals) const
{
    return formatMoney(symbol, decimals, amount, position);
}

bool isProjectActive(const FCPProject &project, const std::optional<QUuid> &currentProjectId)
{
    // With no current id, no row is active.
    return currentProjectId && *currentProjectId == project.id();
}

QColor projectDotColor(const FCPProject &project, const std::optional<QColor> &groupColor)
{
    // A given group colour takes precedence over the project's own colour for every project in
    // that group.
    return groupColor ? *groupColor : colorFromHex(project.color());
}

QString projectRowSubtitle(int sessionCount, const std::optional<double> &earnings, const MoneyStyle &money)
{
    // The "keys" context is used with a %n plural form, so the count picks the translated singular
    // or plural.
    QString text = QCoreApplication::translate("keys", "%n sessions", nullptr, sessionCount);
    if (earnings)
        text += QStringLiteral(" · ") + money.format(*earnings);
    return text;
}

QString projectRowSubtitle(const FCPProject &project, const MoneyStyle &money)
{
    return projectRowSubtitle(int(project.sessions().size()), project.earnings(), money);
}

ProjectRowData projectRowData(const FCPProject &project, const ProjectFacts &facts,
                              const std::optional<QColor> &groupColor, const std::optional<QUuid> &currentProjectId,
                              const MoneyStyle &money)
{
    ProjectRowData row;
    row.name = project.name();
    // The session count comes from facts, not from the project's own session list as in the
    // project-only overload.
    row.subtitle = projectRowSubtitle(facts.sessionCount, project.earnings(), money);
    row.dot = projectDotColor(project, groupColor);
    row.live = isProjectActive(project, currentProjectId);
    row.appBadge = project.appSource();
    row.webBadge = webBadgeCode(project);
    row.hidden = project.isHidden();
    row.ignored = project.isIgnored();
    row.paid = project.isPaid();
    row.duration = durationShortText(facts.totalDuration);
    return row;
}

GroupHeaderData groupHeaderData(const EventGroup &group, int position, const std::optional<QColor> &color,
                                bool pinned, double totalSeconds, const MoneyStyle &money)
{
    GroupHeaderData header;
    header.name = group.event;
    header.color = color;
    header.pinned = pinned;
    header.badges = groupSourceCodes(group.projects);
    header.total = durationShortText(totalSeconds);
    // The money line is left unset when the group's projects yield no earnings.
    if (const std::optional<double> earned = projectsEarnings(group.projects))
        header.money = money.format(*earned);
    header.hasProjects = !group.projects.isEmpty();
    // Matches the header height rule: position 0 gets no separator.
    header.separatorAbove = position > 0;
    return header;
}

} // namespace tolm
