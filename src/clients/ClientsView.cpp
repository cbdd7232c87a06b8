/*
 * The clients tab: a sidebar with toolbar buttons, a search field and the client list, beside a
 * stacked pane showing the selected client's detail. Data flows from the context's fetch into
 * m_clients and m_projects in refresh(), through filteredClients into m_listed in refreshList(),
 * which rebuilds one row widget per listed client, and on to refreshDetail(), which rebuilds the
 * detail for m_selected. Store changes and preference writes of shown keys both go through
 * scheduleRefresh, which merges them into one deferred refresh; the toolbar buttons only write
 * preferences and rely on that signal to redraw. The rows of m_list match the indexes of m_listed,
 * and m_syncingSelection keeps the rebuild's own row changes from overwriting m_selected.
 */
#include "clients/ClientsView.h"

#include "clients/AssignGroupsSheet.h"
#include "clients/ClientDetailView.h"
#include "clients/ClientFormView.h"
#include "clients/ClientRowView.h"
#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "model/Preferences.h"
#include "model/StoreQueries.h"
#include "invoicing/forms/NewInvoiceView.h"
#include "shell/MainTabs.h"
#include "ui/ContentUnavailableView.h"
#include "ui/ProjectSymbolWidget.h"
#include "projects/ProjectListSettings.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/MessageDialog.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Used by the toolbar and by the search clear button, which shrinks the icon to 14 pixels
// afterwards.
QToolButton *makeToolButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// One entry of the sort menu: the order it selects, a label marked for translation in the
// ClientsView context (translated with tr when the menu is built), and the icon's symbol name.
struct SortEntry {
    ClientSortOrder order;
    const char *text;
    const char *symbol;
};

// The menu lists the orders in this array's order; both time orders share one icon.
const SortEntry kSortEntries[] = {
    {ClientSortOrder::NameAscending, QT_TRANSLATE_NOOP("tolm::ClientsView", "Meno A → Z"), "arrow-up"},
    {ClientSortOrder::NameDescending, QT_TRANSLATE_NOOP("tolm::ClientsView", "Meno Z → A"), "arrow-down"},
    {ClientSortOrder::Newest, QT_TRANSLATE_NOOP("tolm::ClientsView", "Najnovší"), "clock-arrow-circlepath"},
    {ClientSortOrder::Oldest, QT_TRANSLATE_NOOP("tolm::ClientsView", "Najstarší"), "clock-arrow-circlepath"},
};

} // namespace

// Builds both panes and connects the signals, then refreshes once synchronously so the list is
// filled at construction instead of one event-loop pass later.
ClientsView::ClientsView(ModelContext &context, AppSettings &settings, QWidget *parent)
    : QWidget(parent), m_context(context), m_settings(settings)
{
    initShellResources();
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(makeSidebar());

    // The placeholder is the stack's first page; refreshDetail adds a scroll area page when a
    // client is selected and removes it when none is.
    m_detailStack = new QStackedWidget(splitter);
    m_noSelection = new ContentUnavailableView(projectSymbolResource(QStringLiteral("person-2")), tr("Vyber klienta"),
                                               tr("Klikni na klienta vľavo"), m_detailStack);
    m_detailStack->addWidget(m_noSelection);
    splitter->addWidget(m_detailStack);
    // Only the detail pane takes extra width on resize; the sidebar stays within the 430–560 pixel
    // bounds set in makeSidebar.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({430, 600});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Each store change is merged into a single deferred refresh instead of rebuilding the list
    // per signal.
    connect(&m_context, &ModelContext::changed, this, &ClientsView::scheduleRefresh);
    // Preference writes are filtered by key, so a write of a key the tab doesn't show triggers no
    // rebuild.
    connect(&m_settings.preferences(), &Preferences::changed, this, [this](const QString &key) {
        if (ClientListPreferences::isShownKey(m_settings, key))
            scheduleRefresh();
    });
    refresh();
}

