// What the list's sheets and confirmations are given and what their buttons do, and the bulk bar's
// operations, without widgets.
#include "ProjectsFixture.h"

#include "projects/ProjectListController.h"
#include "projects/ProjectListSheets.h"

#include <QSignalSpy>

using namespace tolm;
using namespace tolm::test;

// Builds the controller and its sheets lazily, so a test can fill the store and list settings
// first. The first call to either accessor creates both.
class ListSheets : public ProjectsFixture {
protected:
    ProjectListController &controller()
    {
        // Later calls reuse the same pair, so the sheets stay attached to the controller the test
        // drives.
        if (!m_controller) {
            m_controller = std::make_unique<ProjectListController>(*context, settings, nullptr, clock);
            // The sheets are built on the controller, so they answer the requests the controller
            // makes.
            m_sheets = std::make_unique<ProjectListSheets>(*m_controller);
        }
        return *m_controller;
    }
    ProjectListSheets &sheets()
    {
        // Makes sure both objects exist before m_sheets is dereferenced.
        controller();
        return *m_sheets;
    }
    // Reads straight from the context, so it shows what is stored rather than what the controller
    // lists.
    QList<ProjectPtr> storedProjects() { return context->fetch(Query<FCPProject>()); }
    int sessionCount() { return int(context->fetch(Query<WorkSession>()).size()); }

private:
    // Declared before m_sheets, so the sheets are destroyed first, since members are destroyed in
    // reverse order.
    std::unique_ptr<ProjectListController> m_controller;
    std::unique_ptr<ProjectListSheets> m_sheets;
};

TEST_F(ListSheets, BulkDeleteTitleCountsProjects)
{
    struct Case {
        int count;
        const char *title;
    } cases[] = {{0, "Vymazať 0 projektov?"},
                 {1, "Vymazať 1 projekt?"},
                 {2, "Vymazať 2 projekty?"},
                 {5, "Vymazať 5 projektov?"},
                 {11, "Vymazať 11 projektov?"}};
    // 1 gives "projekt", 2 gives "projekty", and 0, 5 and 11 give "projektov".
    for (const Case &c : cases)
        EXPECT_EQ(ProjectListSheets::bulkDeleteTitle(c.count), QString::fromUtf8(c.title));
}

TEST_F(ListSheets, RequestsSetTheirTriggerAndEveryCloseClearsIt)
{
    auto project = addProject(QStringLiteral("Spot"), QStringLiteral("Reklamy"));
    // Six requests below each present one sheet. The blocked newGroup at the first step does not,
    // so the spy ends at 6.
    QSignalSpy presented(&sheets(), &ProjectListSheets::presented);

    controller().runGroupAction(QStringLiteral("Reklamy"), GroupAction::AddProject);
    EXPECT_TRUE(sheets().showNewProject());
    EXPECT_EQ(sheets().newProjectGroup(), std::optional<QString>(QStringLiteral("Reklamy")));
    // While one is up, another request waits for nothing: it is not stacked.
    controller().newGroup();
    // Refused while the new-project sheet is up, rather than queued behind it.
    EXPECT_FALSE(sheets().showNewGroup());
    // Closing clears both the trigger and the group the sheet was opened for.
    sheets().newProjectClosed();
    EXPECT_FALSE(sheets().showNewProject());
    EXPECT_EQ(sheets().newProjectGroup(), std::nullopt);
    // A later "Nový projekt" starts without a group.
    controller().newProject();
    EXPECT_EQ(sheets().newProjectGroup(), std::nullopt);
    sheets().newProjectClosed();

    // Opened from a project's menu, so the sheet remembers which project the new group should take
    // in.
    controller().runProjectAction(project, ProjectAction::NewGroup);
    EXPECT_EQ(sheets().projectPendingNewGroup(), project);
    sheets().newGroupClosed();
    controller().newGroup(); // from the toolbar: moves no project
    // The toolbar request clears the pending project. That is why creating "Nová" next leaves the
    // project in Reklamy.
    EXPECT_EQ(sheets().projectPendingNewGroup(), nullptr);
    sheets().createGroupFromSheet(QStringLiteral("Nová"), QStringLiteral("#6A4C93"));
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Reklamy")));
    sheets().newGroupClosed();

    controller().runProjectAction(project, ProjectAction::Rename);
    EXPECT_EQ(sheets().projectToRename(), project);
    sheets().colorOrRenameClosed();
    EXPECT_FALSE(sheets().isPresenting());
    controller().runProjectAction(project, ProjectAction::Delete);
    // Cancelling deletes nothing and closes the confirmation, so the store still holds the
    // project.
    sheets().cancelDeleteProject();
    EXPECT_FALSE(sheets().isPresenting());
    EXPECT_EQ(storedProjects().size(), 1);
    EXPECT_EQ(presented.size(), 6);
}

