#pragma once

#include "model/EmailLogEntry.h"
#include "model/InvoiceLineItem.h"
#include "model/InvoiceType.h"
#include "model/Record.h"
#include "model/RecurringFrequency.h"
#include "model/StoreColumns.h"
#include "platform/Clock.h"

#include <QStringList>

namespace tolm {

// One document of any type (invoice, proforma, quote, credit note): number and dates, copies of the
// seller's and buyer's data as they were when it was made, its lines and e-mail log (JSON inside the
// record), VAT, currency and payment data, paid state, links by text to a client, projects and a
// related document, language and recurrence. It owns nothing else in the store.
class Invoice final : public Record {
    struct Key {
        explicit Key() = default;
    };

public:
    struct Fields {
        QUuid id;
        QString typeRaw;
        QString number;
        QDateTime issueDate;
        QDateTime dueDate;
        QDateTime deliveryDate;
        QString sellerName;
        QString sellerAddress;
        QString sellerICO;
        QString sellerDIC;
        QString sellerICDPH;
        QString sellerIBAN;
        QString sellerPhone;
        QString sellerEmail;
        QString sellerWeb;
        QString sellerRegister;
        std::optional<QByteArray> sellerLogoData;
        QString buyerName;
        QString buyerCompany;
        QString buyerAddress;
        QString buyerICO;
        QString buyerDIC;
        QString buyerICDPH;
        QString lineItemsJSON = QStringLiteral("[]");
        bool isVatPayer = false;
        double vatRate = 0;
        QString currency;
        QString paymentMethod;
        QString variableSymbol;
        QString specificSymbol;
        bool isPaid = false;
        std::optional<QDateTime> paidAt;
        QString notes;
        QString clientIdString;
        QString linkedProjectIdsJSON = QStringLiteral("[]");
        QString relatedInvoiceNumber;
        QDateTime createdAt;
        QString invoiceLanguage = QStringLiteral("sk");
        QString sellerCountry = QStringLiteral("SK");
        QString buyerCountry;
        QString deliveryMethod;
        QString sellerSWIFT;
        QString constantSymbol;
        QString paymentLink;
        QString recurringFrequencyRaw;
        std::optional<QDateTime> recurringNextDate;
        bool isRecurringTemplate = false;
        QString emailLogJSON = QStringLiteral("[]");
    };

#define TOLM_INVOICE_COLUMNS(X)                                                                                        \
    X(id, "", false)                                                                                                   \
    X(typeRaw, "", false)                                                                                              \
    X(number, "", false)                                                                                               \
    X(issueDate, "", false)                                                                                            \
    X(dueDate, "", false)                                                                                              \
    X(deliveryDate, "", false)                                                                                         \
    X(sellerName, "", false)                                                                                           \
    X(sellerAddress, "", false)                                                                                        \
    X(sellerICO, "", false)                                                                                            \
    X(sellerDIC, "", false)                                                                                            \
    X(sellerICDPH, "", false)                                                                                          \
    X(sellerIBAN, "", false)                                                                                           \
    X(sellerPhone, "DEFAULT ''", false)                                                                                \
    X(sellerEmail, "DEFAULT ''", false)                                                                                \
    X(sellerWeb, "DEFAULT ''", false)                                                                                  \
    X(sellerRegister, "DEFAULT ''", false)                                                                             \
    X(sellerLogoData, "", false)                                                                                       \
    X(buyerName, "", false)                                                                                            \
    X(buyerCompany, "", false)                                                                                         \
    X(buyerAddress, "", false)                                                                                         \
    X(buyerICO, "", false)                                                                                             \
    X(buyerDIC, "", false)                                                                                             \
    X(buyerICDPH, "", false)                                                                                           \
    X(lineItemsJSON, "", false)                                                                                        \
    X(isVatPayer, "", false)                                                                                           \
    X(vatRate, "", false)                                                                                              \
    X(currency, "", false)                                                                                             \
    X(paymentMethod, "", false)                                                                                        \
    X(variableSymbol, "", false)                                                                                       \
    X(specificSymbol, "", false)                                                                                       \
    X(isPaid, "", false)                                                                                               \
    X(paidAt, "", false)                                                                                               \
    X(notes, "", false)                                                                                                \
    X(clientIdString, "", false)                                                                                       \
    X(linkedProjectIdsJSON, "", false)                                                                                 \
    X(relatedInvoiceNumber, "DEFAULT ''", false)                                                                       \
    X(createdAt, "", false)                                                                                            \
    X(invoiceLanguage, "DEFAULT 'sk'", false)                                                                          \
    X(sellerCountry, "DEFAULT 'SK'", false)                                                                            \
    X(buyerCountry, "DEFAULT ''", false)                                                                               \
    X(deliveryMethod, "DEFAULT ''", false)                                                                             \
    X(sellerSWIFT, "DEFAULT ''", false)                                                                                \
    X(constantSymbol, "DEFAULT ''", false)                                                                             \
    X(paymentLink, "DEFAULT ''", false)                                                                                \
    X(recurringFrequencyRaw, "DEFAULT ''", false)                                                                      \
    X(recurringNextDate, "", false)                                                                                    \
    X(isRecurringTemplate, "DEFAULT 0", false)                                                                         \
    X(emailLogJSON, "DEFAULT '[]'", false)
#define TOLM_COLUMN_ENUM(name, constraint, nfc) name,
    enum class Column { TOLM_INVOICE_COLUMNS(TOLM_COLUMN_ENUM) };
#undef TOLM_COLUMN_ENUM