QWidget *ClientsView::makeSidebar()
{
    auto *sidebar = new QWidget(this);
    sidebar->setMinimumWidth(430);
    sidebar->setMaximumWidth(560);
    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 0, 8, 4);
    auto *title = new QLabel(tr("Klienti"), sidebar);
    title->setTextFormat(Qt::PlainText);
    title->setFont(style::font(style::Text::Title, QFont::Bold));
    top->addWidget(title);
    top->addStretch(1);

    m_newButton = makeToolButton(sidebar);
    m_newButton->setIcon(symbolIcon(projectSymbolResource(QStringLiteral("plus")), style::secondaryText()));
    m_newButton->setToolTip(tr("Nový klient"));
    m_newButton->setAccessibleName(tr("Nový klient"));
    connect(m_newButton, &QToolButton::clicked, this, &ClientsView::newClient);
    top->addWidget(m_newButton);

    m_sortButton = makeToolButton(sidebar);
    m_sortButton->setIcon(symbolIcon(projectSymbolResource(QStringLiteral("arrow-up-arrow-down-circle")), style::secondaryText()));
    m_sortButton->setToolTip(tr("Zoradiť klientov"));
    m_sortButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_sortButton);
    menu->addSection(tr("Zoradiť"));
    auto *group = new QActionGroup(menu);
    for (const SortEntry &entry : kSortEntries) {
        QAction *action = menu->addAction(symbolIcon(projectSymbolResource(QLatin1String(entry.symbol)), style::secondaryText()),
                                          tr(entry.text));
        action->setCheckable(true);
        action->setData(int(entry.order));
        group->addAction(action);
        // Choosing an order only stores it; the list is redrawn when the preference's change
        // signal reaches scheduleRefresh. `entry` is captured by value because the loop variable
        // doesn't outlive the loop.
        connect(action, &QAction::triggered, this, [this, entry] {
            m_settings.preferences().setValue(QString::fromLatin1(ClientListPreferences::kSortOrder), int(entry.order));
        });
    }
    // The check marks are set each time the menu opens, from the stored order compared with each
    // action's int data, so they also follow changes made outside this menu.
    connect(menu, &QMenu::aboutToShow, this, [this, group] {
        const int current = int(ClientListPreferences::sortOrder(m_settings.preferences()));
        for (QAction *action : group->actions())
            action->setChecked(action->data().toInt() == current);
    });
    m_sortButton->setMenu(menu);
    top->addWidget(m_sortButton);

    m_unpaidButton = makeToolButton(sidebar);
    // The click only flips the stored value; the icon and tooltip follow in refresh(), which runs
    // after the change signal.
    connect(m_unpaidButton, &QToolButton::clicked, this, [this] {
        Preferences &preferences = m_settings.preferences();
        preferences.setValue(QString::fromLatin1(ClientListPreferences::kShowUnpaid),
                             !ClientListPreferences::showUnpaid(preferences));
    });
    top->addWidget(m_unpaidButton);

    m_hiddenButton = makeToolButton(sidebar);
    connect(m_hiddenButton, &QToolButton::clicked, this, [this] {
        Preferences &preferences = m_settings.preferences();
        preferences.setValue(QString::fromLatin1(ClientListPreferences::kShowHidden),
                             !ClientListPreferences::showHidden(preferences));
    });
    top->addWidget(m_hiddenButton);
    column->addLayout(top);

    // The search field on a rounded light fill.
    auto *searchBox = new QWidget(sidebar);
    searchBox->setObjectName(QStringLiteral("clientSearch"));
    searchBox->setStyleSheet(QStringLiteral("#clientSearch { background: %1; border-radius: 8px; }")
                                 .arg(style::css(style::cardBackground())));
    auto *searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(10, 6, 10, 6);
    searchRow->setSpacing(6);
    auto *glass = new QLabel(searchBox);
    glass->setPixmap(symbolPixmap(projectSymbolResource(QStringLiteral("magnifyingglass")), style::secondaryText(), 12, devicePixelRatioF()));
    searchRow->addWidget(glass);
    m_search = new QLineEdit(searchBox);
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("Hľadať klienta…"));
    m_search->setFont(style::font(style::Text::Subheadline));
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    searchRow->addWidget(m_search, 1);
    auto *clear = makeToolButton(searchBox);
    clear->setIcon(symbolIcon(projectSymbolResource(QStringLiteral("xmark-circle-fill")), style::secondaryText()));
    clear->setIconSize(QSize(14, 14));
    clear->setToolTip(tr("Vymazať hľadanie"));
    clear->hide();
    connect(clear, &QToolButton::clicked, m_search, &QLineEdit::clear);
    // Typing only refilters the cached clients through refreshList, with no new fetch. The clear
    // button shows only while there is text; clicking it empties the field, which emits
    // textChanged again.
    connect(m_search, &QLineEdit::textChanged, this, [this, clear](const QString &text) {
        clear->setVisible(!text.isEmpty());
        refreshList();
    });
    searchRow->addWidget(clear);
    auto *searchMargin = new QVBoxLayout;
    searchMargin->setContentsMargins(12, 8, 12, 8);
    searchMargin->addWidget(searchBox);
    column->addLayout(searchMargin);

    m_listStack = new QStackedWidget(sidebar);
    m_list = new QListWidget(m_listStack);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selected row as in the other lists: a soft tint of the accent under dark text.
    QColor selected = style::blue();
    selected.setAlphaF(0.16f);
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { border-radius: 6px; margin: 1px 2px; }"
                                         "QListWidget::item:selected { background: %1; }"
                                         "QListWidget::item:hover:!selected { background: rgba(0, 0, 0, 10); }")
                              .arg(style::css(selected)));
    connect(m_list, &QListWidget::customContextMenuRequested, this, &ClientsView::showRowMenu);
    // Clearing and refilling the list emits currentRowChanged; while m_syncingSelection is set
    // those signals are ignored so the rebuild doesn't reset m_selected. A row outside m_listed,
    // such as -1, means no selection.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_syncingSelection)
            return;
        m_selected = row >= 0 && row < m_listed.size() ? m_listed[row] : nullptr;
        refreshDetail();
    });
    m_listStack->addWidget(m_list);
    m_emptyList = new ContentUnavailableView(projectSymbolResource(QStringLiteral("person-2")), tr("Žiadni klienti"),
                                             tr("Pridaj klienta cez + a priraď mu zákazky"), m_listStack);
    m_listStack->addWidget(m_emptyList);
    column->addWidget(m_listStack, 1);
    return sidebar;
}

