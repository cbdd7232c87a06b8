#include "invoicing/list/DocumentStatus.h"

namespace tolm {

DocumentPaymentState paymentState(bool isPaid, const QDateTime &dueDate, const QDateTime &now)
{
    if (isPaid)
        return DocumentPaymentState::paid;
    if (dueDate.isValid() && dueDate < now)
        return DocumentPaymentState::overdue;
    return DocumentPaymentState::unpaid;
}

DocumentPaymentState paymentState(InvoiceType type, bool isPaid, const QDateTime &dueDate, const QDateTime &now)
{
    if (type != InvoiceType::quote)
        return paymentState(isPaid, dueDate, now);
    return dueDate.isValid() && dueDate < now ? DocumentPaymentState::quoteExpired : DocumentPaymentState::quoteValid;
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
        break;
    }
    return tr("Neuhradená");
}

} // namespace tolm
