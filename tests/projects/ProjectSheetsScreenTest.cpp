// Every sheet and confirmation of the Projects tab opened from its menus, toolbar and bulk bar, filled
// as a user would, with what it stored; pictures of each are left in test-artifacts/projects.
#include "ProjectsFixture.h"

#include "model/KeyText.h"
#include "projects/BulkEditBar.h"
#include "projects/ColorPickerSheet.h"
#include "projects/ColorSwatchRowWidget.h"
#include "projects/GroupExportView.h"
#include "projects/NewGroupView.h"
#include "projects/NewProjectView.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectListDialogsView.h"
#include "projects/ProjectListToolBar.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectSearchBar.h"
#include "projects/ProjectTreeView.h"
#include "projects/RenameSheet.h"
#include "ui/SheetButtonBar.h"
#include "projects/StandalonePanel.h"
#include "reports/ExportOptionsSheet.h"
#include "ui/SegmentedControlWidget.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

class ProjectSheets : public ProjectsFixture {
protected:
    // Built once per test on the first call, sized and shown, then settled before any menu or
    // sheet is used.
    ProjectListView &screen()
    {
        if (!m_view) {
            m_view =
                std::make_unique<ProjectListView>(ProjectListView::Services{context.get(), &settings, nullptr, &clock});
            m_view->resize(1100, 760);
            m_view->show();
            settle();
        }
        return *m_view;
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    ProjectListController &controller() { return screen().controller(); }
    // The sheet the dialogs view currently presents, or null when none is up.
    QDialog *current() { return screen().dialogs()->currentDialog(); }
    // A non-fatal check records a missing or different sheet and returns null; callers follow with
    // ASSERT_TRUE so the test stops there instead of dereferencing it.
    template <class T> T *sheet()
    {
        auto *found = qobject_cast<T *>(current());
        EXPECT_TRUE(found) << "the expected sheet is not up";
        return found;
    }

    // Depth-first: a top-level match is returned before anything in a submenu, and submenus are
    // searched in menu order, so the first matching text anywhere wins.
    static QAction *findAction(QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
            if (action->menu()) {
                if (QAction *inner = findAction(*action->menu(), text))
                    return inner;
            }
        }
        return nullptr;
    }
    // Runs an entry of a context menu of the list (a group header or a project row, in the groups or
    // in the standalone panel).
    void runMenu(ProjectTreeView &view, const QModelIndex &index, const QString &text)
    {
        ASSERT_TRUE(index.isValid());
        std::unique_ptr<QMenu> menu(view.contextMenuFor(index));
        ASSERT_TRUE(menu);
        QAction *action = findAction(*menu, text);
        ASSERT_TRUE(action) << text.toStdString();
        // Triggers the action as a menu click would, then settles so the sheet it opens is
        // current.
        action->trigger();
        settle();
    }
    void runGroupMenu(const QString &group, const QString &text)
    {
        runMenu(*screen().groupList(), screen().groupList()->projectModel()->indexOfGroup(group), text);
    }
    void runProjectMenu(const ProjectPtr &project, const QString &text)
    {
        // Standalone projects are not in the grouped tree, so an invalid index there sends the
        // lookup to the panel's tree.
        ProjectTreeView *view = screen().groupList();
        if (!view->projectModel()->indexOf(project).isValid())
            view = screen().standalonePanel()->list();
        runMenu(*view, view->projectModel()->indexOf(project), text);
    }
    void runAddMenu(const QString &text)
    {
        // Searches the toolbar's add menu, submenus included.
        QAction *action = findAction(*screen().toolBar()->addMenu(), text);
        ASSERT_TRUE(action);
        action->trigger();
        settle();
    }
    // The first button with exactly this text; null if none matches, or if that button is not a
    // QPushButton.
    static QPushButton *button(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == text)
                return qobject_cast<QPushButton *>(b);
        }
        return nullptr;
    }
    // The texts of the buttons (their order on screen is the desktop's).
    static QStringList buttonTexts(QMessageBox *box)
    {
        QStringList texts;
        for (QAbstractButton *b : box->buttons())
            texts << b->text();
        // Sorted so the comparison does not depend on the platform's button order.
        texts.sort();
        return texts;
    }
    void picture(QWidget *widget, const QString &name)
    {
        // Repaint and settle before grabbing so the image holds the current state; a failed save
        // fails the test without stopping it.
        widget->repaint();
        settle();
        EXPECT_TRUE(widget->grab().save(artifactsDir(QStringLiteral("projects")) + u'/' + name));
    }
    // Every stored project, regardless of what the list filters out.
    QList<ProjectPtr> storedProjects() { return context->fetch(Query<FCPProject>()); }

    // The view is destroyed in TearDown, before the fixture's store and settings go.
    void TearDown() override { m_view.reset(); }