// Creating a group from a project's own menu moves that project into it. The move is saved, and
// the group is recorded as custom, coloured and expanded.
TEST_F(ListSheets, NewGroupFromAProjectsMenuTakesTheProjectIn)
{
    auto project = addProject(QStringLiteral("Spot"), std::nullopt);
    controller().runProjectAction(project, ProjectAction::NewGroup);
    sheets().createGroupFromSheet(QStringLiteral("Reklamy"), QStringLiteral("#6A4C93"));
    sheets().newGroupClosed();
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Reklamy")));
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(list.customGroups().contains(QStringLiteral("Reklamy")));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Reklamy")), QStringLiteral("#6A4C93"));
    EXPECT_TRUE(list.isGroupExpanded(QStringLiteral("Reklamy")));
}

TEST_F(ListSheets, ColourAndRenameSheets)
{
    auto project = addProject(QStringLiteral("Spot"), QStringLiteral("Reklamy"));
    project->setColor(QStringLiteral("#123456"));
    context->save();

    // A group without a stored colour starts on the fifth palette colour.
    controller();
    // Cleared after the controller exists, so Reklamy has no stored colour when its sheet opens.
    // The sheet then offers the palette's own colour, not the project's #123456.
    list.saveGroupColors({});
    controller().runGroupAction(QStringLiteral("Reklamy"), GroupAction::Recolor);
    EXPECT_EQ(sheets().groupColorTitle(), QStringLiteral("Farba zákazky: Reklamy"));
    EXPECT_EQ(sheets().groupColorCurrent(), QStringLiteral("#1982C4"));
    // Stored under the group's name in the list settings, not on its projects.
    sheets().confirmGroupColor(QStringLiteral("#EF233C"));
    sheets().colorOrRenameClosed();
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Reklamy")), QStringLiteral("#EF233C"));

    controller().runProjectAction(project, ProjectAction::Recolor);
    EXPECT_EQ(sheets().projectColorTitle(), QStringLiteral("Farba projektu: Spot"));
    sheets().confirmProjectColor(QStringLiteral("#8AC926"));
    sheets().colorOrRenameClosed();
    EXPECT_EQ(project->color(), QStringLiteral("#8AC926"));

    controller().runProjectAction(project, ProjectAction::Rename);
    sheets().confirmProjectRename(QStringLiteral("Spot 30 s"));
    sheets().colorOrRenameClosed();
    EXPECT_EQ(project->name(), QStringLiteral("Spot 30 s"));

    controller().runGroupAction(QStringLiteral("Reklamy"), GroupAction::Rename);
    sheets().confirmGroupRename(QStringLiteral("Kampane"));
    sheets().colorOrRenameClosed();
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Kampane")));
    // The rename carries the group's stored colour over to its new name.
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Kampane")), QStringLiteral("#EF233C"));
    // No unsaved changes: renaming and recolouring save as they go.
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(ListSheets, DeleteGroupCountsEveryProjectOfTheStore)
{
    auto a = addProject(QStringLiteral("a"), QStringLiteral("Svadby"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("Svadby"));
    // Three hidden projects, each with one session, so the group holds more than the listing
    // shows.
    for (const char *name : {"c", "d", "e"}) {
        auto hidden = addProject(QString::fromLatin1(name), QStringLiteral("Svadby"));
        hidden->setIsHidden(true);
        addSession(hidden, at(5));
    }
    addSession(a, at(6));
    // Prázdna has no projects. Skryté gets only the hidden "f" below.
    list.saveCustomGroups({QStringLiteral("Prázdna"), QStringLiteral("Skryté")});
    auto onlyHidden = addProject(QStringLiteral("f"), QStringLiteral("Skryté"));
    onlyHidden->setIsHidden(true);
    context->save();
    controller().refresh();
    ASSERT_EQ(controller().listedProjectsOf(QStringLiteral("Svadby")).size(), 2);

    controller().runGroupAction(QStringLiteral("Svadby"), GroupAction::Delete);
    // The count is taken from the store: a and b plus the hidden c, d and e give 5, against the 2
    // listed.
    EXPECT_EQ(sheets().groupToDeleteCount(), 5);
    EXPECT_EQ(sheets().deleteGroupMessage(),
              QStringLiteral("Skupina \"Svadby\" obsahuje 5 projektov. Čo chceš urobiť?"));
    // true deletes the projects along with their sessions. That is 3 hidden sessions plus a's,
    // leaving only "f" and no sessions.
    sheets().confirmDeleteGroup(true);
    EXPECT_FALSE(sheets().groupToDelete());
    EXPECT_EQ(names(storedProjects()), QStringList({"f"}));
    EXPECT_EQ(sessionCount(), 0);
    sheets().confirmDeleteGroup(true); // the trigger is gone: nothing more happens
    EXPECT_EQ(storedProjects().size(), 1);

    // With no projects, the message names no count.
    controller().runGroupAction(QStringLiteral("Prázdna"), GroupAction::Delete);
    EXPECT_EQ(sheets().deleteGroupMessage(), QStringLiteral("Skupina \"Prázdna\" bude odstránená."));
    // For an empty custom group, confirming just drops its name from the custom groups.
    sheets().confirmDeleteGroup(false);
    EXPECT_FALSE(list.customGroups().contains(QStringLiteral("Prázdna")));

    controller().runGroupAction(QStringLiteral("Skryté"), GroupAction::Delete);
    // Counts the hidden "f", although the listing shows nothing in Skryté.
    EXPECT_EQ(sheets().groupToDeleteCount(), 1);
    sheets().confirmDeleteGroup(false); // keeps the project, without a group
    // false keeps the group's projects and clears their group.
    EXPECT_EQ(onlyHidden->eventName(), std::nullopt);
    EXPECT_EQ(storedProjects().size(), 1);
    (void)b;
}

TEST_F(ListSheets, DeleteProjectWithItsSessions)
{
    auto project = addProject(QStringLiteral("Spot"), std::nullopt);
    addSession(project, at(3));
    addSession(project, at(4));
    controller().setSelectedProject(project);
    // Deleting through the selection opens the same confirmation as the row's menu.
    controller().requestDeleteSelected();
    ASSERT_EQ(sheets().projectToDelete(), project);
    // Removes the project and both its sessions, saves, and clears the trigger.
    sheets().deleteProject();
    EXPECT_EQ(sheets().projectToDelete(), nullptr);
    EXPECT_TRUE(storedProjects().isEmpty());
    EXPECT_EQ(sessionCount(), 0);
    EXPECT_FALSE(context->hasChanges());
    // With the trigger cleared, a second call has nothing to delete.
    sheets().deleteProject(); // cleared: nothing
}

TEST_F(ListSheets, PickAllAndItsLabelFollowTheVisibleProjects)
{
    auto a = addProject(QStringLiteral("a"), QStringLiteral("J"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("J"));
    auto c = addProject(QStringLiteral("c"), std::nullopt);
    controller().toggleBulkMode();
    controller().toggleProjectSelection(a);
    controller().toggleProjectSelection(b);
    // Two of the three listed projects are picked, and the standalone c is not.
    EXPECT_FALSE(controller().allVisibleSelected());
    // The first call picks all 3, standalone c included. The second, with all picked, clears them.
    controller().toggleSelectAll();
    EXPECT_EQ(controller().pickedProjects().size(), 3);
    EXPECT_TRUE(controller().allVisibleSelected());
    controller().toggleSelectAll();
    EXPECT_TRUE(controller().pickedProjects().isEmpty());

    // Under a search, pick-all takes what the search leaves; a pick made under the search stays
    // when the search is cleared.
    controller().setSearchText(QStringLiteral("c"));
    // The search "c" lists only c, so pick-all takes just that one.
    controller().toggleSelectAll();
    controller().setSearchText(QString());
    EXPECT_EQ(controller().pickedProjects(), QList<ProjectPtr>({c}));
}

TEST_F(ListSheets, NoListedProjectsPickNothing)
{
    controller().toggleBulkMode();
    // With nothing listed, "all selected" is false and select-all picks nothing.
    EXPECT_FALSE(controller().allVisibleSelected());
    controller().toggleSelectAll();
    EXPECT_TRUE(controller().pickedProjects().isEmpty());
}

TEST_F(ListSheets, APickTheListNoLongerShowsLeavesThePicks)
{
    auto a = addProject(QStringLiteral("Logo"), QStringLiteral("J"));
    auto b = addProject(QStringLiteral("Spot"), QStringLiteral("J"));
    auto c = addProject(QStringLiteral("Klip"), std::nullopt);
    controller().toggleBulkMode();
    controller().toggleSelectAll();
    ASSERT_EQ(controller().pickedProjects().size(), 3);

    // The search hides two of them: they leave the picks and stay out when it is cleared.
    controller().setSearchText(QStringLiteral("klip"));
    EXPECT_EQ(controller().pickedProjects(), QList<ProjectPtr>({c}));
    controller().setSearchText(QString());
    EXPECT_EQ(controller().pickedProjects(), QList<ProjectPtr>({c}));

    // Hidden elsewhere with the hidden toggle off: it leaves the picks too.
    controller().toggleProjectSelection(a);
    a->setIsHidden(true);
    context->save();
    controller().refresh();
    // Hidden while the hidden toggle is off, a drops out of the listing at refresh and out of the
    // picks with it.
    EXPECT_EQ(controller().pickedProjects(), QList<ProjectPtr>({c}));

    // So the bulk delete, its title included, reaches only what is listed.
    controller().requestBulkDelete();
    ASSERT_TRUE(sheets().bulkDeleteConfirm());
    EXPECT_EQ(sheets().bulkDeleteTitle(), QStringLiteral("Vymazať 1 projekt?"));
    // Deletes only c; Logo and Spot stay stored.
    sheets().bulkDeleteProjects();
    QStringList left = names(storedProjects());
    left.sort();
    EXPECT_EQ(left, QStringList({"Logo", "Spot"}));
    EXPECT_EQ(storedProjects().size(), 2);
    // A completed bulk delete leaves bulk mode and closes its confirmation.
    EXPECT_FALSE(controller().isEditMode());
    EXPECT_FALSE(sheets().bulkDeleteConfirm());
    (void)b;
}

TEST_F(ListSheets, BulkDeleteCountsOnlyProjectsThatStillExist)
{
    auto a = addProject(QStringLiteral("a"), QStringLiteral("J"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("J"));
    addSession(a, at(3));
    controller().toggleBulkMode();
    controller().toggleSelectAll();
    // Removed behind the controller's back, so its picks still name b until the next listing.
    context->remove(b); // deleted elsewhere, before the next listing
    context->save();
    controller().requestBulkDelete();
    // The title counts 1, because only a still exists in the store.
    EXPECT_EQ(sheets().bulkDeleteTitle(), QStringLiteral("Vymazať 1 projekt?"));
    // Cancelling keeps bulk mode and the picks.
    sheets().cancelBulkDelete();
    // Cancelling keeps bulk mode and a's pick, so the delete can be requested again.
    EXPECT_TRUE(controller().isEditMode());
    EXPECT_EQ(controller().pickedProjects(), QList<ProjectPtr>({a}));
    controller().requestBulkDelete();
    // Deletes a with its one session, which empties the store and the picks.
    sheets().bulkDeleteProjects();
    EXPECT_TRUE(storedProjects().isEmpty());
    EXPECT_EQ(sessionCount(), 0);
    EXPECT_TRUE(controller().pickedProjects().isEmpty());
}

TEST_F(ListSheets, BulkHideShowMoveAndUngroup)
{
    auto a = addProject(QStringLiteral("a"), QStringLiteral("Alfa"));
    auto b = addProject(QStringLiteral("b"), QStringLiteral("Beta"));
    auto c = addProject(QStringLiteral("c"), std::nullopt);
    // Shows hidden projects, so b is listed and can be picked.
    list.setShowHidden(true);
    b->setIsHidden(true);
    context->save();
    controller().refresh();
    // Read before any bulk change, to prove at the end that the group order was not rewritten.
    const QString order = preferences.value(QLatin1String(ProjectListSettings::kGroupOrder)).toString();

    // One hidden, one visible: hides both.
    controller().toggleBulkMode();
    controller().toggleProjectSelection(a);
    controller().toggleProjectSelection(b);
    // With a mix of hidden and visible picks, every pick is hidden, and bulk mode ends.
    controller().bulkToggleHidden();
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(controller().isEditMode());
    // Both hidden: shows both.
    controller().toggleBulkMode();
    controller().toggleProjectSelection(a);
    controller().toggleProjectSelection(b);
    // When every pick is already hidden, the toggle shows them all.
    controller().bulkToggleHidden();
    EXPECT_FALSE(a->isHidden());
    EXPECT_FALSE(b->isHidden());

    controller().refresh();
    // The group names offered for a move come from the listing: both groups, in this order.
    EXPECT_EQ(controller().bulkGroupNames(), QStringList({"Alfa", "Beta"}));
    controller().toggleBulkMode();
    controller().toggleProjectSelection(a);
    controller().toggleProjectSelection(c);
    // The standalone c is moved into Beta together with a.
    controller().bulkMoveToGroup(QStringLiteral("Beta"));
    EXPECT_EQ(a->eventName(), std::optional<QString>(QStringLiteral("Beta")));
    EXPECT_EQ(c->eventName(), std::optional<QString>(QStringLiteral("Beta")));
    EXPECT_FALSE(controller().isEditMode());

    controller().refresh();
    controller().toggleBulkMode();
    controller().toggleProjectSelection(a);
    controller().toggleProjectSelection(b);
    // Clears the group of both picks; nothing is deleted.
    controller().bulkUngroup();
    EXPECT_EQ(a->eventName(), std::nullopt);
    EXPECT_EQ(b->eventName(), std::nullopt);
    // The moves and ungrouping were saved.
    EXPECT_FALSE(context->hasChanges());
    // None of it touched the group metadata.
    EXPECT_EQ(preferences.value(QLatin1String(ProjectListSettings::kGroupOrder)).toString(), order);
}

TEST_F(ListSheets, OnlyStandaloneProjectsOfferNoGroupToMoveInto)
{
    addProject(QStringLiteral("a"), std::nullopt);
    controller().refresh();
    // With only standalone projects listed, there is no group to offer for a move.
    EXPECT_TRUE(controller().bulkGroupNames().isEmpty());
}
