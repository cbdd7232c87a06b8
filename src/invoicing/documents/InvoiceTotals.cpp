/*
 * Passes a stored invoice's line items, VAT settings and deposit flag to computeDocumentTotals;
 * the flag holds only for a paid plain invoice naming a related document.
 */
#include "invoicing/documents/InvoiceTotals.h"

#include "model/Invoice.h"

namespace tolm {

bool isSettledByDeposit(const Invoice &invoice)
{
    return invoice.isPaid() && invoice.type() == InvoiceType::invoice && !invoice.relatedInvoiceNumber().isEmpty();
}

DocumentTotals documentTotals(const Invoice &invoice)
{
    return computeDocumentTotals(invoice.lineItems(), invoice.isVatPayer(), invoice.vatRate(),
                                 isSettledByDeposit(invoice));
}

} // namespace tolm