private:
    std::unique_ptr<ProjectListView> m_view;
};

TEST_F(ProjectSheets, NewProjectFromTheToolbarWithAGroupTypedInPlace)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadby"));
    // Svadby gets a stored colour, and the currency is set before the screen is built.
    list.saveGroupColors({{QStringLiteral("Svadby"), QStringLiteral("#6A4C93")}});
    settings.currency.set(QStringLiteral("EUR"));
    // Builds the screen before the add menu is used.
    screen();
    runAddMenu(QStringLiteral("Nový projekt"));
    auto *view = sheet<NewProjectView>();
    ASSERT_TRUE(view);
    // Confirm stays disabled for an empty name and for one of spaces only.
    EXPECT_FALSE(view->buttons()->confirmButton()->isEnabled());
    QTest::keyClicks(view->nameField(), QStringLiteral("   "));
    EXPECT_FALSE(view->buttons()->confirmButton()->isEnabled());
    // Return in the name field does nothing.
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    // The sheet is still the current dialog.
    EXPECT_EQ(current(), view);
    // Cleared so the real name does not keep the spaces typed before it.
    view->nameField()->clear();
    QTest::keyClicks(view->nameField(), QStringLiteral("Spot 30 s"));
    EXPECT_TRUE(view->buttons()->confirmButton()->isEnabled());
    // Clicking a swatch sets the form's colour.
    QTest::mouseClick(view->swatches()->swatch(4), Qt::LeftButton);
    EXPECT_EQ(view->form().selectedColor(), QStringLiteral("#004E89"));

    QComboBox *picker = view->groupPicker();
    // The group picker starts on the no-group entry.
    EXPECT_EQ(picker->currentText(), keyText("new_project_no_group"));
    // Choosing the entry tagged kNewGroupTag opens the inline new-group row; the picker then shows
    // no entry until a name is typed.
    picker->setCurrentIndex(picker->findData(QString::fromLatin1(NewProjectForm::kNewGroupTag)));
    EXPECT_TRUE(view->newGroupRow()->isVisible());
    EXPECT_EQ(picker->currentIndex(), -1); // no entry chosen while the name is blank
    const int heightWithoutRow = 470;
    // The extra row makes the sheet at least 40 px taller.
    EXPECT_GE(view->height(), heightWithoutRow + 40);
    QTest::keyClicks(view->newGroupField(), QStringLiteral("Studio"));
    // While typing, the picker previews the name with a folder prefix.
    EXPECT_EQ(picker->currentText(), QStringLiteral("📁 Studio"));
    EXPECT_TRUE(view->newGroupHint()->isVisible());
    // A comma decimal, stored as 12.5.
    QTest::keyClicks(view->rateField(), QStringLiteral("12,5"));
    // The surrounding spaces are trimmed when the project is stored.
    QTest::keyClicks(view->urlField(), QStringLiteral(" figma.com/file/spot "));
    picture(view, QStringLiteral("novy-projekt.png"));

    // Escape in the new-group field closes the row, not the sheet; typing it again and Return records it.
    QTest::keyClick(view->newGroupField(), Qt::Key_Escape);
    EXPECT_FALSE(view->newGroupRow()->isVisible());
    EXPECT_EQ(current(), view);
    picker->setCurrentIndex(picker->findData(QString::fromLatin1(NewProjectForm::kNewGroupTag)));
    QTest::keyClicks(view->newGroupField(), QStringLiteral("Studio"));
    // Return records Studio among the custom groups at once, before the project is saved, and the
    // picker then shows the plain name.
    QTest::keyClick(view->newGroupField(), Qt::Key_Return);
    EXPECT_TRUE(list.customGroups().contains(QStringLiteral("Studio")));
    EXPECT_EQ(picker->currentText(), QStringLiteral("Studio"));

    // Confirm closes the sheet, stores a second project and selects it.
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(current(), nullptr);
    ASSERT_EQ(storedProjects().size(), 2);
    const ProjectPtr created = controller().selectedProject();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name(), QStringLiteral("Spot 30 s"));
    EXPECT_EQ(created->eventName(), std::optional<QString>(QStringLiteral("Studio")));
    EXPECT_EQ(created->color(), QStringLiteral("#004E89"));
    EXPECT_EQ(created->hourlyRate(), std::optional<double>(12.5));
    EXPECT_EQ(created->urlPattern(), std::optional<QString>(QStringLiteral("figma.com/file/spot")));
    // A project made by hand has an empty app source.
    EXPECT_EQ(created->appSource(), QString());
    // The new group takes the colour picked for the project.
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Studio")), QStringLiteral("#004E89"));
}

