/*
 * Turns the store's projects into the list's ordered groups, and offers the searches and sums the
 * list draws from them. groupedProjects filters projects with isProjectListed, buckets them by
 * groupKey, orders the group names through orderedGroupNames and sorts each group's projects with
 * sortProjects, all reading session facts through one ProjectFactsCache. The search functions then
 * narrow an existing grouping without regrouping it, and namedGroups and standaloneProjects split
 * it apart again.
 */
#include "projects/ProjectGrouping.h"

#include "model/BlankTrimming.h"
#include "model/PlainTextOrder.h"
#include "model/WorkSession.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <limits>

namespace tolm {

GroupingOptions GroupingOptions::from(const ProjectListSettings &settings)
{
    GroupingOptions options;
    options.showHidden = settings.showHidden();
    options.showPaid = settings.showPaid();
    options.sortOrder = settings.projectSortOrder();
    options.groupSortAuto = settings.groupSortAuto();
    options.groupOrder = settings.groupOrder();
    options.pinnedGroups = settings.pinnedGroups();
    options.customGroups = settings.customGroups();
    return options;
}

bool isProjectListed(const FCPProject &project, bool showHidden, bool showPaid)
{
    // The checks run in this order, so an archived project is never listed and a hidden or ignored
    // project ignores showPaid: a project both hidden and paid is listed whenever showHidden is
    // on.
    if (project.isArchived())
        return false;
    if (project.isIgnored() || project.isHidden())
        return showHidden;
    return showPaid || !project.isPaid();
}

// A project whose group name is the empty string lands in the same bucket as one without a group.
QString groupKey(const FCPProject &project) { return project.eventName().value_or(QString()); }

namespace {

// Names of `names` in stored order without repeats, keeping only those in `set`.
QStringList presentOnce(const QStringList &names, const QSet<QString> &set)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (set.contains(name) && !seen.contains(name)) {
            seen.insert(name);
            result.append(name);
        }
    }
    return result;
}

QStringList orderedGroupNames(const QSet<QString> &nameSet, const QHash<QString, QList<ProjectPtr>> &byKey,
                              const GroupingOptions &options, ProjectFactsCache &facts)
{
    // Pinned groups keep pin order in automatic mode; pins naming no present group are dropped.
    const QStringList pinned = presentOnce(options.pinnedGroups, nameSet);
    if (options.groupSortAuto) {
        const QSet<QString> pinnedSet(pinned.cbegin(), pinned.cend());
        struct Keyed {
            QString name;
            qint64 activity;
            qsizetype position;
        };
        QList<Keyed> others;
        for (const QString &name : nameSet) {
            if (pinnedSet.contains(name))
                continue;
            // A group's activity is the latest session start among its listed projects that have
            // sessions; a group without any stays at the distant past and so sorts after every
            // group with sessions.
            qint64 activity = ProjectFacts::kDistantPast;
            for (const ProjectPtr &project : byKey.value(name)) {
                const ProjectFacts &f = facts.of(*project);
                if (f.sessionCount > 0)
                    activity = std::max(activity, f.lastSessionStart);
            }
            // Names absent from the manual order get the largest position, so they follow the
            // names it holds; e.g. two sessionless groups, one at order index 3 and one absent,
            // keep that order.
            const qsizetype at = options.groupOrder.indexOf(name);
            others.append({name, activity, at < 0 ? std::numeric_limits<qsizetype>::max() : at});
        }
        std::sort(others.begin(), others.end(), [](const Keyed &a, const Keyed &b) {
            if (a.activity != b.activity)
                return a.activity > b.activity;
            if (a.position != b.position)
                return a.position < b.position;
            return plainTextLess(a.name, b.name);
        });
        QStringList ordered = pinned;
        for (const Keyed &k : others)
            ordered.append(k.name);
        return ordered;
    }
    // Manual mode: the stored order without repeats, then the unordered names in plain text order,
    // then a stable split that puts pinned names first in their place in that list, not in pin
    // order; e.g. order [b, a] with pins [a] gives [a, b].
    QStringList base = presentOnce(options.groupOrder, nameSet);
    QStringList missing;
    for (const QString &name : nameSet) {
        if (!base.contains(name))
            missing.append(name);
    }
    sortPlainText(missing);
    base += missing;
    const QSet<QString> pinnedSet(pinned.cbegin(), pinned.cend());
    QStringList first, rest;
    for (const QString &name : base)
        (pinnedSet.contains(name) ? first : rest).append(name);
    return first + rest;
}

} // namespace

QList<EventGroup> groupedProjects(const QList<ProjectPtr> &allProjects, const GroupingOptions &options,
                                  ProjectFactsCache &facts)
{
    QHash<QString, QList<ProjectPtr>> byKey;
    for (const ProjectPtr &project : allProjects) {
        if (isProjectListed(*project, options.showHidden, options.showPaid))
            byKey[groupKey(*project)].append(project);
    }
    // Custom groups join the names even with no listed project, so a group created by hand shows
    // while empty.
    QSet<QString> nameSet = options.customGroups;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        nameSet.insert(it.key());
    // Projects without a group always come last, as their own group.
    nameSet.remove(QString());

    QList<EventGroup> groups;
    for (const QString &name : orderedGroupNames(nameSet, byKey, options, facts)) {
        const auto it = byKey.constFind(name);
        if (it != byKey.cend() && !it->isEmpty())
            groups.append({name, sortProjects(*it, options.sortOrder, facts)});
        else if (options.customGroups.contains(name))
            groups.append({name, {}});
    }
    if (const auto standalone = byKey.constFind(QString()); standalone != byKey.cend() && !standalone->isEmpty())
        groups.append({QString(), sortProjects(*standalone, options.sortOrder, facts)});
    return groups;
}

