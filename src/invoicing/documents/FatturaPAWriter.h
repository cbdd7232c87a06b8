#pragma once

#include "invoicing/documents/EInvoiceResult.h"

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as an Italian FatturaPA 1.2 document between private parties (transmission format
// "FPR12").
// A credit note is a "TD04" with the credited amounts. Refuses a document the format cannot carry
// (fatturaPAProblems).
EInvoiceResult makeFatturaPAXML(const Invoice &invoice);
QString fatturaPAXml(const EInvoiceDocument &document);

} // namespace tolm