TEST_F(ProjectSheets, NewProjectFromAGroupStartsWithItAndCancelStoresNothing)
{
    addProject(QStringLiteral("Strih"), QStringLiteral("Svadby"));
    list.saveGroupColors({{QStringLiteral("Svadby"), QStringLiteral("#6A4C93")}});
    screen();
    // Opened from a group's menu, the sheet starts with that group and its stored colour.
    runGroupMenu(QStringLiteral("Svadby"), QStringLiteral("Pridať projekt do zákazky"));
    auto *view = sheet<NewProjectView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->groupPicker()->currentText(), QStringLiteral("Svadby"));
    EXPECT_EQ(view->swatches()->selected(), QStringLiteral("#6A4C93"));
    EXPECT_EQ(view->swatches()->swatch(0)->isChecked(), false); // a group colour outside the palette
    QTest::keyClicks(view->nameField(), QStringLiteral("Obrad"));
    QTest::keyClicks(view->rateField(), QStringLiteral("abc"));
    // Non-numeric rate text sets the field's "invalid" property.
    EXPECT_TRUE(view->rateField()->property("invalid").toBool());
    // Cancel stores nothing and ends the sheet presentation.
    QTest::mouseClick(view->buttons()->cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(storedProjects().size(), 1);
    EXPECT_FALSE(screen().dialogs()->sheets().isPresenting());
}

