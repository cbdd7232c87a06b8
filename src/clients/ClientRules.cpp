/*
 * Holds the client rules that involve no widgets: reading the list's preferences, the display name
 * and country text, search filtering and sorting, gathering job names from projects and from the
 * custom-groups JSON, grouping projects per client, and summing time and money. The list-editing
 * functions keep each job with a single client: moveGroupToClient adds a job to one client and
 * removes it from every other live client. All data comes in through the arguments, and nothing is
 * kept between calls.
 */
#include "clients/ClientRules.h"

#include "model/AppSettings.h"
#include "model/BlankTrimming.h"
#include "model/CountryTable.h"
#include "model/Preferences.h"
#include "projects/ProjectListSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tolm {

bool ClientListPreferences::showUnpaid(const Preferences &preferences)
{
    // When the preference has never been set, unpaid amounts are shown.
    return preferences.boolValue(QString::fromLatin1(kShowUnpaid), true);
}

bool ClientListPreferences::showHidden(const Preferences &preferences)
{
    return preferences.boolValue(QString::fromLatin1(kShowHidden), false);
}

ClientSortOrder ClientListPreferences::sortOrder(const Preferences &preferences)
{
    const qint64 value = preferences.integerValue(QString::fromLatin1(kSortOrder), 0);
    // The stored number is cast straight to the enum, so values 0 to 3 must follow its declared
    // order; anything else, e.g. -1 or 7, falls back to name ascending.
    return value >= 0 && value <= 3 ? ClientSortOrder(value) : ClientSortOrder::NameAscending;
}

bool ClientListPreferences::isShownKey(const AppSettings &settings, const QString &key)
{
    // These are the preference keys whose change alters what the list shows, together with the two
    // currency settings below.
    for (const char *shown : {kShowUnpaid, kShowHidden, kSortOrder, ProjectListSettings::kCustomGroups}) {
        if (key == QLatin1String(shown))
            return true;
    }
    return key == settings.currency.key() || key == settings.currencySymbolPositionRaw.key();
}

QString clientDisplayName(const Client &client)
{
    return client.companyName() ? *client.companyName() : client.name();
}

std::optional<QString> clientCountryText(const Client &client)
{
    const QString typed = trimBlanks(client.country().value_or(QString()));
    if (typed.isEmpty())
        return std::nullopt;
    // The typed code is upper-cased, so "sk" and "SK" look up the same entry; when the table gives
    // no name, the text is shown as typed.
    const QString name = countryName(typed.toUpper(), QLocale().name());
    return name.isEmpty() ? typed : name;
}

bool clientMatchesSearch(const Client &client, const QString &searchText)
{
    // Case folding keeps diacritics apart: "jan" does not find "Ján".
    const auto has = [&](const QString &text) { return text.contains(searchText, Qt::CaseInsensitive); };
    // Only the name, the company and the e-mail are searched; phone, address and notes are not.
    return has(client.name()) || has(client.companyName().value_or(QString()))
        || has(client.email().value_or(QString()));
}

QList<ClientPtr> filteredClients(const QList<ClientPtr> &clients, bool showHidden, const QString &searchText,
                                 ClientSortOrder order)
{
    QList<ClientPtr> result;
    for (const auto &client : clients) {
        if (!showHidden && client->isHidden())
            continue;
        // An empty search keeps every client that passed the hidden filter.
        if (!searchText.isEmpty() && !clientMatchesSearch(*client, searchText))
            continue;
        result << client;
    }
    const auto byName = [](const ClientPtr &a, const ClientPtr &b) {
        // Sorting uses the contact name, not the company-first display name shown in the rows.
        return QString::localeAwareCompare(a->name(), b->name());
    };
    switch (order) {
    case ClientSortOrder::NameAscending:
        // A stable sort keeps clients with equal names in the order they were passed in.
        std::stable_sort(result.begin(), result.end(), [&](auto &a, auto &b) { return byName(a, b) < 0; });
        break;
    case ClientSortOrder::NameDescending:
        std::stable_sort(result.begin(), result.end(), [&](auto &a, auto &b) { return byName(a, b) > 0; });
        break;
    case ClientSortOrder::Newest:
        // Newest first: the later createdAt comes earlier.
        std::stable_sort(result.begin(), result.end(),
                         [](auto &a, auto &b) { return a->createdAt() > b->createdAt(); });
        break;
    case ClientSortOrder::Oldest:
        std::stable_sort(result.begin(), result.end(),
                         [](auto &a, auto &b) { return a->createdAt() < b->createdAt(); });
        break;
    }
    return result;
}

