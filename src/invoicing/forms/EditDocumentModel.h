#pragma once

#include "invoicing/forms/BuyerFields.h"
#include "invoicing/forms/FormAmounts.h"
#include "invoicing/forms/LineItemsModel.h"
#include "model/Client.h"
#include "model/Invoice.h"

#include <QObject>

namespace tolm {

class AppSettings;
class ModelContext;

// What "Uložiť" gave: whether the document was stored, and why not.
struct SaveDocumentResult {
    bool saved = false;
    QString error;
    bool aboutNumber = false; // the document keeps its number: the form says why under the number field
};

// The state and rules of the edit form of a stored document of any type. The form edits copies of
// the document's number, dates, delivery method, constant symbol, language, buyer and client link,
// lines, notes and payment link; nothing of these reaches the document before "Uložiť", and closing
// the form drops them. Ending the document's repetition is stored at once. The type, seller, VAT,
// currency, payment data, symbols and paid state are not edited here.
class EditDocumentModel : public QObject {
    Q_OBJECT
public:
    // `settings` gives only where line totals put the currency symbol: a stored document keeps its own
    // currency, VAT payer flag and rate.
    EditDocumentModel(ModelContext &context, const AppSettings &settings, InvoicePtr document,
                      QObject *parent = nullptr);

    const InvoicePtr &document() const { return m_document; }
    // "Upraviť: Faktúra F2025001", with the stored number (not the one being typed).
    QString title() const;

    const QString &number() const { return m_number; }
    void setNumber(const QString &number);

    // Dates: calendar days kept at midday. A new issue date moves the due date by as many days, so the
    // payment term stays; the delivery date moves with it while the two were the same day and the
    // user has not picked another.
    const QDateTime &issueDate() const { return m_issueDate; }
    const QDateTime &deliveryDate() const { return m_deliveryDate; }
    const QDateTime &dueDate() const { return m_dueDate; }
    void setIssueDate(const QDate &day);
    void setDeliveryDate(const QDate &day);
    void setDueDate(const QDate &day);
    // The term the form opens with is the usual one nearest to the stored dates; changing it moves
    // the due date to the issue date plus the new term. A negative term is refused (false).
    int dueDays() const { return m_dueDays; }
    bool setDueDays(int days);

    const QString &deliveryMethod() const { return m_deliveryMethod; }
    void setDeliveryMethod(const QString &method);
    const QString &constantSymbol() const { return m_constantSymbol; }
    void setConstantSymbol(const QString &symbol);
    const QString &invoiceLanguage() const { return m_invoiceLanguage; }
    void setInvoiceLanguage(const QString &code);

    // The client picker lists the clients that are not hidden, by name; "" is the manual entry.
    QList<ClientPtr> pickerClients() const;
    const QString &selectedClientId() const { return m_selectedClientId; }
    // Choosing a client fills the buyer fields with its data; the manual entry changes nothing.
    void setSelectedClientId(const QString &clientId);
    const BuyerFields &buyer() const { return m_buyer; }
    void setBuyerField(BuyerFields::Field field, const QString &text);

    LineItemsModel &lineItems() { return m_lines; }
    const LineItemsModel &lineItems() const { return m_lines; }
    // Base, one VAT row per rate and total, with the document's own VAT payer flag and rate.
    QList<TotalsRow> totalsRows() const;

    const QString &notes() const { return m_notes; }
    void setNotes(const QString &notes);
    const QString &paymentLink() const { return m_paymentLink; }
    void setPaymentLink(const QString &link);

    // The repetition row: shown while the document is a recurring template.
    bool showsRecurrence() const;
    // "Opakuje sa: Mesačne"
    QString recurrenceText() const;
    // "· ďalšia: 1. 3. 2026"; empty without a next date.
    QString nextRecurrenceText() const;
    // Ends the repetition at once and saves it, whatever the form does next ("Zatvoriť" included);
    // the form's other changes still wait for "Uložiť". On a failed save the document stays a
    // template and the result says why.
    SaveDocumentResult cancelRecurrence();

    // Another stored document of the same type issued after the form's issue date; the form asks
    // before it saves an issue date before it.
    InvoicePtr laterIssuedDocument() const;

    // True when a copy differs from what the document holds; closing the form then asks first (an
    // ended repetition is already stored).
    bool hasUnsavedChanges() const;

    // "Uložiť" is enabled while the document has a line.
    bool canSave() const { return !m_lines.isEmpty(); }
    // Writes the copies into the document and saves the store. A number that another document of the
    // same type carries is refused, and so is any new number of a document that other stored documents
    // name (its credit notes, a proforma's tax document and final invoices: documentsNaming); a
    // variable symbol made from the old number follows the new one; on a failed save the document is
    // left as it was and the form keeps its state.
    SaveDocumentResult save();

signals:
    void changed();
    void documentSaved(const tolm::InvoicePtr &document);

private:
    ModelContext &m_context;
    InvoicePtr m_document;
    QList<ClientPtr> m_clients;

    QString m_number;
    QDateTime m_issueDate;
    QDateTime m_deliveryDate;
    bool m_deliveryFollowsIssue = false;
    QDateTime m_dueDate;
    int m_dueDays = 14;
    QString m_deliveryMethod;
    QString m_constantSymbol;
    QString m_invoiceLanguage;
    QString m_selectedClientId;
    BuyerFields m_buyer;
    LineItemsModel m_lines;
    QString m_notes;
    QString m_paymentLink;
};

} // namespace tolm
