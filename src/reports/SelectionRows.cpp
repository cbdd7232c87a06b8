/*
 * Turns a period's activity, together with the user's selection, fold state and currency settings,
 * into the flat list of rows the selection list draws. Activity entries are indexed by project
 * pointer, so the groups, which list projects as pointers, can reach each project's seconds,
 * session count and rate. One lambda builds every project row, for the grouped, flat and inactive
 * parts alike. Job headers add up their projects' figures as those rows show them. When some
 * projects had no activity, a toggle row follows everything else.
 */
#include "reports/SelectionRows.h"

#include "model/DocumentTotals.h"
#include "model/Formatting.h"
#include "model/TimeFee.h"
#include "reports/ReportSelection.h"

#include <QHash>

namespace tolm {

namespace {

struct Figures {
    double seconds = 0;
    std::optional<qint64> feeCents; // the project's fee for its time in the period; absent without a rate
};

Figures figuresOf(const PeriodActivity::Project &entry)
{
    // Without an hourly rate the fee stays absent, so the row shows no money at all rather than a
    // zero amount.
    Figures figures{entry.seconds, std::nullopt};
    if (const std::optional<double> &rate = entry.project->hourlyRate())
        figures.feeCents = timeFeeCents(entry.seconds, *rate);
    return figures;
}

} // namespace

QList<SelectionRow> SelectionRows::build(const Input &input)
{
    QList<SelectionRow> rows;
    const PeriodActivity &activity = *input.activity;
    QHash<const FCPProject *, const PeriodActivity::Project *> entries;
    entries.reserve(activity.projects().size());
    for (const PeriodActivity::Project &entry : activity.projects())
        entries.insert(entry.project.get(), &entry);

    const auto money = [&input](qint64 cents) {
        return formatMoneyAmount(input.currencySymbol, DocumentTotals::amount(cents), input.position);
    };
    const auto projectRow = [&](const PeriodActivity::Project &entry, bool indent, bool dimmed) {
        const FCPProject &project = *entry.project;
        const Figures figures = figuresOf(entry);
        SelectionRow row;
        row.kind = SelectionRow::Kind::Project;
        row.title = project.name();
        row.detail = QCoreApplication::translate("keys", "%n sessions", nullptr, entry.sessionCount);
        row.timeText = durationShortText(figures.seconds);
        if (figures.feeCents)
            row.moneyText = money(*figures.feeCents);
        row.mark = input.selectedIDs.contains(project.id()) ? SelectionMark::Selected : SelectionMark::None;
        row.projectId = project.id();
        row.colour = colorFromHex(project.color());
        row.appSource = project.appSource();
        row.indent = indent;
        row.dimmed = dimmed;
        // Rows under a job start their divider further right (60 against 44), so the line sits
        // under the indented content.
        row.dividerInset = indent ? kIndentedDividerInset : kDividerInset;
        rows.append(row);
    };

    const QList<ReportGroup> groups = activeGroups(activity);
    QList<ProjectPtr> all;
    all.reserve(activity.projects().size());
    for (const PeriodActivity::Project &entry : activity.projects())
        all.append(entry.project);
    if (hasGroups(all)) {
        for (const ReportGroup &group : groups) {
            SelectionRow header;
            header.kind = SelectionRow::Kind::Job;
            header.jobName = group.name;
            // An empty stored name is still kept in jobName, which keys the fold state, while only
            // the title shows the fallback text.
            header.title = group.name.isEmpty() ? tr("Ostatné") : group.name;
            header.detail = tr("(%1)").arg(group.projects.size());
            // The job's fees are the sum of its projects' fees, as their rows show them.
            double seconds = 0;
            qint64 feeCents = 0;
            qsizetype selected = 0;
            for (const ProjectPtr &project : group.projects) {
                const Figures figures = figuresOf(*entries.value(project.get()));
                seconds += figures.seconds;
                // A project without a rate adds nothing here. A job whose projects all lack a rate
                // sums to zero and gets no money text.
                feeCents += figures.feeCents.value_or(0);
                selected += input.selectedIDs.contains(project->id()) ? 1 : 0;
            }
            header.timeText = durationShortText(seconds);
            if (feeCents > 0)
                header.moneyText = money(feeCents);
            // For a job of three projects: all three selected gives Selected, one or two give
            // Partly, and none gives None.
            header.mark = selected == group.projects.size() ? SelectionMark::Selected
                          : selected > 0                    ? SelectionMark::Partly
                                                            : SelectionMark::None;
            // A job missing from expandedGroups counts as unfolded. When a job is folded, only its
            // header row is listed.
            header.expanded = input.expandedGroups.value(group.name, true);
            rows.append(header);
            if (!header.expanded)
                continue;
            for (const ProjectPtr &project : group.projects)
                projectRow(*entries.value(project.get()), true, false);
        }
    } else {
        // No headers here: the projects follow one another unindented, in the groups' order.
        for (const ReportGroup &group : groups) {
            for (const ProjectPtr &project : group.projects)
                projectRow(*entries.value(project.get()), false, false);
        }
    }

    const QList<ProjectPtr> inactive = inactiveProjects(activity);
    if (!inactive.isEmpty()) {
        SelectionRow toggle;
        toggle.kind = SelectionRow::Kind::InactiveToggle;
        // The toggle's text carries the count of inactive projects. Those projects are listed
        // dimmed and unindented, and only while showInactive is set.
        toggle.title = tr("Bez aktivity v období (%1)").arg(inactive.size());
        toggle.expanded = input.showInactive;
        rows.append(toggle);
        if (input.showInactive) {
            for (const ProjectPtr &project : inactive)
                projectRow(*entries.value(project.get()), false, true);
        }
    }
    return rows;
}

} // namespace tolm
