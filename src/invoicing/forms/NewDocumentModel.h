#pragma once

#include "invoicing/forms/BuyerFields.h"
#include "invoicing/forms/FormAmounts.h"
#include "invoicing/forms/LineItemsModel.h"
#include "invoicing/forms/ProjectHours.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "platform/Clock.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace tolm {

class AppSettings;
class ModelContext;

// How a caller opens the new-document form: the clients tab with its client as the buyer, the
// documents tab with nothing chosen (or a type of its choice).
struct NewDocumentStart {
    std::optional<QUuid> clientId;
    InvoiceType type = InvoiceType::invoice; // a credit note is not made here and starts as an invoice
};

// What "Vytvoriť" gave: the stored document, or a message saying why nothing was stored.
struct CreateDocumentResult {
    InvoicePtr document;
    QString error;
};

// The state and rules of the new-document form: type and number, document language, buyer (a
// stored client or typed by hand), the client's unbilled projects as lines, the lines themselves,
// totals, dates, deposit deduction of a paid proforma, notes, payment link and repetition; and the
// creation of the document from it with the seller data of the settings.
class NewDocumentModel : public QObject {
    Q_OBJECT
public:
    // Reads the stored clients (newest first), projects and documents, and takes today as the
    // issue and delivery date.
    NewDocumentModel(ModelContext &context, AppSettings &settings, const Clock &clock = SystemClock::shared(),
                     QObject *parent = nullptr);

    // Fills in what the settings give a new document (notes, number, payment term and due date,
    // delivery method, constant symbol) and chooses the caller's client and type.
    void prefill(const NewDocumentStart &start = {});

    // The form's title, naming the type: "Nová faktúra", "Nová zálohová faktúra", "Nová cenová ponuka".
    QString title() const;

    InvoiceType invType() const { return m_invType; }
    // A new type proposes its next number, replacing whatever the number field held.
    void setInvType(InvoiceType type);
    const QString &invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &number);
    const QString &invoiceLanguage() const { return m_invoiceLanguage; }
    void setInvoiceLanguage(const QString &code);

    // Buyer
    const QList<ClientPtr> &clients() const { return m_clients; }
    int selectedClientIdx() const { return m_selectedClientIdx; }
    // -1 for a buyer typed by hand. A change unticks every project (removing the lines ticking added)
    // and drops a deposit the new buyer cannot deduct.
    void setSelectedClientIdx(int index);
    ClientPtr selectedClient() const;
    const BuyerFields &manualBuyer() const { return m_manualBuyer; }
    void setManualBuyerField(BuyerFields::Field field, const QString &text);
    // The buyer the document gets: the chosen client's data, what it lacks from the typed fields.
    BuyerFields buyer() const;

    // Unbilled projects of the chosen client: time on a stored invoice or proforma is not offered again
    const QList<ProjectPtr> &allProjects() const { return m_projects; }
    QList<ProjectPtr> unpaidProjects() const;
    // Ids (upper-case text) of the ticked projects, in the order they were ticked.
    const QStringList &includedProjectIds() const { return m_includedProjectIds; }
    bool isProjectIncluded(const QString &projectId) const { return m_includedProjectIds.contains(projectId); }
    // Ticking appends the project's line; unticking removes the lines its ticking added and nothing
    // else. Projects and their lines stay tied by id through renames and edits.
    void toggleProjectInclusion(const QString &projectId, bool included);
    // The net amount of a ticked project's line ("€150.00"); absent while it is not ticked or its
    // line has been deleted.
    std::optional<QString> projectAmountText(const QString &projectId) const;
    QString projectCaption(const FCPProject &project) const;

    // Lines and totals
    LineItemsModel &lineItems() { return m_lines; }
    const LineItemsModel &lineItems() const { return m_lines; }
    QList<TotalsRow> totalsRows() const;

    // Dates: calendar days, kept at midday. The due date follows the issue date and the payment term;
    // one picked by hand stays until either changes next. The delivery date follows the issue date
    // until the user picks one.
    const QDateTime &issueDate() const { return m_issueDate; }
    const QDateTime &deliveryDate() const { return m_deliveryDate; }
    const QDateTime &dueDate() const { return m_dueDate; }
    int dueDays() const { return m_dueDays; }
    void setIssueDate(const QDate &day);
    void setDeliveryDate(const QDate &day);
    void setDueDate(const QDate &day);
    // Refuses a negative term (false).
    bool setDueDays(int days);
    const QString &deliveryMethod() const { return m_deliveryMethod; }
    void setDeliveryMethod(const QString &method);
    const QString &constantSymbol() const { return m_constantSymbol; }
    void setConstantSymbol(const QString &symbol);

    // Deposit
    // The paid proformas this document can deduct (see deductibleProformas), newest first.
    QList<InvoicePtr> paidProformas() const;
    bool isDepositBoxShown() const;
    // A proforma as the deposit picker lists it: "ZF2025001  (120.00 €)".
    QString proformaOptionText(const Invoice &proforma) const;
    const InvoicePtr &linkedAdvance() const { return m_linkedAdvance; }
    // Replaces the deposit lines of the previous choice with those of `proforma` (none: removes them).
    void setLinkedAdvance(const InvoicePtr &proforma);

    const QString &notes() const { return m_notes; }
    void setNotes(const QString &notes);
    const QString &paymentLink() const { return m_paymentLink; }
    void setPaymentLink(const QString &link);
    RecurringFrequency recurringFrequency() const { return m_recurringFrequency; }
    void setRecurringFrequency(RecurringFrequency frequency);

    // The number a new document of that type gets (issued on the form's issue date).
    QString nextDocumentNumber(InvoiceType type) const;
    // The stored document of the same type issued after the form's issue date (see laterIssuedDocument);
    // the form asks before it creates a document dated before it.
    InvoicePtr laterIssuedDocument() const;

    // True when the form holds anything the user changed since it was filled in; closing it then
    // asks first.
    bool hasUnsavedChanges() const;

    // "Vytvoriť" is enabled while there is at least one line.
    bool canCreate() const { return !m_lines.isEmpty(); }
    // Stores the document and announces it; on a refusal or a failed save nothing is stored, the form
    // keeps its state and the result says why.
    CreateDocumentResult createDocument();

