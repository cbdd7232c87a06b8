#pragma once

#include "invoicing/documents/EInvoiceResult.h"

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as an OASIS UBL 2.1 document of PEPPOL BIS Billing 3.0: an "Invoice", or a
// "CreditNote" for a credit note (PEPPOL takes credit notes only in that form).
// Refuses a document PEPPOL cannot carry (peppolProblems): among others, both parties need an
// electronic address derived from their stored data (peppolEndpoint).
EInvoiceResult makeUBLInvoiceXML(const Invoice &invoice);
QString ublInvoiceXml(const EInvoiceDocument &document);

} // namespace tolm