TEST_F(ProjectSheets, NewGroupSheet)
{
    auto project = addProject(QStringLiteral("Spot"), std::nullopt);
    screen();
    runAddMenu(QStringLiteral("Nová zákazka"));
    auto *view = sheet<NewGroupView>();
    ASSERT_TRUE(view);
    // The new-group sheet starts on the colour of swatch 4, which is marked checked.
    EXPECT_EQ(view->swatches()->selected(), QStringLiteral("#1982C4"));
    EXPECT_TRUE(view->swatches()->swatch(4)->isChecked());
    QTest::keyClicks(view->nameField(), QStringLiteral("  "));
    EXPECT_FALSE(view->buttons()->confirmButton()->isEnabled());
    // Return with a blank name neither confirms nor closes.
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    EXPECT_EQ(current(), view);
    // Typed after the two spaces already in the field; the stored name is trimmed at both ends to
    // "Reklamy".
    QTest::keyClicks(view->nameField(), QStringLiteral("Reklamy "));
    picture(view, QStringLiteral("nova-zakazka.png"));
    // Return confirms once the name is valid.
    QTest::keyClick(view->nameField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(list.customGroups().contains(QStringLiteral("Reklamy")));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Reklamy")), QStringLiteral("#1982C4"));
    EXPECT_EQ(project->eventName(), std::nullopt); // from the toolbar no project moves

    // From a project's menu: the project moves into the new group.
    runProjectMenu(project, QStringLiteral("Nová zákazka…"));
    // The project whose menu opened the sheet moves into the group once it is created.
    view = sheet<NewGroupView>();
    ASSERT_TRUE(view);
    QTest::keyClicks(view->nameField(), QStringLiteral("Kampane"));
    QTest::mouseClick(view->swatches()->swatch(0), Qt::LeftButton);
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Kampane")));
    // Swatch 0 gives the palette's first colour.
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Kampane")), ProjectListSettings::colorPalette().first());

    // Cancelled: nothing, and the pending project is forgotten.
    runProjectMenu(project, QStringLiteral("Nová zákazka…"));
    // The sheet is looked up again on each use, so a missing sheet fails the check rather than
    // dereferencing a stale pointer.
    QTest::keyClicks(sheet<NewGroupView>()->nameField(), QStringLiteral("Zahodena"));
    QTest::keyClick(sheet<NewGroupView>()->nameField(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(list.customGroups().contains(QStringLiteral("Zahodena")));
    // Cancelling also clears the project that was waiting for a new group.
    EXPECT_EQ(screen().dialogs()->sheets().projectPendingNewGroup(), nullptr);
}

TEST_F(ProjectSheets, ColourSheetsOfAGroupAndAProject)
{
    auto project = addProject(QStringLiteral("Spot"), QStringLiteral("Reklamy"));
    project->setColor(QStringLiteral("#123456"));
    context->save();
    screen();
    list.saveGroupColors({}); // after the first listing, which gives new groups a colour
    settle();

    // With no stored group colour the sheet marks swatch 4, the same swatch the new-group sheet
    // starts on.
    runGroupMenu(QStringLiteral("Reklamy"), QStringLiteral("Zmeniť farbu zákazky"));
    auto *view = sheet<ColorPickerSheet>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("colorPickerTitle"))->text(),
              QStringLiteral("Farba zákazky: Reklamy"));
    EXPECT_TRUE(view->swatches()->swatch(4)->isChecked());
    // The click changes only the sheet; the group's colour changes on confirm.
    QTest::mouseClick(view->swatches()->swatch(2), Qt::LeftButton);
    picture(view, QStringLiteral("farba-zakazky.png"));
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    settle();
    // Stored as palette entry 2.
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Reklamy")), ProjectListSettings::colorPalette().at(2));

    // A project colour outside the palette marks no swatch; "Uložiť" without a click keeps it.
    runProjectMenu(project, QStringLiteral("Zmeniť farbu projektu"));
    view = sheet<ColorPickerSheet>();
    ASSERT_TRUE(view);
    for (int i = 0; i < view->swatches()->count(); ++i)
        EXPECT_FALSE(view->swatches()->swatch(i)->isChecked());
    // Confirming with no swatch clicked keeps the project's own colour.
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(project->color(), QStringLiteral("#123456"));
    // "Zrušiť" after a click calls nothing.
    runProjectMenu(project, QStringLiteral("Zmeniť farbu projektu"));
    // Picking a swatch and then cancelling leaves the stored colour unchanged and closes the
    // sheet.
    QTest::mouseClick(sheet<ColorPickerSheet>()->swatches()->swatch(1), Qt::LeftButton);
    QTest::mouseClick(sheet<ColorPickerSheet>()->buttons()->cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(project->color(), QStringLiteral("#123456"));
    EXPECT_EQ(current(), nullptr);
}

TEST_F(ProjectSheets, RenameSheetsOfAProjectAndAGroup)
{
    auto project = addProject(QStringLiteral("Spot"), QStringLiteral("Reklamy"));
    screen();
    runProjectMenu(project, QStringLiteral("Premenovať projekt"));
    auto *view = sheet<RenameSheet>();
    ASSERT_TRUE(view);
    // The field starts with the current name.
    EXPECT_EQ(view->textField()->text(), QStringLiteral("Spot"));
    view->textField()->clear();
    // An empty field disables confirm; spaces alone do not close the sheet on Return.
    EXPECT_FALSE(view->buttons()->confirmButton()->isEnabled());
    QTest::keyClicks(view->textField(), QStringLiteral("   "));
    QTest::keyClick(view->textField(), Qt::Key_Return);
    EXPECT_EQ(current(), view);
    view->textField()->clear();
    QTest::keyClicks(view->textField(), QStringLiteral(" Spot 30 s "));
    picture(view, QStringLiteral("premenovat-projekt.png"));
    // Return confirms; the name is stored trimmed and saved at once.
    QTest::keyClick(view->textField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(project->name(), QStringLiteral("Spot 30 s"));
    EXPECT_FALSE(context->hasChanges());

    runGroupMenu(QStringLiteral("Reklamy"), QStringLiteral("Premenovať zákazku"));
    view = sheet<RenameSheet>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->textField()->text(), QStringLiteral("Reklamy"));
    // Renaming the group renames it on the project it holds.
    view->textField()->setText(QStringLiteral("Kampane"));
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Kampane")));
}

TEST_F(ProjectSheets, DeleteConfirmations)
{
    auto keep = addProject(QStringLiteral("Logo"), std::nullopt);
    auto spot = addProject(QStringLiteral("Spot"), QStringLiteral("Reklamy"));
    auto hidden = addProject(QStringLiteral("Banner"), QStringLiteral("Reklamy"));
    hidden->setIsHidden(true);
    addSession(spot, at(4));
    // A custom group with no projects in it.
    list.saveCustomGroups({QStringLiteral("Prázdna")});
    context->save();
    screen();

    runGroupMenu(QStringLiteral("Prázdna"), QStringLiteral("Vymazať skupinu"));
    auto *box = sheet<QMessageBox>();
    ASSERT_TRUE(box);
    // Empty group: only a destructive removal and a cancel, which is also the escape button.
    EXPECT_EQ(buttonTexts(box), QStringList({"Odstrániť prázdnu skupinu", "Zrušiť"}));
    EXPECT_EQ(box->buttonRole(button(box, QStringLiteral("Odstrániť prázdnu skupinu"))), QMessageBox::DestructiveRole);
    EXPECT_EQ(box->escapeButton(), button(box, QStringLiteral("Zrušiť")));
    EXPECT_EQ(box->informativeText(), QStringLiteral("Skupina \"Prázdna\" bude odstránená."));
    button(box, QStringLiteral("Odstrániť prázdnu skupinu"))->click();
    settle();
    EXPECT_FALSE(list.customGroups().contains(QStringLiteral("Prázdna")));

    runGroupMenu(QStringLiteral("Reklamy"), QStringLiteral("Vymazať skupinu"));
    box = sheet<QMessageBox>();
    ASSERT_TRUE(box);
    // The count of 2 includes the hidden Banner as well as Spot.
    EXPECT_EQ(box->informativeText(), QStringLiteral("Skupina \"Reklamy\" obsahuje 2 projekty. Čo chceš urobiť?"));
    EXPECT_EQ(buttonTexts(box),
              QStringList({"Odstrániť skupinu (zachovať projekty)", "Vymazať skupinu aj projekty", "Zrušiť"}));
    EXPECT_EQ(box->buttonRole(button(box, QStringLiteral("Vymazať skupinu aj projekty"))),
              QMessageBox::DestructiveRole);
    picture(box, QStringLiteral("vymazat-skupinu.png"));
    // Cancelling keeps all three projects.
    button(box, QStringLiteral("Zrušiť"))->click();
    settle();
    EXPECT_EQ(storedProjects().size(), 3);
    runGroupMenu(QStringLiteral("Reklamy"), QStringLiteral("Vymazať skupinu"));
    // Keeping the projects clears the group from both of them, the hidden one included.
    button(sheet<QMessageBox>(), QStringLiteral("Odstrániť skupinu (zachovať projekty)"))->click();
    settle();
    EXPECT_EQ(spot->eventName(), std::nullopt);
    EXPECT_EQ(hidden->eventName(), std::nullopt);

    runProjectMenu(spot, QStringLiteral("Vymazať projekt"));
    box = sheet<QMessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vymazať projekt?"));
    // Deleting the project also removes its session; Logo is untouched.
    button(box, QStringLiteral("Vymazať"))->click();
    settle();
    EXPECT_TRUE(spot->isDeleted());
    EXPECT_TRUE(context->fetch(Query<WorkSession>()).isEmpty());
    EXPECT_FALSE(keep->isDeleted());
}

TEST_F(ProjectSheets, BulkBarDoesWhatItSays)
{
    auto a = addProject(QStringLiteral("Logo"), QStringLiteral("Alfa"));
    auto b = addProject(QStringLiteral("Spot"), QStringLiteral("Beta"), 2);
    auto c = addProject(QStringLiteral("Klip"), std::nullopt, 3);
    auto d = addProject(QStringLiteral("Banner"), std::nullopt, 4);
    screen();
    BulkEditBar *bar = screen().bulkBar();
    // The bulk bar's slot stays hidden outside bulk mode.
    EXPECT_FALSE(screen().bulkBarSlot()->isVisible());
    QTest::mouseClick(screen().toolBar()->bulkButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(bar->isVisible());
    // With nothing picked, the hide button reads "Zobraziť" and hide, move and delete are all
    // disabled.
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("Nič nevybrané"));
    EXPECT_EQ(bar->pickAllButton()->text(), QStringLiteral("Vybrať všetky"));
    EXPECT_EQ(bar->hideButton()->text(), QStringLiteral("Zobraziť"));
    for (QPushButton *button : {bar->hideButton(), bar->moveButton(), bar->deleteButton()})
        EXPECT_FALSE(button->isEnabled());

    // Picking all four flips the pick-all button to deselect and the hide button to "Skryť".
    QTest::mouseClick(bar->pickAllButton(), Qt::LeftButton);
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("4 vybrané"));
    EXPECT_EQ(bar->pickAllButton()->text(), QStringLiteral("Zrušiť výber"));
    EXPECT_EQ(bar->hideButton()->text(), QStringLiteral("Skryť"));
    EXPECT_TRUE(bar->moveButton()->isEnabled());
    // Toggling d through the controller leaves a, b and c picked: "3 vybrané".
    controller().toggleProjectSelection(d);
    settle();
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("3 vybrané"));
    picture(screen().findChild<QWidget *>(QStringLiteral("projectSidebar")), QStringLiteral("hromadny-panel.png"));

    // Move into a group through the bar's menu.
    QAction *beta = findAction(*bar->moveMenu(), QStringLiteral("Beta"));
    ASSERT_TRUE(beta);
    EXPECT_TRUE(findAction(*bar->moveMenu(), QStringLiteral("— Bez zákazky —")));
    // a and c move into Beta, b is already there and d, not picked, keeps no group; a finished
    // bulk action leaves bulk mode and hides the bar.
    beta->trigger();
    settle();
    EXPECT_EQ(a->eventName(), std::optional<QString>(QStringLiteral("Beta")));
    EXPECT_EQ(c->eventName(), std::optional<QString>(QStringLiteral("Beta")));
    EXPECT_EQ(d->eventName(), std::nullopt);
    EXPECT_FALSE(controller().isEditMode());
    EXPECT_FALSE(bar->isVisible());

    // Ungroup, hide.
    QTest::mouseClick(screen().toolBar()->bulkButton(), Qt::LeftButton);
    controller().toggleProjectSelection(a);
    settle();
    findAction(*bar->moveMenu(), QStringLiteral("— Bez zákazky —"))->trigger();
    settle();
    EXPECT_EQ(a->eventName(), std::nullopt);
    QTest::mouseClick(screen().toolBar()->bulkButton(), Qt::LeftButton);
    controller().toggleProjectSelection(a);
    settle();
    QTest::mouseClick(bar->hideButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(a->isHidden());

    // Delete: the confirmation counts the picks; a search hides one pick, which leaves the picks.
    QTest::mouseClick(screen().toolBar()->bulkButton(), Qt::LeftButton);
    // Pick-all counts 3 here because a is now hidden and not listed.
    QTest::mouseClick(bar->pickAllButton(), Qt::LeftButton);
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("3 vybrané"));
    QTest::keyClicks(screen().searchBar()->field(), QStringLiteral("spot"));
    settle();
    // The search leaves only Spot listed, and the count covers just the listed picks: "1 vybraný".
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("1 vybraný"));
    QTest::mouseClick(bar->deleteButton(), Qt::LeftButton);
    settle();
    auto *box = sheet<QMessageBox>();
    ASSERT_TRUE(box);
    // The confirmation title counts the same single pick.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vymazať 1 projekt?"));
    picture(box, QStringLiteral("hromadne-vymazanie.png"));
    button(box, QStringLiteral("Zrušiť"))->click();
    settle();
    // Cancelling keeps bulk mode and the picks.
    EXPECT_TRUE(controller().isEditMode());
    QTest::mouseClick(bar->deleteButton(), Qt::LeftButton);
    settle();
    button(sheet<QMessageBox>(), QStringLiteral("Vymazať"))->click();
    settle();
    // Only b is deleted; c and d, picked but out of the search results, survive, and bulk mode
    // ends.
    EXPECT_TRUE(b->isDeleted());
    EXPECT_FALSE(c->isDeleted());
    EXPECT_FALSE(d->isDeleted());
    EXPECT_FALSE(controller().isEditMode());
}

