#pragma once

#include "invoicing/list/DocumentDialog.h"
#include "invoicing/list/DocumentListController.h"
#include "invoicing/list/InvoiceDetailView.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace tolm {

class AppSettings;
class Clock;
class ContentUnavailableView;
class ModelContext;
class SegmentedControlWidget;
class SummaryCard;
class TaskScheduler;

// The "Faktúry" tab: on the left every stored document (type filter, search, one row per document,
// the cards of expected and invoiced amounts), on the right the selected document's detail. Its
// toolbar opens the new-document form, the bulk PDF export and the invoice settings. Another screen
// brings a document into view through AppSettings::setInvoiceToNavigate.
class InvoicesView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ModelContext &context;
        AppSettings &settings;
        TaskScheduler &scheduler;
        const Clock &clock;
        DocumentDialogs dialogs;
    };

    explicit InvoicesView(Services services, QWidget *parent = nullptr);

    DocumentListController &controller() { return *m_controller; }

    // "Nový doklad", "Exportovať doklady ako PDF", "Nastavenia faktúr".
    void openNewDocument();
    void openBulkExport();
    void openInvoiceSettings();
    // Asks before deleting the document of a list row (Delete key, the row's menu).
    void confirmDeleteRow(int row);

    // The controls, for tests.
    SegmentedControlWidget *typePicker() const { return m_typePicker; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *clearSearchButton() const { return m_clearSearch; }
    QListView *list() const { return m_list; }
    ContentUnavailableView *emptyList() const { return m_emptyList; }
    SummaryCard *unpaidCard() const { return m_unpaidCard; }
    SummaryCard *invoicedCard() const { return m_invoicedCard; }
    QToolButton *newButton() const { return m_newButton; }
    QToolButton *exportButton() const { return m_exportButton; }
    QToolButton *settingsButton() const { return m_settingsButton; }
    // The detail of the selected document; null while nothing is selected.
    InvoiceDetailView *detail() const { return m_detail; }
    ContentUnavailableView *noSelection() const { return m_noSelection; }
    // The question or message last shown by the list, while it is open.
    QMessageBox *message() const { return m_message; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeSidebar();
    QWidget *makeToolbar(QWidget *parent);
    QWidget *makeSearchRow(QWidget *parent);
    void showRowMenu(const QPoint &position);
    void refreshFilterControls();
    void refreshEmptyState();
    void refreshCards();
    void showSelection(const InvoicePtr &document);
    void selectRowOf(const InvoicePtr &document);
    void scrollTo(const InvoicePtr &document);

    Services m_services;
    DocumentListController *m_controller;
    QSplitter *m_splitter = nullptr;
    SegmentedControlWidget *m_typePicker = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_clearSearch = nullptr;
    QListView *m_list = nullptr;
    ContentUnavailableView *m_emptyList = nullptr;
    QWidget *m_unpaidDivider = nullptr;
    SummaryCard *m_unpaidCard = nullptr;
    QWidget *m_invoicedDivider = nullptr;
    SummaryCard *m_invoicedCard = nullptr;
    QToolButton *m_newButton = nullptr;
    QToolButton *m_exportButton = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QStackedWidget *m_detailStack = nullptr;
    ContentUnavailableView *m_noSelection = nullptr;
    QPointer<InvoiceDetailView> m_detail;
    QPointer<QMessageBox> m_message;
    bool m_syncingSelection = false;
};

} // namespace tolm
