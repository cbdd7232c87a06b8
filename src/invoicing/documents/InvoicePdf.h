#pragma once

#include "invoicing/documents/InfoRows.h"
#include "invoicing/documents/InvoiceL10n.h"
#include "invoicing/documents/InvoicePdfContent.h"
#include "invoicing/documents/InvoicePdfOptions.h"
#include "invoicing/documents/InvoicePdfResult.h"

namespace tolm {

class AppSettings;
class Invoice;

// Renders a stored document (invoice, proforma, quote or credit note) as an A4 PDF in the
// document's own language, with the logo, stamp, payment QR switch and accent colour the caller
// passes. Runs on the calling thread (the store's, the main thread); keeps no state.
InvoicePdfResult renderInvoicePDF(const Invoice &invoice, const InvoicePdfOptions &options);

// The options of the current settings: logo, stamp, QR switch and accent colour.
InvoicePdfOptions invoicePdfOptions(AppSettings &settings);

// The number of pages renderInvoicePDF gives the document (at least 1).
int countInvoicePages(const Invoice &invoice, const InvoiceL10n &labels);

// The rows of the dates-and-payment column: the document's dates (documentDateRows, medium dates of
// the document's locale), payment method, and the delivery method, variable symbol and constant
// symbol that are filled in, the methods in the document's language; then, on a document that asks
// for payment, the IBAN, SWIFT code and payment link that are filled in.
QList<InfoRow> invoiceDatesPaymentRows(const Invoice &invoice, const InvoiceL10n &labels);

// What the document prints, as texts (the drawing and the page count both start from it). Read it
// on the store's thread; renderInvoicePdfContent may then draw it on a worker thread.
InvoicePdfContent invoicePdfContent(const Invoice &invoice, const InvoiceL10n &labels, bool showPaymentQR);

// A quantity as printed: whole numbers without decimals ("3", "-2"), others with the decimals they
// have, at least two and at most four ("2.50", "0.333", "1234.75"), so that a row can be
// recomputed from what it prints.
QString quantityText(double quantity);

// How many decimals a price is printed with: the decimals it has, at least two and at most four
// (45 and 45.5 take 2, 1.005 takes 3, 0.12345 takes 4).
int priceDecimals(double price);

} // namespace tolm
