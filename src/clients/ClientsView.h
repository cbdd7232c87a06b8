#pragma once

#include "clients/ClientDetailView.h"
#include "clients/ClientRules.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QStackedWidget;
class QToolButton;

namespace tolm {

class AppSettings;
class ClientDetailView;
class ContentUnavailableView;
class ModelContext;

// The "Klienti" tab: on the left the searchable, sortable client list (each row with the client's
// tracked time and what is still unpaid), on the right the selected client's detail. The list
// follows the store and the preferences live.
class ClientsView : public QWidget {
    Q_OBJECT
public:
    ClientsView(ModelContext &context, AppSettings &settings, QWidget *parent = nullptr);

    // The listed clients, in the order shown.
    const QList<ClientPtr> &listedClients() const { return m_listed; }
    ClientPtr selectedClient() const { return m_selected; }
    void selectClient(const ClientPtr &client);

    // The context menu's commands.
    void toggleHidden(const ClientPtr &client);
    // Asks first; "Vymazať" deletes the client and clears a selection of it.
    void confirmDelete(const ClientPtr &client);

    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QToolButton *sortButton() const { return m_sortButton; }
    QToolButton *unpaidButton() const { return m_unpaidButton; }
    QToolButton *hiddenButton() const { return m_hiddenButton; }
    ContentUnavailableView *emptyList() const { return m_emptyList; }
    ClientDetailView *detail() const { return m_detail; }
    ContentUnavailableView *noSelection() const { return m_noSelection; }
    QMessageBox *message() const { return m_message; }

private:
    QWidget *makeSidebar();
    void scheduleRefresh();
    void refresh();
    void refreshList();
    void refreshDetail();
    void showRowMenu(const QPoint &position);

    ModelContext &m_context;
    AppSettings &m_settings;
    QList<ClientPtr> m_clients;
    QList<ProjectPtr> m_projects;
    QList<ClientPtr> m_listed;
    ClientPtr m_selected;
    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QToolButton *m_sortButton = nullptr;
    QToolButton *m_unpaidButton = nullptr;
    QToolButton *m_hiddenButton = nullptr;
    QStackedWidget *m_listStack = nullptr;
    ContentUnavailableView *m_emptyList = nullptr;
    QStackedWidget *m_detailStack = nullptr;
    ContentUnavailableView *m_noSelection = nullptr;
    QPointer<ClientDetailView> m_detail;
    QPointer<QMessageBox> m_message;
    bool m_refreshPending = false;
    bool m_syncingSelection = false;
};

} // namespace tolm
