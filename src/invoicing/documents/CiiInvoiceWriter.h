#pragma once

#include "invoicing/documents/EInvoiceResult.h"

#include <QString>

namespace tolm {

class Invoice;
struct EInvoiceDocument;

// The invoice as a UN/CEFACT Cross Industry Invoice (D16B) of the Factur-X 1.0 EN 16931 ("comfort")
// profile: the text that is embedded into the invoice PDF as "factur-x.xml" or written beside it.
// Refuses a document the European standard cannot carry (en16931Problems).
EInvoiceResult makeCIIInvoiceXML(const Invoice &invoice);
QString ciiInvoiceXml(const EInvoiceDocument &document);

} // namespace tolm
