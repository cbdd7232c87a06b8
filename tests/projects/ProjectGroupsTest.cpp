// The group metadata in the preferences and the group operations over the store.
#include "ProjectsFixture.h"

#include "model/Client.h"
#include "projects/ProjectGrouping.h"
#include "projects/ProjectGroups.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace tolm;
using namespace tolm::test;

namespace {

// Turns a Latin-1 setting-name constant into the QString that the preferences use as a key.
QString key(const char *name) { return QString::fromLatin1(name); }

// Reads the raw stored text of a key and parses it. Text that is not a JSON object yields an empty
// QJsonObject, so a missing key makes the later value() lookup fail instead of crashing.
QJsonObject storedObject(const Preferences &preferences, const char *name)
{
    return QJsonDocument::fromJson(preferences.value(key(name)).toString().toUtf8()).object();
}

} // namespace

// Fixture that reads and writes the raw preference text, bypassing the typed setters of list.
// Tests can then plant malformed or duplicated data and check the exact serialised form that the
// setters produce.
class GroupMetadata : public ProjectsFixture {
protected:
    // Writes the text verbatim, so the value can be invalid JSON, wrongly typed or contain
    // duplicates, none of which the typed setters would produce.
    void store(const char *name, const char *json) { preferences.setValue(key(name), QString::fromUtf8(json)); }
    // Returns the stored text exactly, so comparisons also check element order and duplicates.
    QString stored(const char *name) const { return preferences.value(key(name)).toString(); }
    // Built over the fixture's store context and list settings, so rename, delete and sync change
    // both the projects and the group metadata.
    ProjectGroups groups{*context, list};
};

// A stored value that fails to parse or has the wrong shape reads as empty, not as a partly filled
// result.
TEST_F(GroupMetadata, UnreadableOrWronglyShapedJsonReadsEmpty)
{
    struct Case {
        const char *name;
        const char *json;
    } cases[] = {{"not JSON", "[\"A\""}, {"an object where a list belongs", "{\"A\":1}"}, {"numbers", "[1,2]"}};
    // The same bad text goes under both list-valued keys, so each case checks the group order and
    // the pins together.
    for (const Case &c : cases) {
        store(ProjectListSettings::kGroupOrder, c.json);
        store(ProjectListSettings::kPinnedGroups, c.json);
        EXPECT_TRUE(list.groupOrder().isEmpty()) << c.name;
        EXPECT_TRUE(list.pinnedGroups().isEmpty()) << c.name;
    }
    // One valid colour next to one numeric value still yields an empty map, so a single bad entry
    // discards the good ones too.
    store(ProjectListSettings::kGroupColors, "{\"A\":\"#FF0000\",\"B\":3}");
    EXPECT_TRUE(list.groupColors().isEmpty());
    store(ProjectListSettings::kExpandedGroups, "{\"A\":false,\"B\":\"no\"}");
    EXPECT_TRUE(list.expandedGroups().isEmpty());
    // A group missing from the expanded map counts as open, so the discarded "A":false entry makes
    // A read as expanded.
    EXPECT_TRUE(list.isGroupExpanded(QStringLiteral("A")));
    // Reading repairs nothing.
    EXPECT_EQ(stored(ProjectListSettings::kExpandedGroups), QStringLiteral("{\"A\":false,\"B\":\"no\"}"));
}

// With nothing stored, each getter returns its built-in default. The write count of zero shows
// that reading a default does not store it.
TEST_F(GroupMetadata, DefaultsOfTheToggles)
{
    EXPECT_FALSE(list.showHidden());
    EXPECT_TRUE(list.showPaid());
    EXPECT_TRUE(list.groupSortAuto());
    EXPECT_EQ(list.projectSortOrder(), ProjectSortOrder::LastActivity);
    EXPECT_EQ(list.bottomPanelHeight(), 260);
    EXPECT_EQ(preferences.writeCount(), 0);
}

