/*
 * Builds the Projects tab and wires it to a ProjectListController that it creates and parents to
 * itself. A horizontal splitter holds a sidebar of bounded width on the left and the detail column
 * on the right. The sidebar stacks the toolbar, search bar, group tree, empty-state view,
 * standalone panel and bulk-bar slot. The search text is kept in step both ways between the bar
 * and the controller. showListState() runs on listChanged and editModeChanged and decides which of
 * the tree, the empty view, the standalone panel and the bulk slot are visible. The dialogs view
 * is parented to this widget but kept outside the layout.
 */
#include "projects/ProjectListView.h"

#include "projects/BulkEditBar.h"
#include "ui/ContentUnavailableView.h"
#include "projects/DetailColumnView.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectListDialogsView.h"
#include "projects/ProjectListToolBar.h"
#include "projects/ProjectSearchBar.h"
#include "ui/ProjectSymbolWidget.h"
#include "projects/ProjectTreeView.h"
#include "projects/StandalonePanel.h"
#include "ui/ShellStyle.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace tolm {

namespace {
// These are the bounds of the sidebar's width. The minimum is also its starting width in the
// splitter.
constexpr int kSidebarMinimum = 430;
constexpr int kSidebarMaximum = 560;
} // namespace

ProjectListView::ProjectListView(const Services &services, QWidget *parent)
    : QWidget(parent), m_controller(new ProjectListController(*services.context, *services.settings, services.sessions,
                                                              *services.clock, this))
{
    initProjectResources();
    setObjectName(QStringLiteral("projectList"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("projectListSplit"));
    // Without collapsing, dragging the handle cannot shrink the sidebar below kSidebarMinimum or
    // hide the detail column.
    m_split->setChildrenCollapsible(false);
    m_split->setHandleWidth(1);
    m_split->setStyleSheet(QStringLiteral("QSplitter::handle { background: %1; }").arg(style::css(style::separator())));
    outer->addWidget(m_split);

    // The sidebar.
    auto *sidebar = new QWidget(m_split);
    sidebar->setObjectName(QStringLiteral("projectSidebar"));
    sidebar->setMinimumWidth(kSidebarMinimum);
    sidebar->setMaximumWidth(kSidebarMaximum);
    sidebar->setAttribute(Qt::WA_StyledBackground);
    sidebar->setStyleSheet(QStringLiteral("#projectSidebar { background: #f2f2f5; }"));
    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolBar = new ProjectListToolBar(*m_controller, sidebar);
    column->addWidget(m_toolBar);
    m_search = new ProjectSearchBar(sidebar);
    column->addWidget(m_search);
    m_groups = new ProjectTreeView(*m_controller, ProjectTreeModel::Source::Groups, sidebar);
    // The tree and the empty view share the same stretch, and showListState() keeps exactly one of
    // them visible.
    column->addWidget(m_groups, 1);
    m_empty = new ContentUnavailableView(projectSymbolResource(QStringLiteral("folder")), tr("Žiadne projekty"),
                                         tr("Spusti Final Cut Pro a otvor projekt") + QLatin1Char('\n') +
                                             tr("alebo vytvor projekt manuálne cez +"),
                                         sidebar);
    m_empty->setObjectName(QStringLiteral("emptyProjects"));
    column->addWidget(m_empty, 1);

    // The bottom: the standalone panel, then the bulk bar's place.
    auto *bottom = new QWidget(sidebar);
    bottom->setObjectName(QStringLiteral("sidebarBottom"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#sidebarBottom { background: #ebebef; }"));
    auto *bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(0);
    m_standalone = new StandalonePanel(*m_controller, bottom);
    bottomColumn->addWidget(m_standalone);
    // The slot wraps the bulk bar. Its visibility depends on bulk mode and on its layout holding
    // an item.
    m_bulkSlot = new QWidget(bottom);
    m_bulkSlot->setObjectName(QStringLiteral("bulkBarSlot"));
    m_bulkSlot->setAttribute(Qt::WA_StyledBackground);
    m_bulkSlot->setStyleSheet(
        QStringLiteral("#bulkBarSlot { border-top: 1px solid %1; }").arg(style::css(style::separator())));
    auto *slotLayout = new QVBoxLayout(m_bulkSlot);
    slotLayout->setContentsMargins(10, 8, 10, 8);
    slotLayout->setSpacing(6);
    m_bulkBar = new BulkEditBar(*m_controller, m_bulkSlot);
    slotLayout->addWidget(m_bulkBar);
    bottomColumn->addWidget(m_bulkSlot);
    column->addWidget(bottom);

    // The detail column.
    m_detail = new DetailColumnView(*m_controller, m_split);
    m_detail->setAttribute(Qt::WA_StyledBackground);
    m_detail->setStyleSheet(
        QStringLiteral("#detailColumn { background: %1; }").arg(style::css(style::cardBackground())));
    m_split->addWidget(sidebar);
    m_split->addWidget(m_detail);
    // When the window resizes, all extra width goes to the detail column and the sidebar keeps its
    // width.
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    // These are starting widths. Qt scales them in proportion to the splitter's real width, within
    // the sidebar's bounds.
    m_split->setSizes({kSidebarMinimum, 900});

    // The dialogs view is not added to any layout and only shows what the controller asks for.
    m_dialogs = new ProjectListDialogsView(*m_controller, *services.settings, *services.clock, this);

    connect(m_search, &ProjectSearchBar::textChanged, m_controller, &ProjectListController::setSearchText);
    // Text is written back only when it differs, so a change that came from the bar is not written
    // into it again.
    connect(m_controller, &ProjectListController::searchTextChanged, this, [this](const QString &text) {
        if (m_search->text() != text)
            m_search->setText(text);
    });
    connect(m_controller, &ProjectListController::listChanged, this, &ProjectListView::showListState);
    connect(m_controller, &ProjectListController::editModeChanged, this, &ProjectListView::showListState);
    showListState();
}

ProjectListView::~ProjectListView() = default;

ProjectListRequests &ProjectListView::requests() const
{
    return m_controller->requests();
}

void ProjectListView::showEvent(QShowEvent *event)
{
    // Coming on screen: the remembered panel height, and the groups that appeared meanwhile.
    m_standalone->reloadHeight();
    // The panel height and the newly appeared groups are refreshed before the base class handles
    // the show event.
    m_controller->screenShown();
    QWidget::showEvent(event);
}

void ProjectListView::showListState()
{
    // An empty store shows the empty-state view in place of the tree.
    const bool empty = m_controller->isStoreEmpty();
    m_groups->setVisible(!empty);
    m_empty->setVisible(empty);
    // The standalone panel depends on the filtered projects, so it can hide even when the store is
    // not empty.
    m_standalone->setVisible(!m_controller->filteredStandaloneProjects().isEmpty());
    // The slot is shown only when bulk mode is on and its layout holds at least one item.
    m_bulkSlot->setVisible(m_controller->isEditMode() && m_bulkSlot->layout()->count() > 0);
}

} // namespace tolm
