#pragma once

#include "model/DocumentMoney.h"
#include "model/Invoice.h"
#include "reports/ReportPeriod.h"

#include <QList>

namespace tolm {

// Amounts of documents, added as plain numbers whatever each document's currency; nothing rounded.
struct DocumentSums {
    double subtotal = 0; // net
    double vat = 0;
    double total() const { return subtotal + vat; } // gross
};

// The tax documents (invoices and credit notes, see isTaxDocument) issued on a day of the period (its
// first and last day included, whatever the hour: a document issued today belongs to a period that
// ends now), in the order given. Proformas ask for deposits and quotes offer: they invoice nothing.
QList<InvoicePtr> invoicesInRange(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                                  const ReportCalendar &calendar);
// Every document of any date that still asks for money (DocumentMoney::stillAsked: a credit note of an
// unpaid invoice lowers what that invoice asks instead of standing here itself), earliest due date first
// (equal due dates keep the order given). `money` is that of every stored document.
QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents, const DocumentMoney &money);
QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents);
// The documents' printed net, VAT and gross added up.
DocumentSums documentSums(const QList<InvoicePtr> &documents);

// Everything the finance mode of the reports screen shows.
struct FinanceFigures {
    QList<InvoicePtr> invoicesInRange;
    DocumentSums invoiced; // what invoicesInRange count (DocumentMoney::counted): each sale and its VAT once
    double paidTotal = 0;  // of that, the gross paid by the period's last day, that day included (a
                           // document paid later counts as unpaid, with what it asks for on its own)
    double unpaidTotal = 0;
    QList<InvoicePtr> allUnpaidInvoices;
    DocumentSums allUnpaid; // what allUnpaidInvoices still ask for
};

// `documents` in the store's order (newest created first); their days are those of `calendar`;
// `money` is that of the same documents (each document's lines read once by it).
FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const ReportCalendar &calendar, const DocumentMoney &money);
FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const ReportCalendar &calendar);

// An amount in cents as the figures add them.
Invoice::PlainAmounts plainAmounts(const MoneyCents &cents);

} // namespace tolm
