// The list's state without a screen: live rebuilds, selection, menus and what their entries do.
#include "ProjectsFixture.h"

#include "projects/ProjectListController.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

using namespace tolm;
using namespace tolm::test;

namespace {

// One menu entry reduced to what a user sees: its text and whether it is ticked. The equality and
// stream operators let gtest compare whole menus and print them on failure.
struct Shown {
    QString text;
    bool checked;
    friend bool operator==(const Shown &, const Shown &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Shown &s)
    {
        // Appends a tick to checked entries, so a failure message shows which entry was marked.
        return out << s.text.toStdString() << (s.checked ? " ✓" : "");
    }
};

// The entries as the menu shows them; "—" for a separator.
QList<Shown> shown(const QList<MenuEntry> &entries)
{
    QList<Shown> result;
    for (const MenuEntry &entry : entries)
        result.append({entry.kind == MenuEntry::Kind::Separator ? QStringLiteral("—") : entry.text, entry.checked});
    return result;
}

// Like shown() but drops the ticks, for comparing menus by text alone.
QStringList texts(const QList<MenuEntry> &entries)
{
    QStringList result;
    for (const Shown &s : shown(entries))
        result << s.text;
    return result;
}

} // namespace

// The controller is created lazily on first use, so a test decides whether the projects exist
// before the controller does or appear while it is running.
class ListController : public ProjectsFixture {
protected:
    ProjectListController &controller()
    {
        // Built once per test from the fixture's context, settings and clock; every later call
        // returns the same instance.
        if (!m_controller)
            m_controller = std::make_unique<ProjectListController>(*context, settings, nullptr, clock);
        return *m_controller;
    }
    // Returns the group names in listing order. Because it goes through controller(), the first
    // call also creates the controller.
    QStringList groupNames()
    {
        QStringList result;
        for (const EventGroup &group : controller().filteredNamedGroups())
            result << group.event;
        return result;
    }

private:
    std::unique_ptr<ProjectListController> m_controller;
};

// The controller rebuilds when the store or the preferences change, without refresh() being
// called. The rebuild is not instant, so the checks poll with waitUntil.
TEST_F(ListController, FollowsTheStoreWithoutBeingAsked)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    // This first call creates the controller, and its first listing adds Svadba to the stored
    // order.
    EXPECT_EQ(groupNames(), QStringList({"Svadba"}));
    EXPECT_EQ(list.groupOrder(), QStringList({"Svadba"})); // the first listing syncs the groups

    // The tracking engine detects a project of a new job somewhere else.
    addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"));
    // A project added after the controller exists triggers a rebuild and a sync, which appends
    // Reklama to the order and colours it.
    EXPECT_TRUE(waitUntil([&] { return groupNames().size() == 2; }));
    EXPECT_EQ(list.groupOrder(), QStringList({"Svadba", "Reklama"}));
    EXPECT_TRUE(list.groupColors().contains(QStringLiteral("Reklama")));

    // A toggle of the toolbar, stored by anyone, re-filters.
    auto paid = addProject(QStringLiteral("Logo"), QStringLiteral("Reklama"));
    paid->setIsPaid(true);
    context->save();
    EXPECT_TRUE(waitUntil([&] { return controller().allListedProjects().size() == 3; }));
    // The toggle is set through the settings, not the controller, and the list still drops the
    // paid project.
    list.setShowPaid(false);
    EXPECT_TRUE(waitUntil([&] { return controller().allListedProjects().size() == 2; }));
}

// A project that only changes its job updates the listing but not the stored order; the order
// catches up when screenShown() syncs.
TEST_F(ListController, ComingOnScreenGivesGroupsThatTurnedUpMeanwhileAPlace)
{
    auto project = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    // Creates the controller now, so its initial sync sees only "Svadba".
    controller();
    // The project changes its job elsewhere (no project added or removed): nothing is synced yet.
    project->setEventName(QStringLiteral("Reklama"));
    context->save();
    EXPECT_TRUE(waitUntil([&] { return groupNames() == QStringList({"Reklama"}); }));
    EXPECT_EQ(list.groupOrder(), QStringList({"Svadba"}));

    controller().screenShown();
    EXPECT_EQ(list.groupOrder(), QStringList({"Svadba", "Reklama"}));
    EXPECT_TRUE(list.groupColors().contains(QStringLiteral("Reklama")));
}

