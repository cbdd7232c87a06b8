#pragma once

#include "model/Invoice.h"

#include <QList>

namespace tolm {

// The stored documents that name `document` by its number, whose link would break if that number
// changed: for an invoice, the credit notes made for it (DocumentMoney::creditedInvoice); for a
// proforma, every invoice that names it, the tax document of its payment and the final invoices that
// deduct its deposit (as the deposit records read them). In the order of `documents`, `document`
// itself never among them.
QList<InvoicePtr> documentsNaming(const Invoice &document, const QList<InvoicePtr> &documents);

} // namespace tolm