// Each setter writes to the preferences immediately; no separate save step exists.
TEST_F(GroupMetadata, ExpansionPinsAndColoursAreWrittenAtOnce)
{
    list.setGroupExpanded(QStringLiteral("Svadby"), false);
    EXPECT_FALSE(list.isGroupExpanded(QStringLiteral("Svadby")));
    // A group that has never been toggled reads as expanded.
    EXPECT_TRUE(list.isGroupExpanded(QStringLiteral("Iné")));
    EXPECT_EQ(storedObject(preferences, ProjectListSettings::kExpandedGroups).value("Svadby"), QJsonValue(false));

    list.pinGroup(QStringLiteral("B"));
    list.pinGroup(QStringLiteral("A"));
    // Pinning an already pinned name changes nothing, so the list keeps its first-pin order, B
    // then A.
    list.pinGroup(QStringLiteral("B"));
    EXPECT_EQ(stored(ProjectListSettings::kPinnedGroups), QStringLiteral("[\"B\",\"A\"]"));
    // Plants a duplicate entry directly. Unpinning A then removes every copy, leaving only B.
    store(ProjectListSettings::kPinnedGroups, "[\"A\",\"B\",\"A\"]");
    list.unpinGroup(QStringLiteral("A"));
    EXPECT_EQ(stored(ProjectListSettings::kPinnedGroups), QStringLiteral("[\"B\"]"));

    list.setGroupColor(QStringLiteral("A"), QStringLiteral("#FF6B35"));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("A")), QStringLiteral("#FF6B35"));
    // Removing the only colour leaves an empty map rather than an entry with a blank value.
    list.removeGroupColor(QStringLiteral("A"));
    EXPECT_TRUE(list.groupColors().isEmpty());
}

// moveGroup swaps the group with its neighbour in the stored order. At either end, or for an
// unknown name, it performs no write at all.
TEST_F(GroupMetadata, MoveGroupSwapsWithTheStoredNeighbour)
{
    struct Case {
        const char *name;
        const char *group;
        bool up;
        QStringList expected;
        bool written;
    } cases[] = {
        {"down from the first", "A", false, {"B", "A", "C"}, true},
        {"up from the last", "C", true, {"A", "C", "B"}, true},
        {"up from the first", "A", true, {"A", "B", "C"}, false},
        {"down from the last", "C", false, {"A", "B", "C"}, false},
        {"a name the order lacks", "X", true, {"A", "B", "C"}, false},
    };
    // The order is reset on each pass because the previous case may have reordered it.
    for (const Case &c : cases) {
        list.saveGroupOrder({"A", "B", "C"});
        // Writes are counted from here, so a case that should do nothing must also leave the
        // preferences untouched.
        const int writes = preferences.writeCount();
        list.moveGroup(QString::fromUtf8(c.group), c.up);
        EXPECT_EQ(list.groupOrder(), c.expected) << c.name;
        EXPECT_EQ(preferences.writeCount() > writes, c.written) << c.name;
    }
}

// The stored custom-group list is sorted by plain code-unit comparison: 'Z' (0x5A) sorts before
// 'a' (0x61), which sorts before 'Á' (0xC1). The group order instead appends names in the order
// they were added.
TEST_F(GroupMetadata, CustomGroupsAreWrittenInPlainTextOrder)
{
    list.addCustomGroup(QStringLiteral("Zeta"), QStringLiteral("#1A936F"));
    list.addCustomGroup(QStringLiteral("Ábel"), QStringLiteral("#1982C4"));
    list.addCustomGroup(QStringLiteral("alpha"), QStringLiteral("#1982C4"));
    EXPECT_EQ(stored(ProjectListSettings::kCustomGroups), QStringLiteral("[\"Zeta\",\"alpha\",\"Ábel\"]"));
    EXPECT_EQ(list.groupOrder(), QStringList({"Zeta", "Ábel", "alpha"}));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Zeta")), QStringLiteral("#1A936F"));
    // A name already in the order keeps its place and the order is not written again.
    list.saveGroupOrder({"Zeta", "alpha", "Ábel"});
    const int writes = preferences.writeCount();
    list.addCustomGroup(QStringLiteral("alpha"), QStringLiteral("#EF233C"));
    EXPECT_EQ(list.groupOrder(), QStringList({"Zeta", "alpha", "Ábel"}));
    // Re-adding an existing name still rewrites the custom-group list and the colour, which here
    // changes to the new value, but leaves the order alone.
    EXPECT_EQ(preferences.writeCount() - writes, 2); // custom groups and colours only
}

