/*
 * Lays out the documents screen as a splitter holding two panes. The sidebar has a toolbar, a type
 * picker, a search field, the document list and two summary cards; the other pane is a stacked
 * detail area. DocumentListController holds the filter, search text, selection and summary. The
 * view forwards user input to it and redraws from its signals. Selection always passes through the
 * controller: a clicked row calls select, and showSelection then marks the row and swaps in a
 * detail view, while m_syncingSelection keeps that marking from calling select again.
 */
#include "invoicing/list/InvoicesView.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/InvoiceSettingsSheet.h"
#include "invoicing/forms/NewInvoiceView.h"
#include "invoicing/list/BulkExportSheet.h"
#include "invoicing/list/DocumentActions.h"
#include "invoicing/list/DocumentStatusBadge.h"
#include "invoicing/list/InvoiceDetailView.h"
#include "invoicing/list/InvoiceRowDelegate.h"
#include "invoicing/list/SummaryCard.h"
#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "ui/LabelWidget.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"
#include "ui/ContentUnavailableView.h"
#include "ui/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {

// The sidebar's width range; the splitter starts the sidebar at the minimum.
constexpr int kSidebarMinimumWidth = 430;
constexpr int kSidebarMaximumWidth = 560;

QToolButton *toolbarButton(const QString &symbol, const QString &tooltip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(symbolIcon(symbol, QColor(0x3c, 0x3c, 0x43)));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(28, 28);
    return button;
}

} // namespace

InvoicesView::InvoicesView(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)),
      m_controller(new DocumentListController(m_services.context, m_services.settings, m_services.scheduler, this))
{
    initDocumentsResources();
    setObjectName(QStringLiteral("invoicesView"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be collapsed to nothing by dragging the 1 px handle.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    m_splitter->setStyleSheet(
        QStringLiteral("QSplitter::handle { background: %1; }").arg(style::css(style::separator())));
    layout->addWidget(m_splitter);

    m_splitter->addWidget(makeSidebar());
    m_detailStack = new QStackedWidget(m_splitter);
    m_noSelection =
        new ContentUnavailableView(documentSymbol("doc-text"), tr("Vyber doklad"), tr("Klikni na doklad vľavo"),
                                   m_detailStack);
    m_detailStack->addWidget(m_noSelection);
    m_splitter->addWidget(m_detailStack);
    // Only the detail pane stretches, so extra window width goes to it. The sidebar starts at 430
    // px next to 700 px for the detail.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kSidebarMinimumWidth, 700});

    connect(m_controller, &DocumentListController::filterChanged, this, [this] {
        refreshFilterControls();
        refreshEmptyState();
    });
    connect(m_controller, &DocumentListController::summaryChanged, this, [this] {
        refreshEmptyState();
        refreshCards();
    });
    connect(m_controller, &DocumentListController::selectionChanged, this, &InvoicesView::showSelection);
    connect(m_controller, &DocumentListController::scrollRequested, this, &InvoicesView::scrollTo);
    // Run once by hand, because the controller's state already existed before these connections
    // and no signal will report it.
    refreshFilterControls();
    refreshEmptyState();
    refreshCards();
}

QWidget *InvoicesView::makeSidebar()
{
    auto *sidebar = new QWidget(m_splitter);
    sidebar->setObjectName(QStringLiteral("invoicesSidebar"));
    sidebar->setMinimumWidth(kSidebarMinimumWidth);
    sidebar->setMaximumWidth(kSidebarMaximumWidth);
    auto *column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(makeToolbar(sidebar));

    m_typePicker = new SegmentedControlWidget({tr("Všetky"), tr("Faktúry"), tr("Zálohové"), tr("Cenové")}, sidebar);
    m_typePicker->setAccessibleName(tr("Typ"));
    auto *pickerRow = new QHBoxLayout;
    pickerRow->setContentsMargins(12, 8, 12, 4);
    pickerRow->addWidget(m_typePicker);
    column->addLayout(pickerRow);
    // The segment index is cast straight to DocumentListFilter, and refreshFilterControls casts it
    // back, so the labels must stay in the enum's value order.
    connect(m_typePicker, &SegmentedControlWidget::activated, this,
            [this](int index) { m_controller->setTypeFilter(DocumentListFilter(index)); });

    column->addWidget(makeSearchRow(sidebar));

    // The list, with the empty state laid over it while no row is shown.
    auto *listHolder = new QWidget(sidebar);
    auto *stack = new QStackedLayout(listHolder);
    // StackAll keeps both pages shown, with refreshEmptyState hiding or raising the empty view.
    // The empty view ignores the mouse, so clicks still reach the list beneath it.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_list = new QListView(listHolder);
    m_list->setObjectName(QStringLiteral("invoiceList"));
    m_list->setModel(&m_controller->model());
    // The delegate is parented to the list, so it is destroyed along with the list.
    m_list->setItemDelegate(new InvoiceRowDelegate(m_services.clock, m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Valid because InvoiceRowDelegate::sizeHint gives every row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter catch Delete and Backspace on the list.
    m_list->installEventFilter(this);
    m_emptyList = new ContentUnavailableView(documentSymbol("doc-text"), tr("Žiadne doklady"), tr("Vytvor nový cez +"),
                                             listHolder);
    m_emptyList->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(m_emptyList);
    stack->addWidget(m_list);
    column->addWidget(listHolder, 1);

    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // Skips changes made by selectRowOf and cleared selections, so only the user's own clicks
        // reach the controller.
        if (m_syncingSelection || !current.isValid())
            return;
        m_controller->select(m_controller->model().document(current.row()));
    });
    // A model reset drops the view's selection, so the controller's selected document is marked
    // again in its new row. If that document is filtered out, the selection is cleared.
    connect(&m_controller->model(), &QAbstractItemModel::modelReset, this,
            [this] { selectRowOf(m_controller->selection()); });
    connect(m_list, &QWidget::customContextMenuRequested, this, &InvoicesView::showRowMenu);

    m_unpaidDivider = formDivider(sidebar);
    column->addWidget(m_unpaidDivider);
    m_unpaidCard = new SummaryCard(tr("Očakávané platby"), documentSymbol("clock-badge-exclamationmark-fill"),
                                   style::orange(), sidebar);
    column->addWidget(m_unpaidCard);
    m_invoicedDivider = formDivider(sidebar);
    column->addWidget(m_invoicedDivider);
    m_invoicedCard = new SummaryCard(tr("Vyfakturované spolu"), documentSymbol("checkmark-circle-fill"),
                                     style::green(), sidebar);
    column->addWidget(m_invoicedCard);
    return sidebar;
}

QWidget *InvoicesView::makeToolbar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 12, 10, 0);
    row->setSpacing(2);
    row->addWidget(makeLabel(tr("Faktúry"), style::font(style::Text::Title2, QFont::Bold),
                             palette().color(QPalette::WindowText), bar));
    row->addStretch(1);
    m_newButton = toolbarButton(documentSymbol("plus"), tr("Nový doklad"), bar);
    m_exportButton = toolbarButton(documentSymbol("square-and-arrow-up-on-square"), tr("Exportovať doklady ako PDF"), bar);
    m_settingsButton = toolbarButton(documentSymbol("gear"), tr("Nastavenia faktúr"), bar);
    // Because of this order, the new-document button sits rightmost.
    row->addWidget(m_exportButton);
    row->addWidget(m_settingsButton);
    row->addWidget(m_newButton);
    connect(m_newButton, &QToolButton::clicked, this, &InvoicesView::openNewDocument);
    connect(m_exportButton, &QToolButton::clicked, this, &InvoicesView::openBulkExport);
    connect(m_settingsButton, &QToolButton::clicked, this, &InvoicesView::openInvoiceSettings);
    return bar;
}

