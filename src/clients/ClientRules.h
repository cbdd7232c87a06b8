#pragma once

#include "model/Client.h"
#include "model/FCPProject.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolm {

class AppSettings;
class Preferences;

// The four orders of the client list ("zlb.clientSortOrder"); any other stored value sorts by name.
enum class ClientSortOrder { NameAscending = 0, NameDescending = 1, Newest = 2, Oldest = 3 };

// The display choices of the client list, kept in the preferences.
struct ClientListPreferences {
    static constexpr const char *kShowUnpaid = "zlb.showUnpaid";
    static constexpr const char *kShowHidden = "zlb.showHidden";
    static constexpr const char *kSortOrder = "zlb.clientSortOrder";

    static bool showUnpaid(const Preferences &preferences);
    static bool showHidden(const Preferences &preferences);
    static ClientSortOrder sortOrder(const Preferences &preferences);
    // True for the keys whose values the clients screen shows: its display choices, the custom jobs
    // and the currency. A write of any other key (the tracking heartbeat among them) leaves it alone.
    static bool isShownKey(const AppSettings &settings, const QString &key);
};

// The name a client is shown by: the company when it has one, else the contact name.
QString clientDisplayName(const Client &client);

// True when the contact name, company or e-mail contains the text, ignoring case (diacritics count).
// The client's country as the detail shows it: a country code ("DE") named in the interface language
// ("Nemecko"), any other text as typed; absent when no country is stored.
std::optional<QString> clientCountryText(const Client &client);

bool clientMatchesSearch(const Client &client, const QString &searchText);

// The clients to list, from `clients` newest first: hidden ones only when asked for, those matching a
// non-empty search text (as typed), in the chosen order (stable: equal keys stay newest first).
QList<ClientPtr> filteredClients(const QList<ClientPtr> &clients, bool showHidden, const QString &searchText,
                                 ClientSortOrder order);

// Every known job name: the projects' job names and the custom jobs kept as a JSON array of texts
// (unreadable text adds none), each once, in code-point order. A blank name is no job.
QStringList allGroupNames(const QList<ProjectPtr> &projects, const QString &customGroupsJSON);

// The projects of the client's jobs (exact name equality), in the order of `projects`.
QList<ProjectPtr> clientProjects(const Client &client, const QList<ProjectPtr> &projects);

// One job of a client with the job's projects; every assigned name has one, also without projects.
struct ClientGroupSection {
    QString groupName;
    QList<ProjectPtr> projects;
};
QList<ClientGroupSection> clientGroupSections(const Client &client, const QList<ProjectPtr> &projects);

// The time and money of a set of projects: tracked seconds, and rate × hours of the projects with a
// rate and tracked time, all of them, paid ones and unpaid ones.
struct ClientFigures {
    double totalDuration = 0;
    double totalFee = 0;
    double paidAmount = 0;
    double unpaidAmount = 0;
};
ClientFigures clientFigures(const QList<ProjectPtr> &projects);

// The client's assigned jobs without any entry equal to `groupName`; the others keep their order.
QStringList withoutGroup(const QStringList &names, const QString &groupName);

// The client's jobs after a click on a job of the assignment sheet: without every entry equal to
// `groupName` when it was assigned, else with it appended. A blank name is never assigned.
QStringList toggleGroup(const QStringList &names, const QString &groupName, bool wasAssigned);

// A job belongs to one client at most. The clients of `clients` other than `client` that have the job
// (exact name), in the order of `clients`.
QList<ClientPtr> otherClientsWithGroup(const QList<ClientPtr> &clients, const Client &client,
                                       const QString &groupName);
// Moves the job to `client`: removed from every other client of `clients`, appended to the client's jobs.
// True when every list took the change.
bool moveGroupToClient(const QList<ClientPtr> &clients, Client &client, const QString &groupName);

} // namespace tolm
