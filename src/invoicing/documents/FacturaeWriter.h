#pragma once

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as a Spanish Facturae 3.2.1 document: a batch of one invoice issued by the seller.
QString makeFacturaeXML(const Invoice &invoice);
QString facturaeXml(const EInvoiceDocument &document);

} // namespace tolm