// The first call queues a zero-delay timer and later calls return until it fires, so three changes
// in one event-loop pass cause one refresh. The flag is cleared before refresh() so a change made
// during it schedules another.
void ClientsView::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

void ClientsView::refresh()
{
    // Both lists are fetched newest first; filteredClients expects that order for its ties.
    auto clients = m_context.fetch(Query<Client>().orderBy(Client::Column::createdAt, SortOrder::Descending));
    m_clients = clients;
    m_projects =
        m_context.fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt, SortOrder::Descending));
    // A client deleted elsewhere is no longer selected, and no sheet stays open for it.
    if (m_selected && !m_clients.contains(m_selected))
        m_selected = nullptr;
    // Also closes the form or assignment sheet of a client that is no longer stored.
    closeSheetsOfDeletedClients();
    // The custom jobs default to an empty JSON array when the preference is absent; an open
    // assignment sheet gets the new names at once.
    m_groupNames = allGroupNames(m_projects, m_settings.preferences().textValue(
                                                 QString::fromLatin1(ProjectListSettings::kCustomGroups),
                                                 QStringLiteral("[]")));
    if (m_assignSheet)
        m_assignSheet->setGroupNames(m_groupNames);

    const Preferences &preferences = m_settings.preferences();
    const bool showUnpaid = ClientListPreferences::showUnpaid(preferences);
    // The unpaid button shows its state: a filled orange banknote when on, a plain grey one when
    // off.
    m_unpaidButton->setIcon(symbolIcon(projectSymbolResource(QLatin1String(showUnpaid ? "banknote-fill" : "banknote")),
                                       showUnpaid ? style::orange() : style::secondaryText()));
    m_unpaidButton->setToolTip(showUnpaid ? tr("Skryť pohľadávky") : tr("Zobraziť pohľadávky"));
    const bool showHidden = ClientListPreferences::showHidden(preferences);
    m_hiddenButton->setIcon(symbolIcon(projectSymbolResource(QLatin1String(showHidden ? "eye" : "eye-slash")), style::secondaryText()));
    m_hiddenButton->setToolTip(showHidden ? tr("Skryť skrytých klientov") : tr("Zobraziť skrytých klientov"));
    refreshList();
}

