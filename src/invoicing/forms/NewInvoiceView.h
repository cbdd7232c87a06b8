#pragma once

#include "invoicing/forms/NewDocumentModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace tolm {

class BuyerSectionWidget;
class DepositSectionWidget;
class DocumentDatesWidget;
class DocumentTotalsWidget;
class FormBoxWidget;
class LineItemsEditorWidget;
class PaymentRecurrenceWidget;
class ProjectChecklistWidget;
class SegmentedControlWidget;

// The form in which the user writes a new invoice, proforma or quote and stores it.
//
// Callers (the documents tab's "Nový doklad", the clients tab's "Vystaviť faktúru") open it with
//     auto *form = NewInvoiceView::present(this, context, settings, {client->id()});
//     connect(form, &NewInvoiceView::documentCreated, this, [](const InvoicePtr &document) { … });
// It is window-modal over the caller's window and deletes itself when it closes; documentCreated
// comes after the document has been stored.
class NewInvoiceView : public QDialog {
    Q_OBJECT
public:
    NewInvoiceView(ModelContext &context, AppSettings &settings, const NewDocumentStart &start = {},
                   QWidget *parent = nullptr, const Clock &clock = SystemClock::shared());

    static NewInvoiceView *present(QWidget *parent, ModelContext &context, AppSettings &settings,
                                   const NewDocumentStart &start = {});

    NewDocumentModel &model() { return m_model; }

    // "Vytvoriť": stores the document and closes, or shows why it could not and stays open. An issue
    // date before the newest document of the series is asked about first.
    void create();

    QLabel *titleLabel() const { return m_title; }
    QLineEdit *numberField() const { return m_number; }
    SegmentedControlWidget *typePicker() const { return m_typePicker; }
    QComboBox *languagePicker() const { return m_language; }
    BuyerSectionWidget *buyerSection() const { return m_buyer; }
    FormBoxWidget *projectsBox() const { return m_projectsBox; }
    ProjectChecklistWidget *projectChecklist() const { return m_projects; }
    LineItemsEditorWidget *lineEditor() const { return m_lines; }
    DocumentTotalsWidget *totals() const { return m_totals; }
    DocumentDatesWidget *dates() const { return m_dates; }
    FormBoxWidget *depositBox() const { return m_depositBox; }
    DepositSectionWidget *deposit() const { return m_deposit; }
    QPlainTextEdit *notesField() const { return m_notes; }
    PaymentRecurrenceWidget *payment() const { return m_payment; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The message of a refused or failed creation; hidden otherwise.
    QLabel *errorLabel() const { return m_error; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The question the form is asking (keeping or dropping changes, an earlier issue date); null
    // while none is open.
    QMessageBox *question() const { return m_question; }

public slots:
    // "Zrušiť", Escape and the window's close button: a form with changes asks before dropping them.
    void reject() override;

signals:
    void documentCreated(const tolm::InvoicePtr &document);

private:
    void refresh();
    void createNow();

    NewDocumentModel m_model;
    QLabel *m_title;
    QLineEdit *m_number;
    SegmentedControlWidget *m_typePicker;
    QComboBox *m_language;
    BuyerSectionWidget *m_buyer;
    FormBoxWidget *m_projectsBox;
    ProjectChecklistWidget *m_projects;
    LineItemsEditorWidget *m_lines;
    DocumentTotalsWidget *m_totals;
    DocumentDatesWidget *m_dates;
    FormBoxWidget *m_depositBox;
    DepositSectionWidget *m_deposit;
    QPlainTextEdit *m_notes;
    PaymentRecurrenceWidget *m_payment;
    QPushButton *m_cancel;
    QPushButton *m_create;
    QLabel *m_error;
    QScrollArea *m_scroll;
    QPointer<QMessageBox> m_question;
    bool m_discardConfirmed = false;
};

} // namespace tolm