    static const store::TableSchema<Fields> &schema();

    // A new document, not yet inserted, from the values the creation site gives in `given` (type, number,
    // dates, seller and buyer data, VAT, currency, payment data, notes, client). Whatever else `given`
    // holds is kept too, except: a fresh id, created now, no lines, no linked projects, not paid.
    static std::shared_ptr<Invoice> create(Fields given, const Clock &clock = SystemClock::shared());

    explicit Invoice(Key) {}
    RecordKind kind() const override { return RecordKind::Invoice; }

#define TOLM_INVOICE_ACCESSORS(name, Name)                                                                             \
    const auto &name() const { return m.name; }                                                                        \
    void set##Name(const std::decay_t<decltype(Fields::name)> &value) { assign(m.name, value); }
    TOLM_INVOICE_ACCESSORS(id, Id)
    TOLM_INVOICE_ACCESSORS(typeRaw, TypeRaw)
    TOLM_INVOICE_ACCESSORS(number, Number)
    TOLM_INVOICE_ACCESSORS(issueDate, IssueDate)
    TOLM_INVOICE_ACCESSORS(dueDate, DueDate)
    TOLM_INVOICE_ACCESSORS(deliveryDate, DeliveryDate)
    TOLM_INVOICE_ACCESSORS(sellerName, SellerName)
    TOLM_INVOICE_ACCESSORS(sellerAddress, SellerAddress)
    TOLM_INVOICE_ACCESSORS(sellerICO, SellerICO)
    TOLM_INVOICE_ACCESSORS(sellerDIC, SellerDIC)
    TOLM_INVOICE_ACCESSORS(sellerICDPH, SellerICDPH)
    TOLM_INVOICE_ACCESSORS(sellerIBAN, SellerIBAN)
    TOLM_INVOICE_ACCESSORS(sellerPhone, SellerPhone)
    TOLM_INVOICE_ACCESSORS(sellerEmail, SellerEmail)
    TOLM_INVOICE_ACCESSORS(sellerWeb, SellerWeb)
    TOLM_INVOICE_ACCESSORS(sellerRegister, SellerRegister)
    TOLM_INVOICE_ACCESSORS(sellerLogoData, SellerLogoData)
    TOLM_INVOICE_ACCESSORS(buyerName, BuyerName)
    TOLM_INVOICE_ACCESSORS(buyerCompany, BuyerCompany)
    TOLM_INVOICE_ACCESSORS(buyerAddress, BuyerAddress)
    TOLM_INVOICE_ACCESSORS(buyerICO, BuyerICO)
    TOLM_INVOICE_ACCESSORS(buyerDIC, BuyerDIC)
    TOLM_INVOICE_ACCESSORS(buyerICDPH, BuyerICDPH)
    // The raw JSON text of the lines; setting it replaces whatever it held.
    TOLM_INVOICE_ACCESSORS(lineItemsJSON, LineItemsJSON)
    TOLM_INVOICE_ACCESSORS(isVatPayer, IsVatPayer)
    TOLM_INVOICE_ACCESSORS(vatRate, VatRate)
    TOLM_INVOICE_ACCESSORS(currency, Currency)
    TOLM_INVOICE_ACCESSORS(paymentMethod, PaymentMethod)
    TOLM_INVOICE_ACCESSORS(variableSymbol, VariableSymbol)
    TOLM_INVOICE_ACCESSORS(specificSymbol, SpecificSymbol)
    TOLM_INVOICE_ACCESSORS(isPaid, IsPaid)
    TOLM_INVOICE_ACCESSORS(paidAt, PaidAt)
    TOLM_INVOICE_ACCESSORS(notes, Notes)
    TOLM_INVOICE_ACCESSORS(clientIdString, ClientIdString)
    TOLM_INVOICE_ACCESSORS(linkedProjectIdsJSON, LinkedProjectIdsJSON)
    TOLM_INVOICE_ACCESSORS(relatedInvoiceNumber, RelatedInvoiceNumber)
    TOLM_INVOICE_ACCESSORS(createdAt, CreatedAt)
    TOLM_INVOICE_ACCESSORS(invoiceLanguage, InvoiceLanguage)
    TOLM_INVOICE_ACCESSORS(sellerCountry, SellerCountry)
    TOLM_INVOICE_ACCESSORS(buyerCountry, BuyerCountry)
    TOLM_INVOICE_ACCESSORS(deliveryMethod, DeliveryMethod)
    TOLM_INVOICE_ACCESSORS(sellerSWIFT, SellerSWIFT)
    TOLM_INVOICE_ACCESSORS(constantSymbol, ConstantSymbol)
    TOLM_INVOICE_ACCESSORS(paymentLink, PaymentLink)
    TOLM_INVOICE_ACCESSORS(recurringFrequencyRaw, RecurringFrequencyRaw)
    TOLM_INVOICE_ACCESSORS(recurringNextDate, RecurringNextDate)
    TOLM_INVOICE_ACCESSORS(isRecurringTemplate, IsRecurringTemplate)
    TOLM_INVOICE_ACCESSORS(emailLogJSON, EmailLogJSON)
#undef TOLM_INVOICE_ACCESSORS

