/*
 * Connects a QTreeView to a ProjectTreeModel and a ProjectListController in both directions. The
 * controller's group expansion and selected project are pushed into the view, and the user's
 * expansions, collapses and selections are sent back. m_syncing is raised while the view applies
 * controller state, so the expanded, collapsed and selectionChanged signals this causes are not
 * sent back as user changes. Mouse presses are routed by row kind: the checkbox area toggles bulk
 * picks, a header opens or closes, and hint rows ignore the click. Context menus are built from
 * the controller's MenuEntry lists, and an Ignore entry asks through m_confirm first.
 */
#include "projects/ProjectTreeView.h"

#include "model/ShownText.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectRowDelegate.h"
#include "ui/MessageDialog.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/ShellStyle.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace tolm {

namespace {

const QColor kMenuIconTint(0x3a, 0x3a, 0x3c);

using Handler = std::function<void(const MenuEntry &)>;

// Builds the menu recursively from the entries. Each action's lambda captures its own entry by
// value, so the handler receives the entry that was clicked. The menu is the connection's context,
// so the connection goes away with the menu. A destructive action's icon is tinted red.
void populate(QMenu *menu, const QList<MenuEntry> &entries, const Handler &handler)
{
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Submenu: {
            QMenu *sub = menu->addMenu(plainMnemonicText(entry.text));
            if (!entry.icon.isEmpty())
                sub->setIcon(projectSymbolIcon(entry.icon, kMenuIconTint));
            populate(sub, entry.children, handler);
            break;
        }
        case MenuEntry::Kind::Action: {
            QAction *action = menu->addAction(plainMnemonicText(entry.text));
            if (!entry.icon.isEmpty())
                action->setIcon(projectSymbolIcon(entry.icon, entry.destructive ? style::red() : kMenuIconTint));
            // Only a checked entry is made checkable, so an unchecked entry shows no check mark at
            // all.
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            QObject::connect(action, &QAction::triggered, menu, [handler, entry] { handler(entry); });
            break;
        }
        }
    }
}

// The default m_confirm shows a warning with the title as both window title and text, and the
// message below it. It returns true only when the destructive confirm button was the one clicked,
// so Cancel or any other way of closing counts as a refusal.
bool askInMessageBox(QWidget *parent, const Confirmation &confirmation)
{
    MessageDialog box(QMessageBox::Warning, confirmation.title, confirmation.title, QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::WindowModal);
    box.setInformativeText(confirmation.message);
    QPushButton *confirm = box.addDestructiveButton(confirmation.confirm);
    box.addCancelButton(confirmation.cancel);
    box.exec();
    return box.clickedButton() == confirm;
}

} // namespace

// The model is parented to the view. m_confirm starts as the message-box prompt, and setConfirm
// can replace it.
ProjectTreeView::ProjectTreeView(ProjectListController &controller, ProjectTreeModel::Source source, QWidget *parent)
    : QTreeView(parent), m_controller(controller), m_model(new ProjectTreeModel(controller, source, this)),
      m_confirm(askInMessageBox)
{
    initProjectResources();
    setObjectName(source == ProjectTreeModel::Source::Groups ? QStringLiteral("projectGroups")
                                                             : QStringLiteral("standaloneProjects"));
    setModel(m_model);
    setItemDelegate(new ProjectRowDelegate(this));
    header()->hide();
    setRootIsDecorated(false);
    // Only the group list indents, so project rows sit 16 pixels in under their headers, while
    // standalone rows stay flat.
    setIndentation(source == ProjectTreeModel::Source::Groups ? 16 : 0);
    setItemsExpandable(true);
    // Double clicks are handled in mouseDoubleClickEvent, so the base class does not toggle a
    // header a second time.
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // No selection colour beside the rows (the rows paint their own) and a slim scroll bar.
    setStyleSheet(QStringLiteral("QTreeView { background: transparent; show-decoration-selected: 0; }"
                                 "QTreeView::branch, QTreeView::branch:selected { background: transparent; }"
                                 "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 1px; }"
                                 "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 0.22); border-radius: 4px; "
                                 "min-height: 30px; margin: 0px 1px; }"
                                 "QScrollBar::handle:vertical:hover { background: rgba(0, 0, 0, 0.38); }"
                                 "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
                                 "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));

    // A reset drops the view's expansion and selection, so both are reapplied from the controller,
    // which keeps them by group name and by project.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyExpansion();
        showSelection(m_controller.selectedProject());
    });
    // A user's expansion is stored by group name. While m_syncing is set, the change came from
    // applyExpansion and is not written back.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!m_syncing)
            m_controller.setGroupExpanded(m_model->groupNameAt(index), true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (!m_syncing)
            m_controller.setGroupExpanded(m_model->groupNameAt(index), false);
    });
    // listChanged can arrive without a model reset, because the model only reports data changes
    // when the rows keep their order. Expansion is therefore reapplied here too.
    connect(&controller, &ProjectListController::listChanged, this, &ProjectTreeView::applyExpansion);
    connect(&controller, &ProjectListController::selectedProjectChanged, this, &ProjectTreeView::showSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ProjectTreeView::selectionMoved);
    // The model already holds rows before these connections exist, so expansion and selection are
    // applied once now.
    applyExpansion();
    showSelection(controller.selectedProject());
}

