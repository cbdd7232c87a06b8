/*
 * Decides a document's payment state from its type, its paid flag and whether it is past due, and
 * gives each state its translated text. A quote is judged only by its due date against `now`; any
 * other document by DocumentMoney::isOverdue. For other documents the paid flag wins over being
 * past due; for quotes it is ignored.
 */
#include "invoicing/list/DocumentStatus.h"

#include "model/DocumentDate.h"

namespace tolm {

DocumentPaymentState paymentState(InvoiceType type, bool isPaid, bool pastDue)
{
    // Quotes are checked first, so a quote can never be shown as paid.
    if (type == InvoiceType::quote)
        return pastDue ? DocumentPaymentState::quoteExpired : DocumentPaymentState::quoteValid;
    if (isPaid)
        return DocumentPaymentState::paid;
    return pastDue ? DocumentPaymentState::overdue : DocumentPaymentState::unpaid;
}

DocumentPaymentState paymentState(const Invoice &document, const DocumentMoney &money, const QDateTime &now)
{
    const InvoiceType type = document.type();
    // Only days after the due day count: on its last day a quote is still valid.
    const bool pastDue = type == InvoiceType::quote ? daysPastDue(document.dueDate(), now) > 0
                                                    : money.isOverdue(document, now);
    return paymentState(type, document.isPaid(), pastDue);
}

QString DocumentStatusTexts::text(DocumentPaymentState state)
{
    switch (state) {
    case DocumentPaymentState::quoteValid:
        return tr("Platná");
    case DocumentPaymentState::quoteExpired:
        return tr("Po platnosti");
    case DocumentPaymentState::paid:
        return tr("Uhradená");
    case DocumentPaymentState::overdue:
        return tr("Po splatnosti");
    case DocumentPaymentState::unpaid:
        // Unpaid leaves the switch to share the final return, which also answers any value outside
        // the enum.
        break;
    }
    return tr("Neuhradená");
}

} // namespace tolm