    // The type named by `typeRaw`; `invoice` when it names none.
    InvoiceType type() const;
    void setType(InvoiceType type);
    // The frequency named by `recurringFrequencyRaw`; `none` when it names none.
    RecurringFrequency recurringFrequency() const;
    void setRecurringFrequency(RecurringFrequency frequency);

    // The lists kept as JSON: empty when the stored text does not read. A write is refused (the stored
    // text stays) when the new list cannot be encoded (a number that is not finite, an invalid date), and
    // an empty list is not written over unreadable stored text; a list with elements replaces it, and the
    // text it replaces is logged.
    QList<InvoiceLineItem> lineItems() const;
    ListWrite setLineItems(const QList<InvoiceLineItem> &items);
    // Text forms of the linked projects' ids.
    QStringList linkedProjectIds() const;
    ListWrite setLinkedProjectIds(const QStringList &ids);
    QList<EmailLogEntry> emailLog() const;
    ListWrite setEmailLog(const QList<EmailLogEntry> &entries);
    // Adds one sending at the end of the e-mail log; refused while the stored log is unreadable (the new
    // entry could not be kept beside what it holds).
    ListWrite appendToEmailLog(const EmailLogEntry &entry);

    // Sum of quantity × unit price over the lines that are not headings.
    double subtotal() const { return plainAmounts().net; }
    // For a VAT payer, the VAT of every line that is not a heading, at the line's own rate or else the
    // document's; 0 otherwise. Not rounded.
    double vatAmount() const { return plainAmounts().vat; }
    // Both, from one reading of the line items (0 and 0 when they cannot be read).
    struct PlainAmounts {
        double net = 0;
        double vat = 0;
    };
    PlainAmounts plainAmounts() const;
    // The symbol of the document's currency; the currency code itself when it is not in the table.
    QString currencySymbol() const;

    const Fields &fields() const { return m; }

private:
    template <class R> friend class store::Repository;

    Fields m;
};

using InvoicePtr = std::shared_ptr<Invoice>;

} // namespace tolm
