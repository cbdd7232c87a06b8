#pragma once

#include "invoicing/list/DocumentActions.h"
#include "invoicing/list/DocumentDialog.h"
#include "invoicing/list/PaymentDateDialog.h"

#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace tolm {

class AppSettings;
class Clock;
class DocumentItemsWidget;
class DocumentStatusBadge;
class ModelContext;

// The detail column of the documents tab: one stored document as its type, payment state, number
// and related document; the action bar (mark paid, document language, "Akcie", edit, e-mail, export);
// the parties and dates, the item table with totals, the notes, the sending history; and deleting
// it after a confirmation. It shows every change of the document at once.
class InvoiceDetailView : public QScrollArea {
    Q_OBJECT
public:
    struct Services {
        ModelContext &context;
        AppSettings &settings;
        const Clock &clock;
        DocumentDialogs dialogs;
    };
    using Navigate = std::function<void(const InvoicePtr &document)>;

    InvoiceDetailView(InvoicePtr document, Services services, Navigate onNavigateTo, QWidget *parent = nullptr);

    const InvoicePtr &document() const { return m_document; }

    // The question asked before a document is deleted ("Vymazať doklad F2025001?" with "Vymazať" and
    // "Zrušiť"), window-modal over `parent`; `onConfirmed` runs on "Vymazať". The list asks the same.
    static QMessageBox *askToDelete(QWidget *parent, const QString &number, std::function<void()> onConfirmed);

    // What the buttons and menu items do.
    // Asks the payment day (today to begin with), then marks the document paid on it.
    void markPaid();
    // Asks a new payment day of a paid document.
    void changePaymentDate();
    void markUnpaid();
    void issueTaxDocument();
    void issueInvoice();
    void issueCreditNote();
    void duplicateDocument();
    void exportPdf();
    void exportEInvoice();
    void editDocument();
    void sendEmail(bool reminder);
    void confirmDelete();

    // The controls, for tests.
    DocumentStatusBadge *typePill() const { return m_typePill; }
    DocumentStatusBadge *statusPill() const { return m_statusPill; }
    QLabel *numberLabel() const { return m_number; }
    QWidget *relatedRow() const { return m_relatedRow; }
    QLabel *relatedLabel() const { return m_related; }
    QPushButton *markPaidButton() const { return m_markPaid; }
    QComboBox *languagePicker() const { return m_language; }
    QPushButton *actionsButton() const { return m_actions; }
    QMenu *actionsMenu() const { return m_actionsMenu; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *emailButton() const { return m_email; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *deleteButton() const { return m_delete; }
    DocumentItemsWidget *itemsBlock() const { return m_items; }
    QWidget *partiesBlock() const { return m_parties; }
    QWidget *notesBlock() const { return m_notes; }
    QWidget *historyBlock() const { return m_history; }
    // The message last shown (an error of an action or an export), while it is open.
    QMessageBox *message() const { return m_message; }
    // The payment-day question, while it is open.
    PaymentDateDialog *paymentDateDialog() const { return m_paymentDate; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeHeader();
    void placeActionBar();
    void buildActionsMenu();
    void refresh();
    void refreshExportControl();
    void rebuildBlocks();
    void askPaymentDate(const QDate &start, const QString &confirmText, std::function<void(const QDate &)> onChosen);
    void showProblem(const QString &title, const QString &text);
    void derive(const DerivedDocument &result);
    void saveExport(const QString &proposedName, const QByteArray &bytes, const QString &filter);

    InvoicePtr m_document;
    Services m_services;
    Navigate m_onNavigateTo;
    DocumentActions m_actionsService;

    QVBoxLayout *m_column = nullptr;
    QBoxLayout *m_headerRow = nullptr;
    QVBoxLayout *m_headerTitle = nullptr;
    QHBoxLayout *m_actionBar = nullptr;
    DocumentStatusBadge *m_typePill = nullptr;
    DocumentStatusBadge *m_statusPill = nullptr;
    QLabel *m_number = nullptr;
    QWidget *m_relatedRow = nullptr;
    QLabel *m_related = nullptr;
    QPushButton *m_markPaid = nullptr;
    QComboBox *m_language = nullptr;
    QPushButton *m_actions = nullptr;
    QMenu *m_actionsMenu = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_email = nullptr;
    QPushButton *m_export = nullptr;
    QMenu *m_exportMenu = nullptr;
    QPushButton *m_delete = nullptr;
    QWidget *m_blocksHolder = nullptr;
    QWidget *m_parties = nullptr;
    DocumentItemsWidget *m_items = nullptr;
    QWidget *m_notes = nullptr;
    QWidget *m_history = nullptr;
    QPointer<QMessageBox> m_message;
    QPointer<PaymentDateDialog> m_paymentDate;
};

} // namespace tolm