// isStoreEmpty reflects the store, not the listing: an archived project is hidden by the default
// filters but still makes the store non-empty.
TEST_F(ListController, EmptyStoreIsToldApartFromAFilteredList)
{
    EXPECT_TRUE(controller().isStoreEmpty());
    auto archived = addProject(QStringLiteral("Starý"), QStringLiteral("A"));
    archived->setIsArchived(true);
    context->save();
    // Refreshes explicitly so the listing includes the archived project before the checks.
    controller().refresh();
    EXPECT_FALSE(controller().isStoreEmpty());
    EXPECT_TRUE(controller().allListedProjects().isEmpty());
}

// The selection is cleared only when the selected project itself is deleted, by whatever means;
// deleting another project keeps it.
TEST_F(ListController, DeletingTheSelectedProjectAnywhereClearsTheSelection)
{
    auto selected = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    auto other = addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"));
    controller().setSelectedProject(selected);
    QSignalSpy changes(&controller(), &ProjectListController::selectedProjectChanged);

    context->remove(other);
    context->save();
    // Lets pending events run, so a wrongly cleared selection would show up before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller().selectedProject(), selected);

    // Deleted elsewhere (a sheet, the engine, a bulk delete), not through the list.
    context->remove(selected);
    context->save();
    EXPECT_TRUE(waitUntil([&] { return !controller().selectedProject(); }));
    // Exactly one change signal is expected, and it carries a null project.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().first().value<ProjectPtr>(), nullptr);

    // A deleted record cannot be selected.
    controller().setSelectedProject(selected);
    EXPECT_EQ(controller().selectedProject(), nullptr);
}

// The group menu starts with the pin entry. In manual order only, it then lists a move entry for
// each neighbour the group has in the stored order, followed by the fixed tail. A, B and C each
// have a project, so the tail includes the bulk entries.
TEST_F(ListController, GroupMenuFollowsTheOrderModeAndThePlaceOfTheGroup)
{
    for (const char *name : {"A", "B", "C"})
        addProject(QString::fromLatin1(name).toLower(), QString::fromLatin1(name));
    list.saveGroupOrder({"A", "B", "C", "Solo"});
    const QStringList head = {"Pripnúť hore"};
    const QStringList tail = {"—",
                              "Pridať projekt do zákazky",
                              "Zmeniť farbu zákazky",
                              "Premenovať zákazku",
                              "—",
                              "Označiť všetky ako uhradené",
                              "Skryť všetky",
                              "Exportovať report…",
                              "—",
                              "Vymazať skupinu"};
    // automatic is the sort toggle, order is the stored order, group is the group whose menu is
    // opened, and moves lists the expected entries between head and tail.
    struct Case {
        const char *name;
        bool automatic;
        QStringList order;
        const char *group;
        QStringList moves;
    } cases[] = {
        {"automatic order", true, {"A", "B", "C"}, "B", {}},
        {"manual, first", false, {"A", "B", "C"}, "A", {"Posunúť dole"}},
        {"manual, middle", false, {"A", "B", "C"}, "B", {"Posunúť hore", "Posunúť dole"}},
        {"manual, last", false, {"A", "B", "C"}, "C", {"Posunúť hore"}},
        {"manual, not in the stored order", false, {"A", "B"}, "C", {}},
        {"manual, the only entry", false, {"C"}, "C", {}},
    };
    for (const Case &c : cases) {
        list.setGroupSortAuto(c.automatic);
        // Refreshes after changing the settings so the menu reads the new mode and order.
        list.saveGroupOrder(c.order);
        controller().refresh();
        EXPECT_EQ(texts(controller().groupMenu(QString::fromLatin1(c.group))), head + c.moves + tail) << c.name;
    }
}