TEST_F(ProjectSheets, GroupExportOpensTheReportExportForTheGroupsProjects)
{
    auto a = addProject(QStringLiteral("Logo"), QStringLiteral("Alfa"));
    auto b = addProject(QStringLiteral("Spot"), QStringLiteral("Alfa"), 2);
    addSession(a, at(5), 3600);
    addSession(b, at(6), 1800);
    auto standalone = addProject(QStringLiteral("Klip"), std::nullopt, 3);
    QList<ExportRequest> requests;
    // The report export is swapped for a recorder of each request; the previous opener is put back
    // at the end.
    const ExportSheetOpener before =
        setExportSheetOpener([&](QWidget *, const ExportRequest &request) { requests << request; });

    screen();
    runGroupMenu(QStringLiteral("Alfa"), QStringLiteral("Exportovať report…"));
    auto *view = sheet<GroupExportView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Alfa"));
    // Two projects with 3600 + 1800 = 5400 s read "1h 30m".
    EXPECT_EQ(view->summaryLabel()->text(), QStringLiteral("2 projekty · 1h 30m"));
    // Index 3 is the whole-time range, with the custom date row hidden.
    EXPECT_EQ(view->rangePicker()->currentIndex(), 3);
    EXPECT_FALSE(view->customRow()->isVisible());
    // All time: from the job's first session up to now.
    ASSERT_TRUE(view->exportDateRange());
    // All time runs from the earliest session of the group's projects, at(5), to the clock's now.
    EXPECT_EQ(view->exportDateRange()->start, at(5));
    EXPECT_EQ(view->exportDateRange()->end, clock.now());
    const int closedHeight = view->height();
    // Index 2 reveals the custom row, and the sheet grows to fit it.
    view->rangePicker()->setCurrentIndex(2);
    EXPECT_TRUE(view->customRow()->isVisible());
    EXPECT_GT(view->height(), closedHeight);
    // "Do" offers no day before "Od".
    view->startPicker()->setDate(QDate(2026, 2, 20));
    view->endPicker()->setDate(QDate(2026, 2, 10));
    // An end before the start is raised to the start date.
    EXPECT_EQ(view->endPicker()->date(), QDate(2026, 2, 20));
    view->endPicker()->setDate(QDate(2026, 2, 25));
    picture(view, QStringLiteral("export-zakazky.png"));

    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].projects.size(), 2);
    EXPECT_EQ(requests[0].period.start, QDate(2026, 2, 20).startOfDay());
    // The end is the last millisecond of the chosen end day: the next day's start minus 1 ms.
    EXPECT_EQ(requests[0].period.end, QDate(2026, 2, 26).startOfDay().addMSecs(-1));
    // The export sheet closed without exporting: this sheet stays.
    EXPECT_EQ(current(), view);
    // A written export closes this sheet too.
    requests[0].afterExport();
    settle();
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(screen().dialogs()->sheets().groupToExport());

    // The standalone projects' export from the panel's header menu: "Samostatné projekty".
    controller().runGroupAction(QString(), GroupAction::Export);
    settle();
    view = sheet<GroupExportView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Samostatné projekty"));
    QTest::mouseClick(view->buttons()->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 2);
    // Only the standalone Klip is exported.
    EXPECT_EQ(requests[1].projects, QList<ProjectPtr>({standalone}));
    EXPECT_EQ(requests[1].period.start, clock.now()); // no session: nothing before now
    EXPECT_EQ(requests[1].period.end, clock.now());
    // Cancel closes the sheet.
    QTest::mouseClick(view->buttons()->cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(current(), nullptr);
    // Restores the opener saved at the start of the test.
    setExportSheetOpener(before);
}
