#pragma once

#include "invoicing/documents/InfoRows.h"
#include "invoicing/documents/InvoiceL10n.h"

namespace tolm {

class Invoice;

// The supplier column of the invoice PDF: the seller's name (always, bold), the address lines
// between two gaps when there is an address, then the registration, tax and VAT numbers that are
// filled in, labelled in the document's language.
QList<InfoRow> sellerInfoRows(const Invoice &invoice, const InvoiceL10n &labels);

// The customer column: the company, or the person's name when there is no company (no name row
// when both are empty), then the address and numbers as for the seller.
QList<InfoRow> buyerInfoRows(const Invoice &invoice, const InvoiceL10n &labels);

} // namespace tolm
