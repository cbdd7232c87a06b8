#pragma once

#include "model/DocumentMoney.h"
#include "model/Invoice.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tolm {

// Where a document stands with its payment, as the list rows and the detail's header show it.
// A quote is never paid: it is valid through its last day and then expires.
enum class DocumentPaymentState {
    paid,         // "Uhradená"
    overdue,      // "Po splatnosti": it still asks for money and its due day has passed
    unpaid,       // "Neuhradená"
    quoteValid,   // "Platná": a quote up to its last day
    quoteExpired, // "Po platnosti": a quote after it
};

// `pastDue`: for a quote, its last day lies before today; for any other document, it is overdue
// (DocumentMoney::isOverdue: it asks for money, is no credit note, and its due day has passed).
DocumentPaymentState paymentState(InvoiceType type, bool isPaid, bool pastDue);
// The state of a document at the moment `now`, in the local time zone; `money` is that of every
// stored document (what the document still asks for after its credit notes).
DocumentPaymentState paymentState(const Invoice &document, const DocumentMoney &money, const QDateTime &now);

struct DocumentStatusTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentStatusTexts)
public:
    static QString text(DocumentPaymentState state);
};

} // namespace tolm