QWidget *InvoicesView::makeSearchRow(QWidget *parent)
{
    auto *outer = new QWidget(parent);
    auto *outerRow = new QHBoxLayout(outer);
    outerRow->setContentsMargins(12, 4, 12, 8);
    auto *field = new QFrame(outer);
    field->setObjectName(QStringLiteral("invoiceSearch"));
    QColor fill = style::gray();
    fill.setAlphaF(0.12);
    field->setStyleSheet(
        QStringLiteral("QFrame#invoiceSearch { background: %1; border-radius: 8px; }").arg(style::css(fill)));
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(10, 4, 6, 4);
    row->setSpacing(6);
    row->addWidget(new SymbolWidget(documentSymbol("magnifyingglass"), style::secondaryText(), 12, field));
    m_search = new QLineEdit(field);
    m_search->setObjectName(QStringLiteral("invoiceSearchField"));
    m_search->setPlaceholderText(tr("Hľadať faktúru…"));
    m_search->setFrame(false);
    m_search->setFont(style::font(style::Text::Subheadline));
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    row->addWidget(m_search, 1);
    m_clearSearch = new QToolButton(field);
    m_clearSearch->setIcon(symbolIcon(documentSymbol("xmark-circle-fill"), style::secondaryText()));
    m_clearSearch->setIconSize(QSize(14, 14));
    m_clearSearch->setAutoRaise(true);
    m_clearSearch->setToolTip(tr("Vymazať hľadanie"));
    m_clearSearch->setCursor(Qt::PointingHandCursor);
    m_clearSearch->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    row->addWidget(m_clearSearch);
    outerRow->addWidget(field);

    // Each keystroke goes to the controller. The clear button empties the field, which reaches the
    // controller through the same textChanged.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { m_controller->setSearchText(text); });
    connect(m_clearSearch, &QToolButton::clicked, this, [this] { m_search->clear(); });
    return outer;
}

void InvoicesView::refreshFilterControls()
{
    m_typePicker->setCurrentIndex(int(m_controller->typeFilter()));
    // The text is set only when it differs, so the field isn't rewritten and its cursor isn't
    // moved to the end while the user types the very text the controller holds.
    if (m_search->text() != m_controller->searchText())
        m_search->setText(m_controller->searchText());
    m_clearSearch->setVisible(!m_controller->searchText().isEmpty());
}