void ClientsView::refreshList()
{
    const Preferences &preferences = m_settings.preferences();
    const bool showUnpaid = ClientListPreferences::showUnpaid(preferences);
    const bool showHidden = ClientListPreferences::showHidden(preferences);
    m_listed = filteredClients(m_clients, showHidden, m_search->text(), ClientListPreferences::sortOrder(preferences));

    // The list is built anew; where it was scrolled to stays.
    const int scrolledTo = m_list->verticalScrollBar()->value();
    m_syncingSelection = true;
    m_list->clear();
    for (const auto &client : m_listed) {
        // Each row gets every project and the unpaid choice; the item is 4 pixels taller than the
        // row widget's own size hint.
        auto *row = new ClientRowView(m_settings, client, m_projects, showUnpaid);
        auto *item = new QListWidgetItem(m_list);
        item->setSizeHint(QSize(0, row->sizeHint().height() + 4));
        m_list->setItemWidget(item, row);
    }
    // A selected client that is filtered out gets row -1: the list shows no current row, yet
    // m_selected stays and the detail still shows that client.
    const int selectedRow = m_selected ? int(m_listed.indexOf(m_selected)) : -1;
    m_list->setCurrentRow(selectedRow);
    m_list->doItemsLayout();
    m_list->verticalScrollBar()->setValue(scrolledTo);
    m_syncingSelection = false;

    // Picks the empty-state message: no clients stored at all; clients exist but with no search
    // text the only filter left is hiding, so all are hidden; otherwise the search matched none.
    if (m_listed.isEmpty()) {
        QString title;
        QString description;
        if (m_clients.isEmpty()) {
            title = tr("Žiadni klienti");
            description = tr("Pridaj klienta cez + a priraď mu zákazky");
        } else if (m_search->text().isEmpty()) {
            title = tr("Všetci klienti sú skrytí");
            description = tr("Klikni na ikonu oka v toolbare pre zobrazenie");
        } else {
            title = tr("Žiadne výsledky");
            description = tr("Žiadny klient nezodpovedá hľadaniu");
        }
        m_emptyList->setTexts(title, description);
        m_listStack->setCurrentWidget(m_emptyList);
    } else {
        m_listStack->setCurrentWidget(m_list);
    }
    refreshDetail();
}

void ClientsView::refreshDetail()
{
    // The detail sits in the scroll area's viewport, so two parent steps reach the QScrollArea;
    // m_detail is a QPointer and reads null once the detail is destroyed.
    auto *scroll = m_detail ? qobject_cast<QScrollArea *>(m_detail->parentWidget()->parentWidget()) : nullptr;
    // With no selection the scroll area page and the detail inside it are discarded, leaving the
    // placeholder.
    if (!m_selected) {
        if (scroll) {
            m_detailStack->removeWidget(scroll);
            scroll->deleteLater();
            m_detail = nullptr;
        }
        m_detailStack->setCurrentWidget(m_noSelection);
        return;
    }
    // The same client's detail is drawn anew in the same place, scrolled as it was.
    const int scrolledTo = scroll && m_detail->client() == m_selected ? scroll->verticalScrollBar()->value() : 0;
    if (scroll) {
        // The old detail is taken out and deleted only once control returns to the event loop,
        // since this can run while it is still handling its own signal.
        scroll->takeWidget()->deleteLater();
    } else {
        scroll = new QScrollArea(m_detailStack);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        m_detailStack->addWidget(scroll);
    }
    // A new detail for every rebuild, wired to the three sheet actions it can request.
    m_detail = new ClientDetailView(m_context, m_settings, m_selected, m_projects);
    connect(m_detail, &ClientDetailView::editRequested, this, &ClientsView::editClient);
    connect(m_detail, &ClientDetailView::assignGroupsRequested, this, &ClientsView::assignGroups);
    connect(m_detail, &ClientDetailView::issueInvoiceRequested, this, &ClientsView::issueInvoice);
    scroll->setWidget(m_detail);
    m_detailStack->setCurrentWidget(scroll);
    scroll->verticalScrollBar()->setValue(scrolledTo);
}

// Setting the row emits currentRowChanged, which sets m_selected and redraws the detail. When the
// client is null or not listed and the row was already -1, no signal comes, so the selection is
// cleared here.
void ClientsView::selectClient(const ClientPtr &client)
{
    const int row = client ? int(m_listed.indexOf(client)) : -1;
    m_list->setCurrentRow(row);
    if (row < 0 && m_selected) {
        m_selected = nullptr;
        refreshDetail();
    }
}

void ClientsView::showRowMenu(const QPoint &position)
{
    // A click below the last row gives row -1 and opens no menu.
    const int row = m_list->indexAt(position).row();
    if (row < 0 || row >= m_listed.size())
        return;
    const ClientPtr client = m_listed[row];
    QMenu menu(this);
    // One entry whose label and icon depend on the hidden state; both versions flip it.
    if (client->isHidden())
        menu.addAction(symbolIcon(projectSymbolResource(QStringLiteral("eye")), style::secondaryText()), tr("Zobraziť klienta"), this,
                       [this, client] { toggleHidden(client); });
    else
        menu.addAction(symbolIcon(projectSymbolResource(QStringLiteral("eye-slash")), style::secondaryText()), tr("Skryť klienta"), this,
                       [this, client] { toggleHidden(client); });
    menu.addSeparator();
    menu.addAction(symbolIcon(projectSymbolResource(QStringLiteral("trash")), style::red()), tr("Vymazať klienta"), this,
                   [this, client] { confirmDelete(client); });
    menu.exec(m_list->viewport()->mapToGlobal(position));
}