QList<ProjectPtr> sortProjects(const QList<ProjectPtr> &projects, ProjectSortOrder order, ProjectFactsCache &facts)
{
    QList<ProjectPtr> sorted = projects;
    switch (order) {
    case ProjectSortOrder::Name: {
        // Collation keys are built once per project, so the sort compares keys rather than
        // collating the names on every comparison.
        QCollator collator;
        QList<std::pair<QCollatorSortKey, ProjectPtr>> keyed;
        keyed.reserve(projects.size());
        for (const ProjectPtr &project : projects)
            keyed.append({collator.sortKey(project->name()), project});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            sorted[i] = keyed[i].second;
        break;
    }
    case ProjectSortOrder::Created:
        // Both date orders read through the cache, so each project's sessions are scanned at most
        // once per cache lifetime.
        std::stable_sort(sorted.begin(), sorted.end(), [&facts](const ProjectPtr &a, const ProjectPtr &b) {
            return facts.of(*a).createdAt > facts.of(*b).createdAt;
        });
        break;
    case ProjectSortOrder::LastActivity:
        std::stable_sort(sorted.begin(), sorted.end(), [&facts](const ProjectPtr &a, const ProjectPtr &b) {
            return facts.of(*a).activity() > facts.of(*b).activity();
        });
        break;
    }
    return sorted;
}

bool projectLastActivityCompare(const FCPProject &a, const FCPProject &b)
{
    // Unlike sortProjects, this reads both projects' sessions afresh on each comparison.
    return readProjectFacts(a).activity() > readProjectFacts(b).activity();
}

bool projectCreatedCompare(const FCPProject &a, const FCPProject &b) { return a.createdAt() > b.createdAt(); }

bool projectNameCompare(const FCPProject &a, const FCPProject &b)
{
    // A fresh collator per call, in the default locale.
    return QCollator().compare(a.name(), b.name()) < 0;
}

QList<EventGroup> namedGroups(const QList<EventGroup> &groups)
{
    QList<EventGroup> named;
    for (const EventGroup &group : groups) {
        if (!group.event.isEmpty())
            named.append(group);
    }
    return named;
}

QList<ProjectPtr> standaloneProjects(const QList<EventGroup> &groups)
{
    // The first group with the empty name; groupedProjects makes at most one.
    for (const EventGroup &group : groups) {
        if (group.event.isEmpty())
            return group.projects;
    }
    return {};
}

QList<ProjectPtr> allListedProjects(const QList<EventGroup> &groups)
{
    QList<ProjectPtr> all;
    for (const EventGroup &group : groups)
        all += group.projects;
    return all;
}

bool isSearching(const QString &searchText) { return !trimBlanks(searchText).isEmpty(); }

QList<ProjectPtr> filterProjects(const QList<ProjectPtr> &projects, const QString &searchText)
{
    if (!isSearching(searchText))
        return projects;
    // Only the case is folded: a query "  web" keeps its leading blanks and so matches only names
    // that contain them.
    const QString query = searchText.toLower();
    QList<ProjectPtr> kept;
    for (const ProjectPtr &project : projects) {
        if (project->name().toLower().contains(query))
            kept.append(project);
    }
    return kept;
}

QList<EventGroup> filterGroups(const QList<EventGroup> &groups, const QString &searchText)
{
    if (!isSearching(searchText))
        return groups;
    QList<EventGroup> kept;
    for (const EventGroup &group : groups) {
        QList<ProjectPtr> matching = filterProjects(group.projects, searchText);
        if (!matching.isEmpty())
            kept.append({group.event, std::move(matching)});
    }
    return kept;
}

std::optional<double> projectsEarnings(const QList<ProjectPtr> &projects)
{
    // The sum stays absent until a project has earnings; e.g. earnings 10, none and 5 give 15,
    // while all none give no value.
    std::optional<double> sum;
    for (const ProjectPtr &project : projects) {
        if (const std::optional<double> earned = project->earnings())
            sum = sum.value_or(0) + *earned;
    }
    return sum;
}

QStringList knownGroupNames(const QList<ProjectPtr> &allProjects, const QSet<QString> &customGroups)
{
    // A project with the empty group name adds it here, unlike in groupedProjects, where it joins
    // the standalone group.
    QSet<QString> names = customGroups;
    for (const ProjectPtr &project : allProjects) {
        if (project->eventName())
            names.insert(*project->eventName());
    }
    QStringList sorted(names.cbegin(), names.cend());
    sortPlainText(sorted);
    return sorted;
}

} // namespace tolm
