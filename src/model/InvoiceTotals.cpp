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
    return isPaymentTaxDocument(document, document.lineItems());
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
    DepositLedger ledger;
    for (const InvoicePtr &document : documents) {
        if (!document)
            continue;
        if (document->typeRaw() == rawValue(InvoiceType::proforma))
            ledger.proformas.insert(document->number());
        else if (isPaymentTaxDocument(*document))
            ledger.taxed.insert(document->relatedInvoiceNumber());
    }
    return ledger;
}

bool isTaxDocument(const Invoice &document)
{
    // An unknown stored type reads as an invoice (Invoice::type) and counts as one.
    const InvoiceType type = document.type();
    return type == InvoiceType::invoice || type == InvoiceType::creditNote;
}

std::optional<DocumentTotals> countedTotals(const Invoice &document, const DepositLedger &ledger)
{
    if (!isTaxDocument(document))
        return std::nullopt;
    const QString deposit = document.relatedInvoiceNumber();
    const bool depositUncounted = document.type() == InvoiceType::invoice && ledger.proformas.contains(deposit) &&
                                  !ledger.taxed.contains(deposit);
    if (!depositUncounted)
        return documentTotals(document);
    QList<InvoiceLineItem> sales = document.lineItems();
    sales.removeIf(isDepositDeductionLine);
    return computeDocumentTotals(sales, document.isVatPayer(), document.vatRate());
}

bool awaitsPayment(const Invoice &document, const DepositLedger &ledger)
{
    if (document.isPaid() || document.typeRaw() == rawValue(InvoiceType::quote))
        return false;
    return !(document.typeRaw() == rawValue(InvoiceType::proforma) && ledger.taxed.contains(document.number()));
}

} // namespace tolm
