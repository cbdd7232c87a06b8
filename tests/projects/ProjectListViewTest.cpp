// The Projects tab driven as a user would: clicks, typing, menus, toggles.
#include "ProjectsFixture.h"

#include "ui/ContentUnavailableView.h"
#include "projects/DetailColumnView.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectListToolBar.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectRowDelegate.h"
#include "projects/ProjectSearchBar.h"
#include "projects/ProjectSummaryView.h"
#include "projects/ProjectTreeView.h"
#include "projects/StandalonePanel.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

class ProjectListScreen : public ProjectsFixture {
protected:
    // Builds the view lazily on the first call, so a test can fill the store before the screen
    // first lists it; later calls return the same instance. The fixed size and show() give rows
    // real geometry, which click() and the checkbox rectangles depend on.
    ProjectListView &screen()
    {
        if (!m_view) {
            m_view = std::make_unique<ProjectListView>(ProjectListView::Services{context.get(), &settings, nullptr, &clock});
            m_view->resize(1200, 800);
            m_view->show();
            // Lets the pending show and layout events run before a test reads positions, expansion
            // or visibility.
            QCoreApplication::processEvents();
        }
        return *m_view;
    }
    ProjectTreeView &groups() { return *screen().groupList(); }
    // The grouped tree's own model; shownRows walks it and tests take group and project indexes
    // from it.
    ProjectTreeModel &model() { return *groups().projectModel(); }