// An empty custom group's menu leaves out the bulk section and its separator. For a pinned group
// whose projects are all paid and hidden, the pin entry and the bulk entries show their reverse
// forms.
TEST_F(ListController, GroupMenuOfAnEmptyCustomGroupAndOfAPinnedPaidHiddenGroup)
{
    list.addCustomGroup(QStringLiteral("Nová"), QStringLiteral("#EF233C"));
    auto a = addProject(QStringLiteral("a"), QStringLiteral("Hotové"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("Hotové"));
    for (const auto &p : {a, b}) {
        p->setIsPaid(true);
        p->setIsHidden(true);
    }
    context->save();
    list.pinGroup(QStringLiteral("Hotové"));
    // Hidden projects must be listed; otherwise "Hotové" would appear empty in the listing.
    list.setShowHidden(true);
    controller().refresh();

    EXPECT_EQ(texts(controller().groupMenu(QStringLiteral("Nová"))),
              QStringList({"Pripnúť hore", "—", "Pridať projekt do zákazky", "Zmeniť farbu zákazky",
                           "Premenovať zákazku", "—", "Vymazať skupinu"}));
    EXPECT_EQ(texts(controller().groupMenu(QStringLiteral("Hotové"))),
              QStringList({"Odopnúť", "—", "Pridať projekt do zákazky", "Zmeniť farbu zákazky",
                           "Premenovať zákazku", "—", "Zrušiť uhradenie všetkých", "Zobraziť všetky",
                           "Exportovať report…", "—", "Vymazať skupinu"}));
    const auto menu = controller().groupMenu(QStringLiteral("Hotové"));
    // The delete entry at the end is flagged as destructive.
    EXPECT_TRUE(menu.last().destructive);
}

// Group actions act on the projects the section currently lists. Actions that need a sheet only
// emit a request and leave the store unchanged.
TEST_F(ListController, GroupEntriesChangeTheListedProjectsOrAskForASheet)
{
    auto shown = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    auto other = addProject(QStringLiteral("Grade"), QStringLiteral("Svadba"));
    auto hiddenOne = addProject(QStringLiteral("Skrytý strih"), QStringLiteral("Svadba"));
    hiddenOne->setIsHidden(true);
    context->save();
    // The search narrows Svadba to "Strih": "Grade" does not match, and "Skrytý strih" is hidden.
    controller().setSearchText(QStringLiteral("strih"));
    ProjectListRequests &requests = controller().requests();
    QSignalSpy exports(&requests, &ProjectListRequests::groupExportRequested);
    QSignalSpy deletes(&requests, &ProjectListRequests::groupDeleteRequested);
    QSignalSpy newProjects(&requests, &ProjectListRequests::newProjectRequested);
    QSignalSpy renames(&requests, &ProjectListRequests::groupRenameRequested);
    QSignalSpy recolors(&requests, &ProjectListRequests::groupRecolorRequested);

    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Export);
    ASSERT_EQ(exports.size(), 1);
    // The projects the section shows now: after the toggles and the search.
    EXPECT_EQ(exports.first().first().value<EventGroup>(), (EventGroup{"Svadba", {shown}}));
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Delete);
    EXPECT_EQ(deletes.size(), 1);
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::AddProject);
    ASSERT_EQ(newProjects.size(), 1);
    // AddProject passes the group name as an optional, so the sheet opens with that job preset.
    EXPECT_EQ(newProjects.first().first().value<std::optional<QString>>(), QStringLiteral("Svadba"));
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Rename);
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Recolor);
    EXPECT_EQ(renames.size(), 1);
    EXPECT_EQ(recolors.size(), 1);
    // No request action has changed the store.
    EXPECT_FALSE(context->hasChanges());

    // Bulk actions touch only the listed project, so "Grade" stays unpaid and visible.
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::MarkAllPaid);
    EXPECT_TRUE(shown->isPaid());
    EXPECT_FALSE(other->isPaid()); // not listed while the search runs
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::HideAll);
    EXPECT_TRUE(shown->isHidden());
    EXPECT_FALSE(other->isHidden());

    // Pin and Unpin go straight to the list settings.
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Pin);
    EXPECT_EQ(list.pinnedGroups(), QStringList({"Svadba"}));
    controller().runGroupAction(QStringLiteral("Svadba"), GroupAction::Unpin);
    EXPECT_TRUE(list.pinnedGroups().isEmpty());
}

