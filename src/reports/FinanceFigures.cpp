#include "reports/FinanceFigures.h"

#include "model/DocumentDate.h"

#include <algorithm>

namespace tolm {

namespace {

bool isCreditNote(const Invoice &document)
{
    return document.typeRaw() == QLatin1String("creditNote");
}

// Paid by the end of the period: a document paid later counts as unpaid in the figures of an earlier
// period. The payment is a day; one without a recorded day counts as paid.
bool paidByEndOf(const Invoice &document, const ReportPeriod &period)
{
    if (!document.isPaid())
        return false;
    const std::optional<QDateTime> &paidAt = document.paidAt();
    return !paidAt || !paidAt->isValid() || documentDay(*paidAt) <= period.end.toLocalTime().date();
}

void add(DocumentSums &sums, const Invoice::PlainAmounts &amounts)
{
    sums.subtotal += amounts.net;
    sums.vat += amounts.vat;
}

} // namespace

QList<InvoicePtr> invoicesInRange(const QList<InvoicePtr> &documents, const ReportPeriod &period)
{
    QList<InvoicePtr> inRange;
    for (const InvoicePtr &document : documents) {
        if (isTaxDocument(*document) && period.contains(document->issueDate()))
            inRange.append(document);
    }
    return inRange;
}

QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents)
{
    const DepositLedger ledger = depositLedger(documents);
    QList<InvoicePtr> unpaid;
    for (const InvoicePtr &document : documents) {
        if (awaitsPayment(*document, ledger) && !isCreditNote(*document))
            unpaid.append(document);
    }
    std::stable_sort(unpaid.begin(), unpaid.end(),
                     [](const InvoicePtr &a, const InvoicePtr &b) { return a->dueDate() < b->dueDate(); });
    return unpaid;
}

DocumentSums documentSums(const QList<InvoicePtr> &documents)
{
    const DocumentAmounts amounts;
    DocumentSums sums;
    for (const InvoicePtr &document : documents)
        add(sums, amounts.of(*document));
    return sums;
}

FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const DocumentAmounts &amounts)
{
    FinanceFigures figures;
    figures.ledger = depositLedger(documents);
    figures.invoicesInRange = invoicesInRange(documents, period);
    figures.allUnpaidInvoices = allUnpaidInvoices(documents);
    for (const InvoicePtr &document : std::as_const(figures.invoicesInRange)) {
        const Invoice::PlainAmounts documentAmounts =
            amounts.counted(*document, figures.ledger).value_or(Invoice::PlainAmounts());
        add(figures.invoiced, documentAmounts);
        (paidByEndOf(*document, period) ? figures.paidTotal : figures.unpaidTotal) += documentAmounts.net + documentAmounts.vat;
    }
    for (const InvoicePtr &document : std::as_const(figures.allUnpaidInvoices))
        add(figures.allUnpaid, amounts.of(*document));
    return figures;
}

} // namespace tolm