signals:
    // Anything the form shows other than the lines' own fields changed.
    void changed();
    void documentCreated(const tolm::InvoicePtr &document);

private:
    // What the user can change, for telling a changed form from an untouched one.
    struct Snapshot {
        InvoiceType invType;
        QString typedNumber; // "" while the number is the proposal
        QString invoiceLanguage;
        int selectedClientIdx;
        BuyerFields manualBuyer;
        QList<InvoiceLineItem> lines;
        QStringList includedProjectIds;
        InvoicePtr linkedAdvance;
        QDateTime issueDate, deliveryDate, dueDate;
        int dueDays;
        QString notes, deliveryMethod, constantSymbol, paymentLink;
        RecurringFrequency recurringFrequency;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot() const;

    const QList<InvoicePtr> &storedDocuments() const { return m_documents; }
    void readDocuments();
    void proposeNumber();
    void untickAll();
    void lineDeleted(const InvoiceLineItem &line);
    void updatePricing();
    Invoice::Fields documentFields(const QString &number) const;

    ModelContext &m_context;
    AppSettings &m_settings;
    const Clock &m_clock;
    QList<ClientPtr> m_clients;
    QList<ProjectPtr> m_projects;
    QList<InvoicePtr> m_documents; // every stored document, newest first
    ProjectBilling m_billing;      // what those documents bill already

    InvoiceType m_invType = InvoiceType::invoice;
    QString m_invoiceNumber;
    bool m_numberProposed = true; // the number is the proposal, not typed by the user
    int m_selectedClientIdx = -1;
    BuyerFields m_manualBuyer;
    LineItemsModel m_lines;
    QStringList m_includedProjectIds;
    QHash<QString, QList<QUuid>> m_projectLineIds;
    InvoicePtr m_linkedAdvance;
    QList<QUuid> m_depositLineIds;
    QDateTime m_issueDate;
    QDateTime m_deliveryDate;
    bool m_deliveryFollowsIssue = true;
    int m_dueDays = 14;
    QDateTime m_dueDate;
    QString m_invoiceLanguage;
    QString m_notes;
    QString m_deliveryMethod;
    QString m_constantSymbol;
    QString m_paymentLink;
    RecurringFrequency m_recurringFrequency = RecurringFrequency::none;
    Snapshot m_filledIn;
};

} // namespace tolm