void ProjectTreeView::applyExpansion()
{
    // The first top-level row decides whether this list has groups: an empty list or a non-group
    // row leaves expansion alone.
    if (m_model->rowCount() == 0 || m_model->kindOf(m_model->index(0, 0)) != ProjectTreeModel::Kind::Group)
        return;
    m_syncing = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex group = m_model->index(row, 0);
        setExpanded(group, m_controller.isGroupExpanded(m_model->groupNameAt(group)));
    }
    m_syncing = false;
}

void ProjectTreeView::showSelection(const ProjectPtr &project)
{
    // An index that is not valid (no project, or one this list does not show) clears this list's
    // selection, so no stale row stays highlighted here.
    const QModelIndex index = m_model->indexOf(project);
    m_syncing = true;
    if (index.isValid()) {
        // Re-selecting the row that is already current and selected is skipped, which avoids a
        // redundant selectionChanged.
        if (currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
    }
    m_syncing = false;
}

// Sends a user selection to the controller. Changes made while m_syncing is set came from the
// controller itself.
void ProjectTreeView::selectionMoved()
{
    if (m_syncing)
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Clearing the selection here (for instance when the other list takes it) leaves the project selected.
    if (!selected.isEmpty())
        m_controller.setSelectedProject(m_model->projectAt(selected.first()));
}

// The checkbox hit area is the delegate's box grown by 3 pixels on each side, so a 14×14 box
// accepts clicks over 20×20. A group's box toggles all of that group's listed projects at once.
void ProjectTreeView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        const QRect box = ProjectRowDelegate::checkboxRect(visualRect(index), index);
        if (box.adjusted(-3, -3, 3, 3).contains(event->position().toPoint())) {
            if (m_model->kindOf(index) == ProjectTreeModel::Kind::Group)
                m_controller.toggleGroupSelection(m_controller.listedProjectsOf(m_model->groupNameAt(index)));
            else
                m_controller.toggleProjectSelection(m_model->projectAt(index));
            return;
        }
        // A press elsewhere on a header toggles it and returns before the base class, so the click
        // does not select the header.
        if (m_model->kindOf(index) == ProjectTreeModel::Kind::Group) {
            setExpanded(index, !isExpanded(index));
            return;
        }
        // Hint rows ignore left clicks. Other buttons, presses outside rows, and project rows go
        // to the default handling.
        if (m_model->kindOf(index) == ProjectTreeModel::Kind::Hint)
            return;
    }
    QTreeView::mousePressEvent(event);
}

void ProjectTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second quick click on a header opens or closes it again, like the first.
    const QModelIndex index = indexAt(event->position().toPoint());
    // Project rows keep the default double-click behaviour.
    if (index.isValid() && m_model->kindOf(index) != ProjectTreeModel::Kind::Project) {
        mousePressEvent(event);
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void ProjectTreeView::keyPressEvent(QKeyEvent *event)
{
    // Acts only on plain Delete or Backspace, and only when the current row is a project that is
    // also the controller's selected one. Otherwise the key goes to normal navigation.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && event->modifiers() == Qt::NoModifier &&
        m_model->projectAt(currentIndex()) && m_model->projectAt(currentIndex()) == m_controller.selectedProject()) {
        m_controller.requestDeleteSelected();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Header rows get the controller's group menu bound to the group name, and project rows get the
// project menu. For any other row the menu that was created is deleted and null is returned.
QMenu *ProjectTreeView::contextMenuFor(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("projectListMenu"));
    if (m_model->kindOf(index) == ProjectTreeModel::Kind::Group) {
        const QString name = m_model->groupNameAt(index);
        populate(menu, m_controller.groupMenu(name),
                 [this, name](const MenuEntry &entry) { m_controller.runGroupAction(name, GroupAction(entry.action)); });
        return menu;
    }
    if (const ProjectPtr project = m_model->projectAt(index)) {
        populate(menu, m_controller.projectMenu(project),
                 [this, project](const MenuEntry &entry) { runProjectEntry(project, entry); });
        return menu;
    }
    delete menu;
    return nullptr;
}

void ProjectTreeView::runProjectEntry(const ProjectPtr &project, const MenuEntry &entry)
{
    // entry.action holds the enum as a number and is cast back here. Only Ignore asks for
    // confirmation, and a refusal means the controller never sees the action.
    const auto action = ProjectAction(entry.action);
    if (action == ProjectAction::Ignore && !m_confirm(this, ProjectMenu::ignoreConfirmation(*project)))
        return;
    m_controller.runProjectAction(project, action, entry.argument);
}

void ProjectTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenuFor(indexAt(event->pos()));
    if (!menu)
        return;
    // popup returns at once, so the menu deletes itself on close. Otherwise each right click would
    // leave another menu child on the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace tolm
