#pragma once

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as an Italian FatturaPA 1.2 document between private parties (transmission format
// "FPR12").
QString makeFatturaPAXML(const Invoice &invoice);
QString fatturaPAXml(const EInvoiceDocument &document);

} // namespace tolm