// The move submenu shows the no-group entry, then every known name (including the archived group
// and the empty custom group), then the new-group entry. The project's current choice is ticked.
TEST_F(ListController, ProjectMenuMarksTheCurrentGroup)
{
    auto loose = addProject(QStringLiteral("Voľný"), std::nullopt);
    auto inJob = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    auto archived = addProject(QStringLiteral("Starý"), QStringLiteral("Archív"));
    archived->setIsArchived(true);
    context->save();
    list.addCustomGroup(QStringLiteral("Ručná"), QStringLiteral("#EF233C"));
    controller().refresh();

    // Returns the entries of the first submenu in the project menu, or an empty list if the menu
    // has none.
    const auto submenuOf = [&](const ProjectPtr &project) {
        for (const MenuEntry &entry : controller().projectMenu(project)) {
            if (entry.kind == MenuEntry::Kind::Submenu)
                return shown(entry.children);
        }
        return QList<Shown>();
    };
    EXPECT_EQ(submenuOf(loose), (QList<Shown>{{"Bez skupiny", true},
                                             {"—", false},
                                             {"Archív", false},
                                             {"Ručná", false},
                                             {"Svadba", false},
                                             {"—", false},
                                             {"Nová zákazka…", false}}));
    EXPECT_EQ(submenuOf(inJob), (QList<Shown>{{"Bez skupiny", false},
                                             {"—", false},
                                             {"Archív", false},
                                             {"Ručná", false},
                                             {"Svadba", true},
                                             {"—", false},
                                             {"Nová zákazka…", false}}));
    // The full top-level menu for a tracked project that is unpaid and visible.
    EXPECT_EQ(texts(controller().projectMenu(inJob)),
              QStringList({"Označiť ako uhradené", "Skryť projekt", "Ignorovať projekt", "Zmeniť farbu projektu",
                           "Presunúť do zákazky", "—", "Premenovať projekt", "Vymazať projekt"}));
}

// With no group names known, the submenu keeps only the no-group entry, a separator and the
// new-group entry.
TEST_F(ListController, ProjectMenuWithoutAnyGroupName)
{
    auto loose = addProject(QStringLiteral("Voľný"), std::nullopt);
    controller().refresh();
    for (const MenuEntry &entry : controller().projectMenu(loose)) {
        if (entry.kind == MenuEntry::Kind::Submenu) {
            EXPECT_EQ(texts(entry.children), QStringList({"Bez skupiny", "—", "Nová zákazka…"}));
        }
    }
}