    // The group names and project names the group list shows, in order; a collapsed group shows "[name]".
    QStringList shownRows()
    {
        // Walks only the top-level group indexes and their direct children. A collapsed group adds
        // just its bracketed header, so a closed Reklama holding two projects yields the single
        // row "[Reklama]" and none of its projects.
        QStringList rows;
        for (int g = 0; g < model().rowCount(); ++g) {
            const QModelIndex group = model().index(g, 0);
            // Expansion is read from the view, not from the stored settings, so the result is what
            // is on screen.
            const bool open = groups().isExpanded(group);
            rows << (open ? group.data().toString() : QLatin1Char('[') + group.data().toString() + QLatin1Char(']'));
            if (!open)
                continue;
            for (int p = 0; p < model().rowCount(group); ++p)
                rows << QStringLiteral("  ") + model().index(p, 0, group).data().toString();
        }
        return rows;
    }
    // Settles the list after a change in the store or the preferences.
    void settle()
    {
        // A single pass can leave events that the first round queued, such as a re-listing after a
        // store save; three passes give such chains room to finish before a test reads the list.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void click(QAbstractItemView &view, const QModelIndex &index, QPoint at = {})
    {
        // The click lands in viewport coordinates. A null point, which includes an explicit
        // QPoint(0, 0), falls back to the centre of the row's visual rect.
        const QRect rect = view.visualRect(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at.isNull() ? rect.center() : at);
    }
    QStringList menuTexts(const QModelIndex &index)
    {
        // The menu is owned here and deleted on return; only its entry texts survive the call.
        std::unique_ptr<QMenu> menu(groups().contextMenuFor(index));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        return texts;
    }
    QAction *menuAction(QMenu &menu, const QString &text)
    {
        // Searches only the top-level entries, not submenus, and returns the first exact text
        // match or nullptr.
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // The view is destroyed in TearDown, before the fixture object and the store, settings and
    // clock the view was built over are torn down.
    void TearDown() override { m_view.reset(); }

private:
    // Null until the first screen() call in a test.
    std::unique_ptr<ProjectListView> m_view;
};

TEST_F(ProjectListScreen, GroupsOpenAndCloseByClickAndStayAsLeft)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadba"));
    addProject(QStringLiteral("Spot"), QStringLiteral("Reklama"), 2);
    // Both groups start expanded, Reklama above Svadba, each project indented under its group.
    EXPECT_EQ(shownRows(), QStringList({"Reklama", "  Spot", "Svadba", "  Strih"}));

    // A click on a header toggles the group; the closed state is also written to the list
    // settings, as checked below.
    click(groups(), model().indexOfGroup(QStringLiteral("Reklama")));
    EXPECT_EQ(shownRows(), QStringList({"[Reklama]", "Svadba", "  Strih"}));
    EXPECT_FALSE(list.isGroupExpanded(QStringLiteral("Reklama")));

    // A store change leaves the closed group closed.
    addProject(QStringLiteral("Banner"), QStringLiteral("Reklama"), 3);
    // The store change reaches the list through queued events, hence the settle before reading
    // rows.
    settle();
    EXPECT_EQ(shownRows(), QStringList({"[Reklama]", "Svadba", "  Strih"}));

    click(groups(), model().indexOfGroup(QStringLiteral("Reklama")));
    // Reopened, the group shows the project added while it was closed, listed before Spot.
    EXPECT_EQ(shownRows(), QStringList({"Reklama", "  Banner", "  Spot", "Svadba", "  Strih"}));
    EXPECT_TRUE(list.isGroupExpanded(QStringLiteral("Reklama")));
}

TEST_F(ProjectListScreen, GroupMenuEntriesFollowTheOrderMode)
{
    // Creates projects a, b and c, each alone in group A, B or C.
    for (const char *name : {"A", "B", "C"})
        addProject(QString::fromLatin1(name).toLower(), QString::fromLatin1(name));
    // Manual order mode with an explicit saved order; the move entries checked below depend on
    // this mode.
    list.setGroupSortAuto(false);
    list.saveGroupOrder({"A", "B", "C"});
    settle();
    // Fatal here so the move checks below run against the saved order rather than another one.
    ASSERT_EQ(shownRows().first(), QStringLiteral("A"));
    // Keeps only the "Posunúť" entries of a group's context menu, in menu order.
    const auto moves = [&](const char *group) {
        QStringList found;
        for (const QString &text : menuTexts(model().indexOfGroup(QString::fromLatin1(group)))) {
            if (text.startsWith(QStringLiteral("Posunúť")))
                found << text;
        }
        return found;
    };
    // An edge group offers only the one direction it can move in; the middle group offers both.
    EXPECT_EQ(moves("A"), QStringList({"Posunúť dole"}));
    EXPECT_EQ(moves("B"), QStringList({"Posunúť hore", "Posunúť dole"}));
    EXPECT_EQ(moves("C"), QStringList({"Posunúť hore"}));

    // Moving B up through its menu reorders the list.
    {
        // The block ends the menu's life right after the trigger, before settle re-lists the
        // groups.
        std::unique_ptr<QMenu> menu(groups().contextMenuFor(model().indexOfGroup(QStringLiteral("B"))));
        menuAction(*menu, QStringLiteral("Posunúť hore"))->trigger();
    }
    settle();
    // Moving B up swaps it with A while C stays last, and the on-screen rows follow the stored
    // order.
    EXPECT_EQ(list.groupOrder(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(shownRows(), QStringList({"B", "  b", "A", "  a", "C", "  c"}));

    // The sort menu switches to the automatic order: no move entries.
    QAction *automatic = nullptr;
    // The automatic entry is found by text in the toolbar's sort menu; if several matched, the
    // last one would win.
    for (QAction *action : screen().toolBar()->sortMenu()->actions()) {
        if (action->text() == QStringLiteral("Auto podľa aktivity"))
            automatic = action;
    }
    ASSERT_TRUE(automatic);
    // Unchecked because the test switched to manual order above.
    EXPECT_FALSE(automatic->isChecked());
    automatic->trigger();
    settle();
    EXPECT_TRUE(list.groupSortAuto());
    // With automatic order no group offers a move entry.
    EXPECT_TRUE(moves("B").isEmpty());

    // Pinning from the menu puts the group first.
    {
        std::unique_ptr<QMenu> menu(groups().contextMenuFor(model().indexOfGroup(QStringLiteral("C"))));
        // Pinning still reorders in automatic mode: the pinned group goes above the rest.
        menuAction(*menu, QStringLiteral("Pripnúť hore"))->trigger();
    }
    settle();
    EXPECT_EQ(shownRows().first(), QStringLiteral("C"));
    // A pinned group's menu begins with the unpin entry instead.
    EXPECT_EQ(menuTexts(model().indexOfGroup(QStringLiteral("C"))).first(), QStringLiteral("Odopnúť"));
}

TEST_F(ProjectListScreen, SearchNarrowsTheListAndClears)
{
    // Two grouped projects and one standalone one, which has no group.
    addProject(QStringLiteral("Svadba Cut"), QStringLiteral("Svadby"));
    addProject(QStringLiteral("Reklama spot"), QStringLiteral("Reklamy"));
    addProject(QStringLiteral("Voľný strih"), std::nullopt);
    ProjectSearchBar &search = *screen().searchBar();
    // The clear button appears only once the field holds text.
    EXPECT_FALSE(search.clearButton()->isVisible());
    // The standalone panel is shown because a standalone project exists.
    EXPECT_TRUE(screen().standalonePanel()->isVisible());

    // Lower-case "cut" still matches "Svadba Cut", so matching ignores case; the Reklamy group,
    // with no match, disappears entirely rather than showing an empty header.
    QTest::keyClicks(search.field(), QStringLiteral("cut"));
    settle();
    EXPECT_EQ(shownRows(), QStringList({"Svadby", "  Svadba Cut"}));
    EXPECT_TRUE(search.clearButton()->isVisible());
    EXPECT_FALSE(screen().standalonePanel()->isVisible()); // no standalone project matches

    // Only spaces: treated as no search, yet the field is not empty, so the clear button stays.
    search.field()->setText(QStringLiteral("   "));
    settle();
    // Four rows: two group headers and their two projects, all expanded.
    EXPECT_EQ(shownRows().size(), 4); // blanks are no search
    EXPECT_TRUE(search.clearButton()->isVisible());

    // One click empties the field, hides the button and resets the controller's search text.
    QTest::mouseClick(search.clearButton(), Qt::LeftButton);
    EXPECT_EQ(search.text(), QString());
    EXPECT_FALSE(search.clearButton()->isVisible());
    EXPECT_EQ(screen().controller().searchText(), QString());
}

TEST_F(ProjectListScreen, TogglesFilterAndShowTheirState)
{
    // Three projects in one group: one paid, one hidden, one ordinary; the save lets the screen
    // list them with their flags.
    auto paid = addProject(QStringLiteral("Hotový"), QStringLiteral("Job"), 1);
    paid->setIsPaid(true);
    auto hidden = addProject(QStringLiteral("Skrytý"), QStringLiteral("Job"), 2);
    hidden->setIsHidden(true);
    addProject(QStringLiteral("Bežný"), QStringLiteral("Job"), 3);
    context->save();
    ProjectListToolBar &bar = *screen().toolBar();
    // By default paid projects are listed and hidden ones are not; each tooltip names what a click
    // would do next.
    EXPECT_EQ(shownRows(), QStringList({"Job", "  Bežný", "  Hotový"}));
    EXPECT_EQ(bar.paidButton()->toolTip(), QStringLiteral("Skryť uhradené"));
    EXPECT_EQ(bar.hiddenButton()->toolTip(), QStringLiteral("Zobraziť skryté"));

    QTest::mouseClick(bar.paidButton(), Qt::LeftButton);
    settle();
    // One click on the paid toggle turns the stored preference off and drops Hotový from the list.
    EXPECT_FALSE(list.showPaid());
    EXPECT_EQ(shownRows(), QStringList({"Job", "  Bežný"}));
    EXPECT_EQ(bar.paidButton()->toolTip(), QStringLiteral("Zobraziť uhradené"));

    QTest::mouseClick(bar.hiddenButton(), Qt::LeftButton);
    settle();
    // Showing hidden adds Skrytý back; Hotový stays out because paid projects are still hidden.
    EXPECT_TRUE(list.showHidden());
    EXPECT_EQ(shownRows(), QStringList({"Job", "  Bežný", "  Skrytý"}));
    EXPECT_EQ(bar.hiddenButton()->toolTip(), QStringLiteral("Skryť skryté"));
    const QModelIndex hiddenRow = model().indexOf(hidden);
    // The row data carries the hidden flag along with the name, for the row delegate.
    EXPECT_TRUE(hiddenRow.data(ProjectTreeModel::RowDataRole).value<ProjectRowData>().hidden);

    // Bulk mode: checkboxes appear; clicking one picks the project without selecting it.
    EXPECT_EQ(bar.bulkButton()->toolTip(), QStringLiteral("Hromadný výber"));
    // Bulk mode is the controller's edit mode; the tooltip flips to the exit label.
    QTest::mouseClick(bar.bulkButton(), Qt::LeftButton);
    EXPECT_TRUE(screen().controller().isEditMode());
    EXPECT_EQ(bar.bulkButton()->toolTip(), QStringLiteral("Ukončiť hromadný výber"));
    // The checkbox rectangle is derived from the row's visual rect; the fatal check keeps the
    // click from landing outside it.
    const QRect box = ProjectRowDelegate::checkboxRect(groups().visualRect(hiddenRow), hiddenRow);
    ASSERT_FALSE(box.isEmpty());
    // Clicking the box adds to the bulk picks and leaves the ordinary selection empty.
    click(groups(), hiddenRow, box.center());
    EXPECT_TRUE(screen().controller().bulkSelection().contains(hidden));
    EXPECT_EQ(screen().controller().selectedProject(), nullptr);
    const QModelIndex group = model().indexOfGroup(QStringLiteral("Job"));
    // One of the group's two listed projects picked gives the mixed state.
    EXPECT_EQ(BulkSelection::State(group.data(ProjectTreeModel::BulkStateRole).toInt()), BulkSelection::State::Some);
    // Clicking the group's box picks its remaining listed project: Bežný joins Skrytý for a count
    // of 2, while Hotový is not listed and stays out.
    click(groups(), group,
          ProjectRowDelegate::checkboxRect(groups().visualRect(group), group).center()); // picks the rest
    EXPECT_EQ(screen().controller().bulkSelection().count(), 2);
    EXPECT_TRUE(groups().isExpanded(group)); // the checkbox does not close the group
    QTest::mouseClick(bar.bulkButton(), Qt::LeftButton);
    // Leaving bulk mode drops all picks.
    EXPECT_TRUE(screen().controller().bulkSelection().isEmpty());
}

TEST_F(ProjectListScreen, SelectionShowsTheDetailAndADeletedProjectLeavesIt)
{
    // Rate 40 and one 5400 s session: 1.5 h × 40 = 60, shown as the "€60" figure below.
    auto project = addProject(QStringLiteral("Svadba Novákovci"), QStringLiteral("Svadby"));
    project->setHourlyRate(40);
    addSession(project, at(5), 5400);
    auto loose = addProject(QStringLiteral("Voľný"), std::nullopt);
    DetailColumnView &detail = *screen().detailColumn();
    // Nothing is selected yet, so the column shows its placeholder.
    EXPECT_TRUE(detail.showsPlaceholder());
    EXPECT_EQ(detail.placeholder()->title(), QStringLiteral("Vyber projekt"));

    // A plain click on a row selects the project and fills the detail column.
    click(groups(), model().indexOf(project));
    EXPECT_EQ(screen().controller().selectedProject(), project);
    ASSERT_FALSE(detail.showsPlaceholder());
    auto *summary = qobject_cast<ProjectSummaryView *>(detail.detail());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->titleText(), QStringLiteral("Svadba Novákovci"));
    EXPECT_TRUE(summary->figures().contains(qMakePair(QStringLiteral("Odmena"), QStringLiteral("€60"))));

    // The standalone panel shares the selection; the same screen takes the next project.
    ProjectTreeView &panel = *screen().standalonePanel()->list();
    // The standalone panel has its own tree and model; the index must come from that model.
    click(panel, panel.projectModel()->indexOf(loose));
    EXPECT_EQ(screen().controller().selectedProject(), loose);
    // The same summary widget is reused and retitled rather than replaced.
    EXPECT_EQ(detail.detail(), summary);
    EXPECT_EQ(summary->titleText(), QStringLiteral("Voľný"));
    // Selecting in the panel clears the group list's selection, so one row at most is highlighted.
    EXPECT_TRUE(groups().selectionModel()->selectedIndexes().isEmpty());

    // Delete on the selected row asks to delete it, and deletes nothing by asking.
    QSignalSpy asked(&screen().requests(), &ProjectListRequests::projectDeleteRequested);
    // Focus sends the Delete key to the panel's tree.
    panel.setFocus();
    QTest::keyClick(&panel, Qt::Key_Delete);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first().value<ProjectPtr>(), loose);
    // The request by itself deletes nothing; acting on it is up to whatever receives the signal.
    EXPECT_FALSE(loose->isDeleted());

    // Deleted elsewhere: the column goes back to its placeholder and nothing stays selected.
    context->remove(loose);
    context->save();
    settle();
    EXPECT_TRUE(detail.showsPlaceholder());
    EXPECT_EQ(screen().controller().selectedProject(), nullptr);
    // The panel hides because its only project is gone.
    EXPECT_FALSE(screen().standalonePanel()->isVisible());
}

TEST_F(ProjectListScreen, AnEmptyStoreShowsThePlaceholderAndAFilteredOneDoesNot)
{
    // With nothing stored, the empty-state view is shown with its title and description.
    EXPECT_TRUE(screen().emptyState()->isVisible());
    EXPECT_EQ(screen().emptyState()->title(), QStringLiteral("Žiadne projekty"));
    EXPECT_EQ(screen().emptyState()->description(),
              QStringLiteral("Spusti Final Cut Pro a otvor projekt\nalebo vytvor projekt manuálne cez +"));
    auto hidden = addProject(QStringLiteral("Skrytý"), QStringLiteral("Job"));
    hidden->setIsHidden(true);
    context->save();
    settle();
    // A project exists but is hidden: the empty state gives way to the list, which shows no rows
    // at all, not even the Job header.
    EXPECT_FALSE(screen().emptyState()->isVisible());
    EXPECT_TRUE(groups().isVisible());
    EXPECT_TRUE(shownRows().isEmpty());
}

TEST_F(ProjectListScreen, IgnoringIsAskedAndCanBeTakenBack)
{
    auto project = addProject(QStringLiteral("Pokus"), QStringLiteral("Job"));
    addProject(QStringLiteral("Iný"), QStringLiteral("Job"));
    QList<QString> asked;
    bool answer = false;
    // Replaces the real confirmation with one that records each title and answers with the current
    // value of answer, so no dialog blocks the test.
    groups().setConfirm([&](QWidget *, const Confirmation &confirmation) {
        asked << confirmation.title;
        return answer;
    });
    // A fatal failure inside the lambda returns only from the lambda; the test goes on.
    const auto runIgnore = [&] {
        std::unique_ptr<QMenu> menu(groups().contextMenuFor(model().indexOf(project)));
        QAction *ignore = menuAction(*menu, QStringLiteral("Ignorovať projekt"));
        ASSERT_TRUE(ignore);
        ignore->trigger();
    };
    runIgnore();
    EXPECT_EQ(asked, QList<QString>({"Ignorovať projekt?"}));
    // A declined confirmation leaves the flag unchanged.
    EXPECT_FALSE(project->isIgnored()); // declined

    answer = true;
    runIgnore();
    settle();
    EXPECT_TRUE(project->isIgnored());
    // An ignored project leaves the list just as a hidden one does.
    EXPECT_EQ(shownRows(), QStringList({"Job", "  Iný"}));

    // Among the hidden projects it can be tracked again.
    list.setShowHidden(true);
    settle();
    ASSERT_TRUE(model().indexOf(project).isValid());
    EXPECT_TRUE(model().indexOf(project).data(ProjectTreeModel::RowDataRole).value<ProjectRowData>().ignored);
    {
        std::unique_ptr<QMenu> menu(groups().contextMenuFor(model().indexOf(project)));
        // The trigger itself clears the flag; no settle is needed before the check.
        menuAction(*menu, QStringLiteral("Znova sledovať projekt"))->trigger();
    }
    EXPECT_FALSE(project->isIgnored());
}

TEST_F(ProjectListScreen, PanelHeightFollowsTheHandleAndIsStoredWhenReleased)
{
    // One standalone project makes the panel visible.
    addProject(QStringLiteral("Voľný"), std::nullopt);
    StandalonePanel &panel = *screen().standalonePanel();
    ASSERT_TRUE(panel.isVisible());
    // The drag height starts at 260, while the list inside is sized to its rows, one row here.
    EXPECT_EQ(panel.drag().height(), 260);
    EXPECT_EQ(panel.list()->height(), ProjectRowDelegate::kProjectHeight + 4); // one row needs no more
    QWidget *handle = panel.handle();
    const QPoint start = handle->rect().center();
    // Press, then move 100 px up from the handle's centre.
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start - QPoint(0, 100));
    // QTest::mouseMove does not carry the pressed button everywhere; send the move as the platform would.
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(0, 100)), handle->mapToGlobal(QPointF(start - QPoint(0, 100))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Sent synchronously, so the new height can be read right after.
    QCoreApplication::sendEvent(handle, &move);
    // Moving up enlarges the panel: 260 + 100 = 360.
    EXPECT_EQ(panel.drag().height(), 360);
    EXPECT_EQ(list.bottomPanelHeight(), 260); // nothing stored during the drag
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(0, 100));
    // Only the release stores the height in the list settings.
    EXPECT_EQ(list.bottomPanelHeight(), 360);
}
