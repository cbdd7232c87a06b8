#pragma once

#include "invoicing/documents/EInvoiceResult.h"

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as a Spanish Facturae 3.2.1 document: a batch of one invoice issued by the seller.
// A credit note is a corrective invoice ("OR") by differences that names the document it corrects,
// its amounts the negative of the credited amounts. Refuses a document the format cannot carry
// (facturaeProblems).
EInvoiceResult makeFacturaeXML(const Invoice &invoice);
QString facturaeXml(const EInvoiceDocument &document);

} // namespace tolm