void InvoicesView::refreshEmptyState()
{
    const bool empty = m_controller->model().rowCount() == 0;
    m_emptyList->setVisible(empty);
    // Raised so the empty view lies above the list in the StackAll layout.
    if (empty)
        m_emptyList->raise();
}

void InvoicesView::refreshCards()
{
    const DocumentSummary summary = m_controller->summary();
    const CurrencySymbolPosition position = m_services.settings.currencySymbolPosition();
    // Each card and the divider above it are shown or hidden together.
    m_unpaidDivider->setVisible(summary.showsUnpaid());
    m_unpaidCard->setVisible(summary.showsUnpaid());
    m_unpaidCard->setFigures(summary.unpaid, position);
    m_invoicedDivider->setVisible(summary.showsInvoiced());
    m_invoicedCard->setVisible(summary.showsInvoiced());
    m_invoicedCard->setFigures(summary.invoiced, position);
}

void InvoicesView::selectRowOf(const InvoicePtr &document)
{
    // The flag is set for the whole change so the currentChanged handler ignores it. A null
    // document, or one not in the model (row -1), clears the selection.
    m_syncingSelection = true;
    const int row = document ? m_controller->model().rowOf(document) : -1;
    if (row >= 0) {
        const QModelIndex index = m_controller->model().index(row);
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        m_list->selectionModel()->clear();
    }
    m_syncingSelection = false;
}

void InvoicesView::showSelection(const InvoicePtr &document)
{
    selectRowOf(document);
    // The old detail is removed when nothing is selected or a different document is. deleteLater
    // defers its destruction to the event loop instead of deleting it inside this call.
    if (m_detail && (!document || m_detail->document() != document)) {
        m_detailStack->removeWidget(m_detail);
        m_detail->deleteLater();
        m_detail = nullptr;
    }
    if (!document) {
        m_detailStack->setCurrentWidget(m_noSelection);
        return;
    }
    if (!m_detail) {
        // A fresh detail for every document, so nothing of the previous one's state carries over.
        m_detail = new InvoiceDetailView(
            document, {m_services.context, m_services.settings, m_services.clock, m_services.dialogs},
            [this](const InvoicePtr &derived) { m_controller->navigateToDocument(derived); }, m_detailStack);
        m_detailStack->addWidget(m_detail);
    }
    m_detailStack->setCurrentWidget(m_detail);
}

void InvoicesView::scrollTo(const InvoicePtr &document)
{
    const int row = m_controller->model().rowOf(document);
    if (row < 0)
        return; // hidden by the filter or the search: it stays selected, without a row to show
    m_list->scrollTo(m_controller->model().index(row), QAbstractItemView::PositionAtTop);
}

void InvoicesView::openNewDocument()
{
    NewInvoiceView *form = NewInvoiceView::present(this, m_services.context, m_services.settings);
    // A document created in the form becomes the controller's selection.
    connect(form, &NewInvoiceView::documentCreated, this,
            [this](const InvoicePtr &document) { m_controller->selectCreatedDocument(document); });
}

void InvoicesView::openBulkExport()
{
    BulkExportSheet::open(this, m_controller->model().allDocuments(),
                          {m_services.settings, m_services.clock, m_services.dialogs});
}

void InvoicesView::openInvoiceSettings()
{
    InvoiceSettingsSheet::open(this, m_services.settings);
}

void InvoicesView::confirmDeleteRow(int row)
{
    const InvoicePtr document = m_controller->model().document(row);
    // A row with no document does nothing.
    if (!document)
        return;
    // The confirmation may answer after the view is gone, so the callback checks self before
    // touching any member.
    QPointer<InvoicesView> self(this);
    m_message = InvoiceDetailView::askToDelete(this, document->number(), [self, document] {
        if (!self)
            return;
        DocumentActions actions(self->m_services.context, self->m_services.settings, self->m_services.clock);
        const QString error = actions.deleteDocuments({document});
        // An empty error string means the deletion succeeded, and nothing more is shown.
        if (error.isEmpty())
            return;
        auto *box = new MessageDialog(QMessageBox::Warning, tr("Doklad sa nevymazal"), error, QMessageBox::Ok, self);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
        // m_message now holds the warning, replacing what askToDelete returned.
        self->m_message = box;
    });
}

void InvoicesView::showRowMenu(const QPoint &position)
{
    const QModelIndex index = m_list->indexAt(position);
    // A right-click below the last row opens no menu.
    if (!index.isValid())
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int row = index.row();
    menu->addAction(symbolIcon(documentSymbol("trash"), style::red()), tr("Vymazať doklad"), this,
                    [this, row] { confirmDeleteRow(row); });
    // The request position is in the viewport's coordinates, so it is mapped from the viewport to
    // place the menu under the cursor.
    menu->popup(m_list->viewport()->mapToGlobal(position));
}

bool InvoicesView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Delete or Backspace on a current row asks to delete that row and consumes the key; every
        // other event goes to the base filter.
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && m_list->currentIndex().isValid()) {
            confirmDeleteRow(m_list->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tolm
