/*
 * Computes the finance mode's figures from the stored documents. financeFigures picks the tax
 * documents issued in the period and every document that still asks for money, sorted by due date.
 * It then adds each document's amounts in cents through one DocumentMoney and turns the sums into
 * plain amounts only at the end. paidByEndOf decides, for each document in the period, whether its
 * counted share goes to the paid or the unpaid total. The overloads without `money` build one from
 * the same documents.
 */
#include "reports/FinanceFigures.h"

#include "model/DocumentTotals.h"

#include <algorithm>

namespace tolm {

namespace {

// Paid by the end of the period: a document paid later counts as unpaid in the figures of an earlier
// period. The payment is a day, and the period's last day holds it whatever the hour; one without a
// recorded day counts as paid.
bool paidByEndOf(const Invoice &document, const ReportDays &days)
{
    // A document not marked paid never counts as paid, whatever date it carries.
    if (!document.isPaid())
        return false;
    const std::optional<QDateTime> &paidAt = document.paidAt();
    // A payment strictly before days.until counts as paid for this period; one at or after it
    // counts as unpaid.
    return !paidAt || !paidAt->isValid() || *paidAt < days.until;
}

} // namespace

Invoice::PlainAmounts plainAmounts(const MoneyCents &cents)
{
    // Net and VAT are converted from cents separately.
    return {DocumentTotals::amount(cents.net), DocumentTotals::amount(cents.vat)};
}

namespace {

DocumentSums sums(const MoneyCents &cents)
{
    const Invoice::PlainAmounts amounts = plainAmounts(cents);
    return {amounts.net, amounts.vat};
}

} // namespace

QList<InvoicePtr> invoicesInRange(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                                  const ReportCalendar &calendar)
{
    const ReportDays days = period.days(calendar);
    QList<InvoicePtr> inRange;
    for (const InvoicePtr &document : documents) {
        // A document must be a tax document and be issued on a day of the period to count;
        // proformas and quotes never pass.
        if (isTaxDocument(*document) && days.contains(document->issueDate()))
            inRange.append(document);
    }
    return inRange;
}

QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents, const DocumentMoney &money)
{
    QList<InvoicePtr> unpaid;
    for (const InvoicePtr &document : documents) {
        if (money.stillAsked(*document))
            unpaid.append(document);
    }
    // stable_sort keeps the input order for documents with equal due dates.
    std::stable_sort(unpaid.begin(), unpaid.end(),
                     [](const InvoicePtr &a, const InvoicePtr &b) { return a->dueDate() < b->dueDate(); });
    return unpaid;
}

QList<InvoicePtr> allUnpaidInvoices(const QList<InvoicePtr> &documents)
{
    return allUnpaidInvoices(documents, DocumentMoney(documents));
}

DocumentSums documentSums(const QList<InvoicePtr> &documents)
{
    // Here a default-built DocumentMoney reads each document's printed amounts.
    const DocumentMoney money;
    MoneyCents total;
    for (const InvoicePtr &document : documents)
        total += money.printed(*document);
    // The total stays in cents until this single conversion.
    return sums(total);
}

FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const ReportCalendar &calendar, const DocumentMoney &money)
{
    FinanceFigures figures;
    figures.invoicesInRange = invoicesInRange(documents, period, calendar);
    figures.allUnpaidInvoices = allUnpaidInvoices(documents, money);
    // The same period days as invoicesInRange, so the paid cut-off and the issue days come from
    // one calendar.
    const ReportDays days = period.days(calendar);
    MoneyCents invoiced;
    qint64 paidCents = 0;
    qint64 unpaidCents = 0;
    for (const InvoicePtr &document : std::as_const(figures.invoicesInRange)) {
        // A document for which counted gives no value adds nothing to the invoiced sums.
        if (const std::optional<MoneyCents> counted = money.counted(*document))
            invoiced += *counted;
        // The same document's counted gross is split by whether it was paid by the period's end,
        // so a later payment moves it to unpaid here.
        if (const auto split = money.countedSplit(*document, paidByEndOf(*document, days))) {
            paidCents += split->paidCents;
            unpaidCents += split->unpaidCents;
        }
    }
    figures.invoiced = sums(invoiced);
    figures.paidTotal = DocumentTotals::amount(paidCents);
    figures.unpaidTotal = DocumentTotals::amount(unpaidCents);
    MoneyCents unpaid;
    for (const InvoicePtr &document : std::as_const(figures.allUnpaidInvoices))
        unpaid += *money.stillAsked(*document);
    figures.allUnpaid = sums(unpaid);
    return figures;
}

FinanceFigures financeFigures(const QList<InvoicePtr> &documents, const ReportPeriod &period,
                              const ReportCalendar &calendar)
{
    // The DocumentMoney is built anew for each call from the given documents.
    return financeFigures(documents, period, calendar, DocumentMoney(documents));
}

} // namespace tolm
