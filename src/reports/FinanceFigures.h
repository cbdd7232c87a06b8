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

// The tax documents (invoices and credit notes, see isTaxDocument) issued in the period (both ends
// included), in the order given. Proformas ask for deposits and quotes offer: they invoice nothing.
QList<InvoicePtr> invoicesInRange(const QList<InvoicePtr> &documents, const ReportPeriod &period);
// Every document of any date that still waits for money (see awaitsPayment), credit notes left out,
// earliest due date first (equal due dates keep the order given).
QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents);
// The documents' net, VAT and gross added up (each document's line items read once).
DocumentSums documentSums(const QList<InvoicePtr> &documents);

// Everything the finance mode of the reports screen shows.
struct FinanceFigures {
    DepositLedger ledger; // of all the documents
    QList<InvoicePtr> invoicesInRange;
    DocumentSums invoiced; // what invoicesInRange count (countedTotals): each sale and its VAT once
    double paidTotal = 0;  // of that, the gross of the documents paid by the period's last day
                           // (one paid later counts as unpaid)
    double unpaidTotal = 0;
    QList<InvoicePtr> allUnpaidInvoices;
    DocumentSums allUnpaid; // over allUnpaidInvoices, as they print
};

// `documents` in the store's order (newest created first); each document's amounts through `amounts`.
FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const DocumentAmounts &amounts = DocumentAmounts());

} // namespace tolm
