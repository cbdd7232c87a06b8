/*
 * Groups projects by job name and orders the groups for the selection list. groupedProjects
 * collects the names in the order it first meets them, sorts them with sortJobNames and then
 * builds one group per name in that order. projectsInGroupOrder flattens the groups back into one
 * list.
 */
#include "reports/ReportGroups.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

namespace tolm {

namespace {

QCollator userCollator()
{
    // The C locale of a bare environment would order by code points ("Beta" before "alfa").
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    // Case-sensitive, so names that differ only in case never compare equal and stay apart as
    // groups.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

} // namespace

void sortJobNames(QStringList &names)
{
    const QCollator collator = userCollator();
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        // The empty name sorts after every named one, and two empty names compare equal. So it
        // lands last, and stable_sort keeps equal names in their input order.
        if (a.isEmpty() || b.isEmpty())
            return !a.isEmpty() && b.isEmpty();
        return collator.compare(a, b) < 0;
    });
}

QList<ReportGroup> groupedProjects(const QList<ProjectPtr> &projects)
{
    QStringList names;
    QHash<QString, QList<ProjectPtr>> byName;
    for (const ProjectPtr &project : projects) {
        // An absent job name becomes the empty one, so both share one group.
        const QString name = project->eventName().value_or(QString());
        auto found = byName.find(name);
        if (found == byName.end()) {
            names.append(name);
            found = byName.insert(name, {});
        }
        found->append(project);
    }
    sortJobNames(names);
    QList<ReportGroup> groups;
    groups.reserve(names.size());
    for (const QString &name : names)
        groups.append({name, byName.value(name)});
    return groups;
}

QList<ProjectPtr> projectsInGroupOrder(const QList<ReportGroup> &groups)
{
    QList<ProjectPtr> projects;
    for (const ReportGroup &group : groups)
        projects += group.projects;
    return projects;
}

bool hasGroups(const QList<ReportGroup> &groups)
{
    // A single unnamed group means that no project has a job.
    return groups.size() >= 2 || (groups.size() == 1 && !groups.first().name.isEmpty());
}

bool hasGroups(const QList<ProjectPtr> &projects)
{
    return std::any_of(projects.cbegin(), projects.cend(),
                       [](const ProjectPtr &project) { return !project->eventName().value_or(QString()).isEmpty(); });
}

} // namespace tolm