// A rename reaches every project of the group whatever its hidden or archived flag. It trims the
// new name, saves the store, and carries the colour, pin, order position, expansion and
// custom-group entry over to the new name.
TEST_F(GroupMetadata, RenameMovesTheGroupWithItsMetadata)
{
    auto shown = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    auto hidden = addProject(QStringLiteral("Grade"), QStringLiteral("Svadba"));
    hidden->setIsHidden(true);
    auto archived = addProject(QStringLiteral("Starý"), QStringLiteral("Svadba"));
    archived->setIsArchived(true);
    auto other = addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"));
    context->save();
    list.saveCustomGroups({"Svadba", "Iné"});
    list.saveGroupOrder({"Reklama", "Svadba"});
    list.setGroupColor(QStringLiteral("Svadba"), QStringLiteral("#6A4C93"));
    list.savePinnedGroups({"Svadba"});
    list.setGroupExpanded(QStringLiteral("Svadba"), false);
    // A key outside the group metadata, which is checked below to be left under the old name.
    preferences.setValue(QStringLiteral("morvane.groupBudget.Svadba"), 12.0);

    // The leading spaces and trailing tab are trimmed, giving "Svadba Novákovci".
    groups.renameGroup(QStringLiteral("Svadba"), QStringLiteral("  Svadba Novákovci\t"));

    for (const auto &project : {shown, hidden, archived})
        EXPECT_EQ(project->eventName(), QStringLiteral("Svadba Novákovci"));
    EXPECT_EQ(other->eventName(), QStringLiteral("Reklama"));
    EXPECT_FALSE(context->hasChanges()); // saved
    // The custom list is re-sorted after the rename, so "Iné" now comes first ('I' sorts before
    // 'S').
    EXPECT_EQ(stored(ProjectListSettings::kCustomGroups), QStringLiteral("[\"Iné\",\"Svadba Novákovci\"]"));
    // The new name takes the old name's position in the order instead of being appended.
    EXPECT_EQ(list.groupOrder(), QStringList({"Reklama", "Svadba Novákovci"}));
    EXPECT_EQ(list.groupColors(), (QHash<QString, QString>{{"Svadba Novákovci", "#6A4C93"}}));
    EXPECT_EQ(list.pinnedGroups(), QStringList({"Svadba Novákovci"}));
    EXPECT_EQ(list.expandedGroups(), (QHash<QString, bool>{{"Svadba Novákovci", false}}));
    // The hour budget stays under the old name.
    EXPECT_EQ(preferences.value(QStringLiteral("morvane.groupBudget.Svadba")).toDouble(), 12.0);
    EXPECT_FALSE(preferences.contains(QStringLiteral("morvane.groupBudget.Svadba Novákovci")));
}

// A blank name, a name that trims to the current one, and a null string each leave the projects
// and the preferences untouched.
TEST_F(GroupMetadata, RenameToNothingNewChangesNothing)
{
    auto project = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    list.saveGroupOrder({"Svadba"});
    // The write count is taken afresh for every typed value, so each one is checked to write
    // nothing.
    for (const QString &typed : {QStringLiteral(" \t "), QStringLiteral("  Svadba "), QString()}) {
        const int writes = preferences.writeCount();
        groups.renameGroup(QStringLiteral("Svadba"), typed);
        EXPECT_EQ(preferences.writeCount(), writes) << typed.toStdString();
        EXPECT_EQ(project->eventName(), QStringLiteral("Svadba"));
    }
}

// If the old name had no colour, none is invented for the new name, and the colours of other
// groups stay as they were.
TEST_F(GroupMetadata, RenameWithoutAColourLeavesTheNewNameWithout)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    list.setGroupColor(QStringLiteral("Iné"), QStringLiteral("#EF233C"));
    groups.renameGroup(QStringLiteral("Svadba"), QStringLiteral("Nová"));
    EXPECT_EQ(list.groupColors(), (QHash<QString, QString>{{"Iné", "#EF233C"}}));
}

