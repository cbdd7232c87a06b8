#pragma once

#include "model/Invoice.h"
#include "reports/DocumentAmounts.h"
#include "reports/ReportPeriod.h"

#include <QList>

namespace tolm {

// Amounts of documents, added as plain numbers whatever each document's currency; nothing rounded.
struct DocumentSums {
    double subtotal = 0; // net
    double vat = 0;
    double total() const { return subtotal + vat; } // gross
};

// The documents issued in the period (both ends included), quotes left out, in the order given.
QList<InvoicePtr> invoicesInRange(const QList<InvoicePtr> &documents, const ReportPeriod &period);
// Every unpaid document of any date except quotes and credit notes, earliest due date first (equal
// due dates keep the order given).
QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents);
// The documents' net, VAT and gross added up (each document's line items read once).
DocumentSums documentSums(const QList<InvoicePtr> &documents);

// Everything the finance mode of the reports screen shows.
struct FinanceFigures {
    QList<InvoicePtr> invoicesInRange;
    DocumentSums invoiced; // over invoicesInRange
    double paidTotal = 0;  // gross of the documents of invoicesInRange paid by the period's last day
                           // (one paid later counts as unpaid)
    double unpaidTotal = 0;
    QList<InvoicePtr> allUnpaidInvoices;
    DocumentSums allUnpaid; // over allUnpaidInvoices
};

// `documents` in the store's order (newest created first); each document's amounts through `amounts`.
FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const DocumentAmounts &amounts = DocumentAmounts());

} // namespace tolm