// Entries that change the project save at once; entries that need a sheet only emit a request
// carrying the project.
TEST_F(ListController, ProjectEntriesChangeTheProjectOrAskForASheet)
{
    auto project = addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    controller().setSelectedProject(project);
    ProjectListRequests &requests = controller().requests();
    QSignalSpy deletes(&requests, &ProjectListRequests::projectDeleteRequested);
    QSignalSpy newGroups(&requests, &ProjectListRequests::newGroupRequested);

    controller().runProjectAction(project, ProjectAction::TogglePaid);
    EXPECT_TRUE(project->isPaid());
    // The paid time comes from the fixture's injected clock.
    EXPECT_EQ(project->paidAt(), clock.now());
    // Once the project is paid, the first entry offers to mark it unpaid.
    EXPECT_EQ(texts(controller().projectMenu(project)).first(), QStringLiteral("Označiť ako neuhradené"));

    controller().runProjectAction(project, ProjectAction::MoveToGroup, QStringLiteral("Iné"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Iné"));
    // Moving a project to the group it already has leaves it there.
    controller().runProjectAction(project, ProjectAction::MoveToGroup, QStringLiteral("Iné"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Iné"));
    controller().runProjectAction(project, ProjectAction::NewGroup);
    ASSERT_EQ(newGroups.size(), 1);
    EXPECT_EQ(newGroups.first().first().value<ProjectPtr>(), project);

    // Deleting the selection and the delete entry both only emit a request, so two requests are
    // counted and the project survives.
    controller().requestDeleteSelected();
    controller().runProjectAction(project, ProjectAction::Delete);
    EXPECT_EQ(deletes.size(), 2);
    EXPECT_FALSE(project->isDeleted()); // asking deletes nothing

    controller().runProjectAction(project, ProjectAction::Ignore);
    EXPECT_TRUE(project->isIgnored());
    // An ignored project's menu offers the entry to track it again.
    EXPECT_TRUE(texts(controller().projectMenu(project)).contains(QStringLiteral("Znova sledovať projekt")));
    controller().runProjectAction(project, ProjectAction::StopIgnoring);
    EXPECT_FALSE(project->isIgnored());
    EXPECT_FALSE(context->hasChanges());
}

// Entering bulk mode starts with nothing picked. stateOf reports None, Some or All for a group.
// Toggling a fully picked group unpicks only that group's projects, and leaving the mode clears
// the picks.
TEST_F(ListController, BulkModePicksAndForgets)
{
    auto a = addProject(QStringLiteral("a"), QStringLiteral("J"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("J"));
    auto c = addProject(QStringLiteral("c"), std::nullopt);
    controller().refresh();
    // The only named group is "J", holding a and b; c has no group.
    const QList<ProjectPtr> group = controller().filteredNamedGroups().first().projects;

    controller().toggleBulkMode();
    EXPECT_TRUE(controller().isEditMode());
    EXPECT_TRUE(controller().bulkSelection().isEmpty()); // nothing picked on entering
    EXPECT_EQ(controller().bulkSelection().stateOf(group), BulkSelection::State::None);
    controller().toggleProjectSelection(a);
    EXPECT_EQ(controller().bulkSelection().stateOf(group), BulkSelection::State::Some);
    controller().toggleGroupSelection(group);
    EXPECT_EQ(controller().bulkSelection().stateOf(group), BulkSelection::State::All);
    // Not everything visible is picked yet, because the ungrouped c is still unpicked.
    EXPECT_FALSE(controller().allVisibleSelected());
    controller().toggleProjectSelection(c);
    EXPECT_TRUE(controller().allVisibleSelected());
    controller().toggleGroupSelection(group); // all picked: unpicks the group's projects only
    EXPECT_EQ(controller().bulkSelection().count(), 1);
    EXPECT_TRUE(controller().bulkSelection().contains(c));
    // Two toggles in a row leave c picked again.
    controller().toggleProjectSelection(c);
    controller().toggleProjectSelection(c);
    EXPECT_TRUE(controller().bulkSelection().contains(c));

    // A picked project deleted meanwhile no longer counts.
    controller().toggleProjectSelection(b);
    // The removal is not saved, yet the count already drops to 1, leaving only c.
    context->remove(b);
    EXPECT_EQ(controller().bulkSelection().count(), 1);

    controller().toggleBulkMode();
    EXPECT_FALSE(controller().isEditMode());
    EXPECT_TRUE(controller().bulkSelection().isEmpty());
}

// The live mark is matched by id, so a project with the same name in the same group is not marked.
// Setting the id rebuilds the list once.
TEST_F(ListController, LiveMarkFollowsTheCurrentProjectById)
{
    auto tracked = addProject(QStringLiteral("Svadba"), QStringLiteral("A"));
    auto namesake = addProject(QStringLiteral("Svadba"), QStringLiteral("A"));
    QSignalSpy rebuilt(&controller(), &ProjectListController::listChanged);
    controller().setLiveProjectId(tracked->id());
    EXPECT_EQ(rebuilt.size(), 1);
    EXPECT_TRUE(controller().rowData(tracked, std::nullopt).live);
    EXPECT_FALSE(controller().rowData(namesake, std::nullopt).live);
    // Clearing the id with nullopt removes the mark.
    controller().setLiveProjectId(std::nullopt);
    EXPECT_FALSE(controller().rowData(tracked, std::nullopt).live);
}
