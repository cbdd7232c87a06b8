#pragma once

#include "invoicing/forms/EditDocumentModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace tolm {

class AppSettings;
class DocumentDatesWidget;
class DocumentTotalsWidget;
class EditRow;
class LineItemsEditorWidget;

// The form in which the user corrects a stored document of any type. Nothing reaches the document
// before "Uložiť"; "Zatvoriť" drops every change.
//
// The documents tab opens it with
//     auto *form = EditInvoiceView::present(this, context, settings, document);
//     connect(form, &EditInvoiceView::documentSaved, this, [](const InvoicePtr &document) { … });
// It is window-modal over the caller's window and deletes itself when it closes.
class EditInvoiceView : public QDialog {
    Q_OBJECT
public:
    EditInvoiceView(ModelContext &context, const AppSettings &settings, InvoicePtr document, QWidget *parent = nullptr);

    static EditInvoiceView *present(QWidget *parent, ModelContext &context, const AppSettings &settings,
                                    InvoicePtr document);

    EditDocumentModel &model() { return m_model; }

    // "Uložiť": writes the changes and closes, or shows why it could not and stays open.
    void save();
    // "Zrušiť opakovanie": ends the repetition at once, or shows why it could not.
    void cancelRecurrence();

    QLabel *titleLabel() const { return m_title; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *errorLabel() const { return m_error; }
    QLineEdit *numberField() const { return m_number; }
    QLabel *numberErrorLabel() const { return m_numberError; }
    DocumentDatesWidget *dates() const { return m_dates; }
    QComboBox *languagePicker() const { return m_language; }
    QComboBox *clientPicker() const { return m_client; }
    EditRow *buyerRow(BuyerFields::Field field) const { return m_buyerRows.value(field); }
    LineItemsEditorWidget *lineEditor() const { return m_lines; }
    DocumentTotalsWidget *totals() const { return m_totals; }
    QPlainTextEdit *notesField() const { return m_notes; }
    QLineEdit *paymentLinkField() const { return m_paymentLink; }
    QWidget *recurrenceRow() const { return m_recurrence; }
    QLabel *recurrenceLabel() const { return m_recurrenceText; }
    QPushButton *cancelRecurrenceButton() const { return m_cancelRecurrence; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The question the form is asking (keeping or dropping changes, an earlier issue date); null
    // while none is open.
    QMessageBox *question() const { return m_question; }

public slots:
    // "Zatvoriť", Escape and the window's close button: a form with changes asks before dropping them.
    void reject() override;

signals:
    void documentSaved(const tolm::InvoicePtr &document);

private:
    void refresh();
    void saveNow();

    EditDocumentModel m_model;
    QLabel *m_title;
    QPushButton *m_close;
    QPushButton *m_save;
    QLabel *m_error;
    QLineEdit *m_number;
    QLabel *m_numberError;
    DocumentDatesWidget *m_dates;
    QComboBox *m_language;
    QComboBox *m_client;
    QMap<BuyerFields::Field, EditRow *> m_buyerRows;
    LineItemsEditorWidget *m_lines;
    DocumentTotalsWidget *m_totals;
    QPlainTextEdit *m_notes;
    QLineEdit *m_paymentLink;
    QWidget *m_recurrence;
    QLabel *m_recurrenceText;
    QLabel *m_nextRecurrence;
    QPushButton *m_cancelRecurrence;
    QScrollArea *m_scroll;
    QPointer<QMessageBox> m_question;
    bool m_discardConfirmed = false;
};

} // namespace tolm
