#pragma once

#include "clients/AssignGroupsSheet.h"
#include "clients/ClientDetailView.h"
#include "clients/ClientFormView.h"
#include "invoicing/forms/NewInvoiceView.h"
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
    // Asks first; "Vymazať" deletes the client and clears a selection of it and any sheet open for it.
    void confirmDelete(const ClientPtr &client);

    // The sheets, opened over the tab's window: "+" (a new client), the detail's "Upraviť",
    // "Priradiť zákazku" and "Vystaviť faktúru". After a new document is stored the documents tab
    // shows it.
    void newClient();
    void editClient(const ClientPtr &client);
    void assignGroups(const ClientPtr &client);
    void issueInvoice(const ClientPtr &client);

    // Every known job name, offered by the assignment sheet.
    const QStringList &groupNames() const { return m_groupNames; }

    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QToolButton *newButton() const { return m_newButton; }
    QToolButton *sortButton() const { return m_sortButton; }
    QToolButton *unpaidButton() const { return m_unpaidButton; }
    QToolButton *hiddenButton() const { return m_hiddenButton; }
    ContentUnavailableView *emptyList() const { return m_emptyList; }
    ClientDetailView *detail() const { return m_detail; }
    ContentUnavailableView *noSelection() const { return m_noSelection; }
    QMessageBox *message() const { return m_message; }
    // The open sheets; null when closed.
    ClientFormView *clientForm() const { return m_form; }
    AssignGroupsSheet *assignSheet() const { return m_assignSheet; }
    NewInvoiceView *invoiceForm() const { return m_invoiceForm; }

private:
    // Selects a client the user has just created.
    void showCreatedClient(const ClientPtr &client);
    QWidget *makeSidebar();
    void scheduleRefresh();
    void refresh();
    void refreshList();
    void refreshDetail();
    void showRowMenu(const QPoint &position);
    void closeSheetsOfDeletedClients();

    ModelContext &m_context;
    AppSettings &m_settings;
    QList<ClientPtr> m_clients;
    QList<ProjectPtr> m_projects;
    QList<ClientPtr> m_listed;
    QStringList m_groupNames;
    ClientPtr m_selected;
    QLineEdit *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QToolButton *m_newButton = nullptr;
    QToolButton *m_sortButton = nullptr;
    QToolButton *m_unpaidButton = nullptr;
    QToolButton *m_hiddenButton = nullptr;
    QStackedWidget *m_listStack = nullptr;
    ContentUnavailableView *m_emptyList = nullptr;
    QStackedWidget *m_detailStack = nullptr;
    ContentUnavailableView *m_noSelection = nullptr;
    QPointer<ClientDetailView> m_detail;
    QPointer<QMessageBox> m_message;
    QPointer<ClientFormView> m_form;
    QPointer<AssignGroupsSheet> m_assignSheet;
    QPointer<NewInvoiceView> m_invoiceForm;
    bool m_refreshPending = false;
    bool m_syncingSelection = false;
};

} // namespace tolm
