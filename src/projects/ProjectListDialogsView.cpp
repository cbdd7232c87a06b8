/*
 * Turns each presentation request from ProjectListSheets into a window-modal dialog over the
 * screen and wires the dialog's answers back into that same sheets object. The constructor routes
 * every request to present(), which builds the sheet or confirmation for the asked kind. Confirm
 * callbacks call the matching ProjectListSheets operation, and show() attaches a close callback
 * that always reports the closing back, whatever way the dialog ends. Confirmations are built by
 * confirmation() and answered through answer(), which maps each button to its action. m_current
 * follows the dialog shown last.
 */
#include "projects/ProjectListDialogsView.h"

#include "projects/ColorPickerSheet.h"
#include "projects/GroupExportView.h"
#include "projects/NewGroupView.h"
#include "projects/NewProjectView.h"
#include "projects/ProjectListController.h"
#include "projects/RenameSheet.h"
#include "ui/MessageDialog.h"

#include <QPushButton>

namespace tolm {

ProjectListDialogsView::ProjectListDialogsView(ProjectListController &list, AppSettings &settings, const Clock &clock,
                                               QWidget *screen)
    : QObject(screen), m_list(list), m_settings(settings), m_clock(clock), m_screen(screen), m_sheets(list)
{
    // m_sheets is a member, so this connection lasts exactly as long as this object.
    connect(&m_sheets, &ProjectListSheets::presented, this, &ProjectListDialogsView::present);
}

MessageDialog *ProjectListDialogsView::confirmation(const QString &title, const QString &message)
{
    // The box is parented to the screen and deleted on close by show(); the title serves both as
    // window title and as main text.
    auto *box = new MessageDialog(m_screen);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    return box;
}

void ProjectListDialogsView::show(QDialog *dialog, std::function<void()> closed)
{
    // The dialog deletes itself once closed, and because m_current is a QPointer it turns null
    // then rather than dangling.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // finished() fires for accept, reject and window close alike, so `closed` runs once for every
    // way out; the result code is ignored.
    connect(dialog, &QDialog::finished, this, [closed = std::move(closed)] { closed(); });
    m_current = dialog;
    // open() returns at once, so present() finishes before the user answers; everything after that
    // happens in the callbacks.
    dialog->open();
    emit dialogShown(dialog);
}

void ProjectListDialogsView::answer(MessageDialog *box, const QHash<QAbstractButton *, std::function<void()>> &actions,
                                    std::function<void()> closed)
{
    // The confirming button's action runs first, then the close (which clears the trigger).
    show(box, [box, actions, closed = std::move(closed)] {
        // A button missing from the map, such as Cancel, or no button at all, yields an empty
        // std::function, which tests false, so only `closed` runs.
        if (const auto action = actions.value(box->clickedButton()))
            action();
        closed();
    });
}

void ProjectListDialogsView::present(ProjectListSheets::Kind kind)
{
    using Kind = ProjectListSheets::Kind;
    ProjectListSheets &s = m_sheets;
    switch (kind) {
    case Kind::NewProject: {
        auto *sheet = new NewProjectView(m_list.context(), m_settings, m_list.listSettings(), s.groupColors(),
                                         s.newProjectGroup(), m_clock, m_screen);
        // Only an accepted sheet that actually produced a project changes the selection; a
        // rejected sheet selects nothing.
        connect(sheet, &QDialog::accepted, this, [this, sheet] {
            if (sheet->createdProject())
                m_list.setSelectedProject(sheet->createdProject());
        });
        show(sheet, [&s] { s.newProjectClosed(); });
        break;
    }
    case Kind::NewGroup:
        // The new-group sheet gets a callback rather than the sheets object, and hands its name
        // and colour to createGroupFromSheet.
        show(new NewGroupView([&s](const QString &name, const QString &color) { s.createGroupFromSheet(name, color); },
                              m_screen),
             [&s] { s.newGroupClosed(); });
        break;
    case Kind::GroupExport:
        show(new GroupExportView(*s.groupToExport(), m_clock, QTimeZone::systemTimeZone(), m_screen),
             [&s] { s.groupExportClosed(); });
        break;
    // The colour and rename sheets for groups and projects all report closing through the same
    // colorOrRenameClosed.
    case Kind::GroupColor:
        show(new ColorPickerSheet(
                 s.groupColorTitle(), s.groupColorCurrent(), [&s](const QString &color) { s.confirmGroupColor(color); },
                 m_screen),
             [&s] { s.colorOrRenameClosed(); });
        break;
    case Kind::ProjectColor:
        show(new ColorPickerSheet(
                 s.projectColorTitle(), s.projectToRecolor()->color(),
                 [&s](const QString &color) { s.confirmProjectColor(color); }, m_screen),
             [&s] { s.colorOrRenameClosed(); });
        break;
    case Kind::ProjectRename:
        show(new RenameSheet(
                 tr("Premenovať projekt"), s.projectToRename()->name(),
                 [&s](const QString &name) { s.confirmProjectRename(name); }, m_screen),
             [&s] { s.colorOrRenameClosed(); });
        break;
    case Kind::GroupRename:
        show(new RenameSheet(
                 tr("Premenovať zákazku"), *s.groupToRename(),
                 [&s](const QString &name) { s.confirmGroupRename(name); }, m_screen),
             [&s] { s.colorOrRenameClosed(); });
        break;
    case Kind::DeleteProject: {
        MessageDialog *box = confirmation(tr("Vymazať projekt?"),
                                        tr("Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť."));
        QPushButton *remove = box->addDestructiveButton(tr("Vymazať"));
        box->addCancelButton(tr("Zrušiť"));
        // Only the destructive button maps to deleteProject; cancelDeleteProject runs afterwards
        // in every case, including after a confirmed delete.
        answer(box, {{remove, [&s] { s.deleteProject(); }}}, [&s] { s.cancelDeleteProject(); });
        break;
    }
    case Kind::DeleteGroup: {
        MessageDialog *box = confirmation(tr("Vymazať skupinu?"), s.deleteGroupMessage());
        QHash<QAbstractButton *, std::function<void()>> actions;
        // A group holding projects offers two choices: delete it with its projects (true) or drop
        // only the group (false). An empty group offers only the removal.
        if (s.groupToDeleteCount() > 0) {
            actions.insert(box->addDestructiveButton(tr("Vymazať skupinu aj projekty")),
                           [&s] { s.confirmDeleteGroup(true); });
            actions.insert(box->addButton(tr("Odstrániť skupinu (zachovať projekty)"), QMessageBox::AcceptRole),
                           [&s] { s.confirmDeleteGroup(false); });
        } else {
            actions.insert(box->addDestructiveButton(tr("Odstrániť prázdnu skupinu")), [&s] { s.confirmDeleteGroup(false); });
        }
        box->addCancelButton(tr("Zrušiť"));
        answer(box, actions, [&s] { s.cancelDeleteGroup(); });
        break;
    }
    case Kind::BulkDelete: {
        MessageDialog *box =
            confirmation(s.bulkDeleteTitle(), tr("Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť."));
        QPushButton *remove = box->addDestructiveButton(tr("Vymazať"));
        box->addCancelButton(tr("Zrušiť"));
        // As with a single project, bulkDeleteProjects runs only for the destructive button, and
        // cancelBulkDelete follows on every close.
        answer(box, {{remove, [&s] { s.bulkDeleteProjects(); }}}, [&s] { s.cancelBulkDelete(); });
        break;
    }
    }
}

} // namespace tolm