QStringList allGroupNames(const QList<ProjectPtr> &projects, const QString &customGroupsJSON)
{
    QSet<QString> names;
    for (const auto &project : projects)
        if (project->eventName() && !project->eventName()->isEmpty())
            names.insert(*project->eventName());
    const QJsonDocument custom = QJsonDocument::fromJson(customGroupsJSON.toUtf8());
    if (custom.isArray()) {
        const QJsonArray array = custom.array();
        // If any element is not a string, the whole custom list is ignored; e.g. ["A", 3] adds
        // nothing. Text that is not valid JSON, or not an array, is ignored as well.
        const bool allTexts = std::all_of(array.begin(), array.end(), [](const auto &v) { return v.isString(); });
        if (allTexts)
            for (const auto &value : array)
                if (!value.toString().isEmpty())
                    names.insert(value.toString());
    }
    // The set has already merged names found both in projects and in the custom list, so each
    // appears once.
    QStringList result(names.begin(), names.end());
    std::sort(result.begin(), result.end()); // QString's operator< compares code points
    return result;
}

QList<ProjectPtr> clientProjects(const Client &client, const QList<ProjectPtr> &projects)
{
    const QStringList assigned = client.assignedGroupNames();
    QList<ProjectPtr> result;
    for (const auto &project : projects)
        if (project->eventName() && !project->eventName()->isEmpty() && assigned.contains(*project->eventName()))
            result << project;
    return result;
}

QList<ClientGroupSection> clientGroupSections(const Client &client, const QList<ProjectPtr> &projects)
{
    // Filtering first ensures that every project in the inner loop has a job name to compare.
    const QList<ProjectPtr> own = clientProjects(client, projects);
    QList<ClientGroupSection> sections;
    for (const QString &name : client.assignedGroupNames()) {
        // Empty assigned names get no section; each remaining name gets one section, even when no
        // project carries it.
        if (name.isEmpty())
            continue;
        ClientGroupSection section{name, {}};
        for (const auto &project : own)
            if (*project->eventName() == name)
                section.projects << project;
        sections << section;
    }
    return sections;
}

ClientFigures clientFigures(const QList<ProjectPtr> &projects)
{
    ClientFigures figures;
    for (const auto &project : projects) {
        const double seconds = project->totalDuration();
        figures.totalDuration += seconds;
        // Projects without a rate, or with no time, add only to the total duration.
        if (!project->hourlyRate() || seconds <= 0)
            continue;
        // The duration is in seconds; e.g. a rate of 40 with 5400 s gives 40 × 1.5 = 60, added to
        // the fee and to either the paid or the unpaid amount.
        const double amount = *project->hourlyRate() * (seconds / 3600);
        figures.totalFee += amount;
        (project->isPaid() ? figures.paidAmount : figures.unpaidAmount) += amount;
    }
    return figures;
}

QStringList withoutGroup(const QStringList &names, const QString &groupName)
{
    QStringList result;
    for (const QString &name : names)
        if (name != groupName)
            result << name;
    return result;
}

QStringList toggleGroup(const QStringList &names, const QString &groupName, bool wasAssigned)
{
    // Removing drops every copy of the name, while adding does not check whether the name is
    // already in the list.
    if (wasAssigned)
        return withoutGroup(names, groupName);
    if (groupName.isEmpty())
        return names;
    return names + QStringList{groupName};
}

QList<ClientPtr> otherClientsWithGroup(const QList<ClientPtr> &clients, const Client &client,
                                       const QString &groupName)
{
    QList<ClientPtr> result;
    for (const ClientPtr &other : clients) {
        // Skips null entries, the client itself (compared by identity) and deleted clients.
        if (other && other.get() != &client && !other->isDeleted() && other->assignedGroupNames().contains(groupName))
            result << other;
    }
    return result;
}

bool moveGroupToClient(const QList<ClientPtr> &clients, Client &client, const QString &groupName)
{
    bool written = client.setAssignedGroupNames(toggleGroup(client.assignedGroupNames(), groupName, false))
                == ListWrite::Written;
    for (const ClientPtr &other : otherClientsWithGroup(clients, client, groupName))
        written = other->setAssignedGroupNames(withoutGroup(other->assignedGroupNames(), groupName))
                   == ListWrite::Written
               && written;
    return written;
}

} // namespace tolm