// Whether hiding or showing, a selected client is deselected and its detail removed.
void ClientsView::toggleHidden(const ClientPtr &client)
{
    client->setIsHidden(!client->isHidden());
    m_context.save();
    if (m_selected == client) {
        m_selected = nullptr;
        refreshDetail();
    }
}

// The dialog deletes itself when closed; m_message is a QPointer, so it reads null afterwards.
void ClientsView::confirmDelete(const ClientPtr &client)
{
    auto *box = new MessageDialog(QMessageBox::Warning, tr("Vymazať klienta?"),
                                tr("Naozaj chces vymazat klienta \"%1\"? Tato akcia sa neda vratit.")
                                    .arg(clientDisplayName(*client)),
                                QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *remove = box->addDestructiveButton(tr("Vymazať"));
    box->addCancelButton(tr("Zrušiť"));
    // The selection and detail are cleared before the client is removed, then the removal is saved
    // and any sheet still open for the client is closed.
    connect(remove, &QPushButton::clicked, this, [this, client] {
        if (m_selected == client) {
            m_selected = nullptr;
            refreshDetail();
        }
        m_context.remove(client);
        m_context.save();
        closeSheetsOfDeletedClients();
    });
    m_message = box;
    box->open();
}

void ClientsView::newClient()
{
    // m_form holds whichever client form is open; only the new-client form reports a saved client
    // to showCreatedClient.
    m_form = ClientFormView::present(this, m_context, ClientFormMode::newClient());
    connect(m_form, &ClientFormView::clientSaved, this, &ClientsView::showCreatedClient);
}

// A null client is ignored.
void ClientsView::showCreatedClient(const ClientPtr &client)
{
    if (!client)
        return;
    m_selected = client;
    // A search that would hide the new client is cleared, so that it stands selected in the list.
    const Preferences &preferences = m_settings.preferences();
    // Passing only the new client with hidden ones allowed tests the search text alone; clearing
    // the field emits textChanged and refilters, and the following refresh fetches the new client
    // so its row can be selected.
    if (!filteredClients({client}, true, m_search->text(), ClientListPreferences::sortOrder(preferences))
             .contains(client))
        m_search->clear();
    refresh();
}

void ClientsView::editClient(const ClientPtr &client)
{
    m_form = ClientFormView::present(this, m_context, ClientFormMode::edit(client));
}

void ClientsView::assignGroups(const ClientPtr &client)
{
    m_assignSheet = AssignGroupsSheet::present(this, m_context, client, m_groupNames);
}

void ClientsView::issueInvoice(const ClientPtr &client)
{
    // The invoice form starts with this client's id as its only entry.
    auto *form = NewInvoiceView::present(this, m_context, m_settings, {client->id()});
    AppSettings *settings = &m_settings;
    // The connection's context is the form, so the handler goes away with it; the settings pointer
    // is captured instead of `this`.
    connect(form, &NewInvoiceView::documentCreated, form, [settings](const InvoicePtr &document) {
        // The documents tab comes first; it then brings the new document into view.
        settings->setSelectedTab(mainTabTag(MainTab::Invoices));
        const QUuid id = document->id();
        // The invoice id is handed over 350 ms after the tab switch; the timer is bound to the
        // settings object, so it is dropped if that object is destroyed first.
        QTimer::singleShot(350, settings, [settings, id] { settings->setInvoiceToNavigate(id); });
    });
    m_invoiceForm = form;
}

void ClientsView::closeSheetsOfDeletedClients()
{
    // The stored clients are fetched again here, since this also runs right after a delete, before
    // any refresh.
    const QList<ClientPtr> stored = m_context.fetch(Query<Client>());
    // Only a non-null client missing from the store counts as gone, so a form with no client is
    // never closed; the invoice form isn't checked.
    const auto gone = [&stored](const ClientPtr &client) { return client && !stored.contains(client); };
    if (m_form && gone(m_form->mode().client))
        m_form->reject();
    if (m_assignSheet && gone(m_assignSheet->client()))
        m_assignSheet->reject();
}

} // namespace tolm
