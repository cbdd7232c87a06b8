#pragma once

#include "invoicing/documents/InvoicePdfContent.h"
#include "invoicing/documents/InvoicePdfOptions.h"
#include "invoicing/documents/InvoicePdfResult.h"

namespace tolm {

// Draws the A4 pages of one document's content, following planInvoiceLayout, and returns the
// PDF's bytes with the fonts embedded.
InvoicePdfResult renderInvoicePdfContent(const InvoicePdfContent &content, const InvoicePdfOptions &options);

} // namespace tolm
