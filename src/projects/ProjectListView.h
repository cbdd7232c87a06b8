#pragma once

#include "platform/Clock.h"

#include <QWidget>

class QSplitter;
class QVBoxLayout;

namespace tolm {

class AppSettings;
class BulkEditBar;
class ContentUnavailableView;
class DetailColumnView;
class ModelContext;
class ProjectListController;
class ProjectListDialogsView;
class ProjectListRequests;
class ProjectListToolBar;
class ProjectSearchBar;
class ProjectTreeView;
class SessionManager;
class StandalonePanel;

// The "Projekty" tab: on the left the sidebar (title and toolbar, search, the groups with their
// projects, the panel of projects without a group, and the place of the bulk bar), on the right the
// detail column. Everything it shows and does comes from its ProjectListController; the sheets and
// confirmations its menus ask for go out through requests().
class ProjectListView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ModelContext *context = nullptr;
        AppSettings *settings = nullptr;
        SessionManager *sessions = nullptr; // optional: marks the project being tracked
        const Clock *clock = &SystemClock::shared();
    };

    explicit ProjectListView(const Services &services, QWidget *parent = nullptr);
    ~ProjectListView() override;

    ProjectListController &controller() const { return *m_controller; }
    ProjectListRequests &requests() const;

    ProjectListToolBar *toolBar() const { return m_toolBar; }
    ProjectSearchBar *searchBar() const { return m_search; }
    ProjectTreeView *groupList() const { return m_groups; }
    StandalonePanel *standalonePanel() const { return m_standalone; }
    ContentUnavailableView *emptyState() const { return m_empty; }
    DetailColumnView *detailColumn() const { return m_detail; }
    // Where the bulk bar goes, under the standalone panel; shown in bulk mode while it holds a widget.
    QWidget *bulkBarSlot() const { return m_bulkSlot; }
    BulkEditBar *bulkBar() const { return m_bulkBar; }
    // Shows the sheets and confirmations the menus, the toolbar and the bulk bar ask for.
    ProjectListDialogsView *dialogs() const { return m_dialogs; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showListState();

    ProjectListController *m_controller;
    ProjectListToolBar *m_toolBar;
    ProjectSearchBar *m_search;
    ProjectTreeView *m_groups;
    ContentUnavailableView *m_empty;
    StandalonePanel *m_standalone;
    QWidget *m_bulkSlot;
    BulkEditBar *m_bulkBar;
    ProjectListDialogsView *m_dialogs;
    DetailColumnView *m_detail;
    QSplitter *m_split;
};

} // namespace tolm
