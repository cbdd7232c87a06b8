#include "model/InvoiceTotals.h"

#include <algorithm>

namespace tolm {

bool isDepositDeductionLine(const InvoiceLineItem &item)
{
    return !item.isHeader && item.description.startsWith(QStringLiteral("Odpočet zálohy"));
}

namespace {

bool hasDeductionLine(const QList<InvoiceLineItem> &items)
{
    return std::any_of(items.cbegin(), items.cend(), isDepositDeductionLine);
}

// The checks below without reading the stored lines again.
bool isPaymentTaxDocument(const Invoice &document, const QList<InvoiceLineItem> &items)
{
    return document.type() == InvoiceType::invoice && !document.relatedInvoiceNumber().isEmpty() &&
           !hasDeductionLine(items);
}

} // namespace

bool deductsDeposit(const Invoice &document)
{
    return hasDeductionLine(document.lineItems());
}

bool isPaymentTaxDocument(const Invoice &document)
{
    // The stored lines are read only for an invoice that names a related document.
    return document.type() == InvoiceType::invoice && !document.relatedInvoiceNumber().isEmpty() &&
           !deductsDeposit(document);
}

bool isSettledByDeposit(const Invoice &invoice)
{
    return invoice.isPaid() && isPaymentTaxDocument(invoice);
}

DocumentTotals documentTotals(const Invoice &invoice)
{
    const QList<InvoiceLineItem> items = invoice.lineItems();
    return computeDocumentTotals(items, invoice.isVatPayer(), invoice.vatRate(),
                                 invoice.isPaid() && isPaymentTaxDocument(invoice, items));
}

DepositLedger depositLedger(const QList<InvoicePtr> &documents)
{
    return depositLedger(documents, deductsDeposit);
}

DepositLedger depositLedger(const QList<InvoicePtr> &documents, const std::function<bool(const Invoice &)> &deducts)
{
    DepositLedger ledger;
    QList<const Invoice *> finals; // invoices that name a related document and deduct
    for (const InvoicePtr &document : documents) {
        if (!document)
            continue;
        if (document->typeRaw() == rawValue(InvoiceType::proforma))
            ledger.proformas.insert(document->number());
        else if (document->type() == InvoiceType::invoice && !document->relatedInvoiceNumber().isEmpty()) {
            if (deducts(*document))
                finals.append(document.get());
            else
                ledger.taxed.insert(document->relatedInvoiceNumber());
        }
    }
    for (const Invoice *final : std::as_const(finals)) {
        const QString &deposit = final->relatedInvoiceNumber();
        if (ledger.proformas.contains(deposit) && !ledger.taxed.contains(deposit))
            ledger.countingDeposit.insert(final->number());
    }
    return ledger;
}

bool isTaxDocument(const Invoice &document)
{
    // An unknown stored type reads as an invoice (Invoice::type) and counts as one.
    const InvoiceType type = document.type();
    return type == InvoiceType::invoice || type == InvoiceType::creditNote;
}

bool countsWithoutDeductionLines(const Invoice &document, const DepositLedger &ledger)
{
    const QString &related = document.relatedInvoiceNumber();
    switch (document.type()) {
    case InvoiceType::invoice:
        // The ledger names the invoices that deduct; one that does not has no deduction lines anyway.
        return ledger.proformas.contains(related) && !ledger.taxed.contains(related);
    case InvoiceType::creditNote:
        return ledger.countingDeposit.contains(related);
    case InvoiceType::proforma:
    case InvoiceType::quote:
        break;
    }
    return false;
}

} // namespace tolm