// Renaming onto an existing name merges the groups: the old name leaves the order and the pins
// instead of producing a second "B".
TEST_F(GroupMetadata, RenameOntoAnExistingGroupMergesAndListsItOnce)
{
    addProject(QStringLiteral("a"), QStringLiteral("A"));
    addProject(QStringLiteral("b"), QStringLiteral("B"));
    addProject(QStringLiteral("c"), QStringLiteral("C"));
    list.saveGroupOrder({"A", "B", "C"});
    list.savePinnedGroups({"A", "B"});
    // Manual ordering makes the grouping follow the stored order, so the merged B must come first.
    list.setGroupSortAuto(false);

    groups.renameGroup(QStringLiteral("A"), QStringLiteral("B"));

    EXPECT_EQ(list.groupOrder(), QStringList({"B", "C"}));
    EXPECT_EQ(list.pinnedGroups(), QStringList({"B"}));
    ProjectFactsCache facts;
    // Groups the store's projects with options read from the list settings; both projects of the
    // merge must end up under B.
    const auto grouped = groupedProjects(groups.allProjects(), GroupingOptions::from(list), facts);
    ASSERT_EQ(grouped.size(), 2);
    EXPECT_EQ(grouped[0].event, QStringLiteral("B"));
    EXPECT_EQ(names(grouped[0].projects).size(), 2);
    EXPECT_EQ(grouped[1].event, QStringLiteral("C"));
}

// Clients' assigned job names follow a rename and are saved together with the projects.
TEST_F(GroupMetadata, ARenamedJobStaysWithItsClient)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"));
    addProject(QStringLiteral("Grade"), QStringLiteral("Film"));
    // Creates a client, requires that assigning the jobs reports Written, and inserts the client
    // into the context, leaving the save to the caller.
    const auto client = [this](const char *name, QStringList jobs) {
        ClientPtr c = Client::create(QString::fromUtf8(name));
        EXPECT_EQ(c->setAssignedGroupNames(jobs), ListWrite::Written);
        context->insert(c);
        return c;
    };
    const ClientPtr novak = client("Novák", {"Reklama", "Svadba"});
    const ClientPtr kral = client("Kráľ", {"Film"});
    ASSERT_TRUE(context->save());

    groups.renameGroup(QStringLiteral("Svadba"), QStringLiteral("Svadba Novákovci"));
    EXPECT_EQ(novak->assignedGroupNames(), QStringList({"Reklama", "Svadba Novákovci"}));
    EXPECT_EQ(kral->assignedGroupNames(), QStringList({"Film"}));
    EXPECT_FALSE(context->hasChanges()); // saved with the projects

    // Merged into a job of another client, the job stays with that client only.
    groups.renameGroup(QStringLiteral("Svadba Novákovci"), QStringLiteral("Film"));
    EXPECT_EQ(novak->assignedGroupNames(), QStringList({"Reklama"}));
    EXPECT_EQ(kral->assignedGroupNames(), QStringList({"Film"}));
}

// A delete that takes the projects removes every project of the group whatever its hidden,
// archived or ignored flag, together with their sessions, and clears the group's metadata.
TEST_F(GroupMetadata, DeleteGroupTakesEveryProjectOfTheGroup)
{
    auto listed = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    auto hidden = addProject(QStringLiteral("Grade"), QStringLiteral("Svadba"));
    hidden->setIsHidden(true);
    auto archived = addProject(QStringLiteral("Starý"), QStringLiteral("Svadba"));
    archived->setIsArchived(true);
    auto ignored = addProject(QStringLiteral("Pokus"), QStringLiteral("Svadba"));
    ignored->setIsIgnored(true);
    auto other = addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"));
    // The session belongs to a hidden project, which shows that the cascade also reaches projects
    // the list does not show.
    auto session = addSession(hidden, at(5));
    list.saveCustomGroups({"Svadba"});
    // The duplicate "Svadba" in the order is planted on purpose; both copies must go.
    list.saveGroupOrder({"Svadba", "Reklama", "Svadba"});
    list.setGroupColor(QStringLiteral("Svadba"), QStringLiteral("#EF233C"));
    list.savePinnedGroups({"Svadba"});
    list.setGroupExpanded(QStringLiteral("Svadba"), false);
    // The count of four includes the hidden, archived and ignored projects.
    EXPECT_EQ(groups.groupProjectCount(QStringLiteral("Svadba")), 4);

    groups.deleteGroup(QStringLiteral("Svadba"), true);

    for (const auto &project : {listed, hidden, archived, ignored})
        EXPECT_TRUE(project->isDeleted());
    EXPECT_TRUE(session->isDeleted());
    EXPECT_FALSE(other->isDeleted());
    EXPECT_EQ(groups.allProjects(), QList<ProjectPtr>({other}));
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(list.customGroups().isEmpty());
    EXPECT_EQ(list.groupOrder(), QStringList({"Reklama"}));
    EXPECT_TRUE(list.groupColors().isEmpty());
    EXPECT_TRUE(list.pinnedGroups().isEmpty());
    // The expansion entry is the one piece of metadata the delete keeps, so the name still reads
    // as collapsed.
    EXPECT_FALSE(list.isGroupExpanded(QStringLiteral("Svadba"))); // left as it was
}

