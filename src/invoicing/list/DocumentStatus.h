#pragma once

#include "model/Invoice.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tolm {

// Where a document stands with its payment, as the list rows and the detail's header show it.
// A quote is never paid: it is valid until its due day and then expires.
enum class DocumentPaymentState {
    paid,         // "Uhradená"
    overdue,      // "Po splatnosti": not paid and the due moment has passed
    unpaid,       // "Neuhradená"
    quoteValid,   // "Platná": a quote before its due moment
    quoteExpired, // "Po platnosti": a quote after it
};

DocumentPaymentState paymentState(bool isPaid, const QDateTime &dueDate, const QDateTime &now);
DocumentPaymentState paymentState(InvoiceType type, bool isPaid, const QDateTime &dueDate, const QDateTime &now);
inline DocumentPaymentState paymentState(const Invoice &document, const QDateTime &now)
{
    return paymentState(document.type(), document.isPaid(), document.dueDate(), now);
}
inline bool isOverdue(const Invoice &document, const QDateTime &now)
{
    return paymentState(document, now) == DocumentPaymentState::overdue;
}

struct DocumentStatusTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentStatusTexts)
public:
    static QString text(DocumentPaymentState state);
};

} // namespace tolm