// Deleting without the projects only clears their group name; payment, rate and visibility are
// kept.
TEST_F(GroupMetadata, DeleteGroupKeepingProjectsMakesThemStandalone)
{
    auto paid = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    paid->setIsPaid(true);
    paid->setPaidAt(at(4));
    paid->setHourlyRate(45);
    auto hidden = addProject(QStringLiteral("Grade"), QStringLiteral("Svadba"));
    hidden->setIsHidden(true);
    context->save();

    groups.deleteGroup(QStringLiteral("Svadba"), false);

    for (const auto &project : {paid, hidden}) {
        EXPECT_FALSE(project->isDeleted());
        EXPECT_FALSE(project->eventName().has_value());
    }
    EXPECT_TRUE(paid->isPaid());
    EXPECT_EQ(paid->paidAt(), at(4));
    EXPECT_EQ(paid->hourlyRate(), 45.0);
    EXPECT_TRUE(hidden->isHidden());
    // Once the name is cleared, no project counts under the old group.
    EXPECT_EQ(groups.groupProjectCount(QStringLiteral("Svadba")), 0);
}

// syncGroups appends to the order every project group name and custom group not yet present,
// archived ones included, and gives each newly added name a palette colour.
TEST_F(GroupMetadata, SyncGivesNewNamesAPlaceAndAColour)
{
    addProject(QStringLiteral("b"), QStringLiteral("Beta"));
    addProject(QStringLiteral("a"), QStringLiteral("Alfa"));
    auto archived = addProject(QStringLiteral("x"), QStringLiteral("Archív"));
    archived->setIsArchived(true);
    // An empty name counts as a group name and gets a place, whereas the project with no name
    // (nullopt) below adds nothing.
    addProject(QStringLiteral("e"), QString());
    addProject(QStringLiteral("n"), std::nullopt);
    context->save();
    list.saveGroupOrder({"Beta"});
    list.saveCustomGroups({"Ručná"});
    list.setGroupColor(QStringLiteral("Alfa"), QStringLiteral("#004E89"));

    groups.syncGroups();

    EXPECT_EQ(list.groupOrder(), QStringList({"Beta", "", "Alfa", "Archív", "Ručná"}));
    const auto colors = list.groupColors();
    // A name that already had a colour keeps it even though it is new to the order.
    EXPECT_EQ(colors.value(QStringLiteral("Alfa")), QStringLiteral("#004E89")); // kept
    EXPECT_FALSE(colors.contains(QStringLiteral("Beta"))); // already in the order: no colour given
    for (const char *name : {"", "Archív", "Ručná"})
        EXPECT_TRUE(ProjectListSettings::colorPalette().contains(colors.value(QString::fromUtf8(name)))) << name;

    // A second sync finds nothing new, so it performs no write.
    const int writes = preferences.writeCount();
    groups.syncGroups();
    EXPECT_EQ(preferences.writeCount(), writes);
}

// createGroup assigns the waiting project to the new group, saves the store, registers the custom
// group with its colour and forces it open.
TEST_F(GroupMetadata, CreatingAGroupOpensItAndTakesThePendingProject)
{
    auto project = addProject(QStringLiteral("Strih"), std::nullopt);
    // The name is collapsed beforehand to show that creating the group reopens it.
    list.setGroupExpanded(QStringLiteral("Nová"), false);
    groups.createGroup(QStringLiteral("Nová"), QStringLiteral("#FFCA3A"), project);
    EXPECT_EQ(project->eventName(), QStringLiteral("Nová"));
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(list.customGroups().contains(QStringLiteral("Nová")));
    EXPECT_TRUE(list.isGroupExpanded(QStringLiteral("Nová")));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Nová")), QStringLiteral("#FFCA3A"));
}
