#include "model/DocumentMoney.h"

namespace tolm {

namespace {

MoneyCents cents(const DocumentTotals &totals)
{
    return {totals.netCents, totals.vatCents};
}

} // namespace

DocumentMoney::DocumentMoney(const QList<InvoicePtr> &documents)
{
    m_ledger = depositLedger(documents, [this](const Invoice &document) { return lines(document).deducts; });
    for (const InvoicePtr &document : documents) {
        if (!document)
            continue;
        if (document->type() == InvoiceType::invoice)
            m_invoices.insert(document->number(), document);
        else if (document->type() == InvoiceType::creditNote && !document->relatedInvoiceNumber().isEmpty())
            m_credits[document->relatedInvoiceNumber()] += lines(*document).printed;
    }
}

const DocumentMoney::Lines &DocumentMoney::lines(const Invoice &document) const
{
    auto found = m_lines.constFind(&document);
    if (found != m_lines.cend())
        return *found;
    QList<InvoiceLineItem> items = document.lineItems();
    Lines read;
    read.printed = cents(computeDocumentTotals(items, document.isVatPayer(), document.vatRate()));
    read.withoutDeductions = read.printed;
    if (items.removeIf(isDepositDeductionLine) > 0) {
        read.deducts = true;
        read.withoutDeductions = cents(computeDocumentTotals(items, document.isVatPayer(), document.vatRate()));
    }
    return *m_lines.insert(&document, read);
}

MoneyCents DocumentMoney::printed(const Invoice &document) const
{
    return lines(document).printed;
}

std::optional<MoneyCents> DocumentMoney::counted(const Invoice &document) const
{
    if (!isTaxDocument(document))
        return std::nullopt;
    const Lines &read = lines(document);
    return countsWithoutDeductionLines(document, m_ledger) ? read.withoutDeductions : read.printed;
}

std::optional<MoneyCents> DocumentMoney::stillAsked(const Invoice &document) const
{
    if (document.isPaid())
        return std::nullopt;
    switch (document.type()) {
    case InvoiceType::quote:
        return std::nullopt;
    case InvoiceType::creditNote:
        if (const InvoicePtr invoice = m_invoices.value(document.relatedInvoiceNumber()); invoice && !invoice->isPaid())
            return std::nullopt;
        return printed(document);
    case InvoiceType::proforma:
        if (m_ledger.taxed.contains(document.number()))
            return std::nullopt;
        return printed(document);
    case InvoiceType::invoice:
        break;
    }
    MoneyCents asked = printed(document);
    const auto credit = m_credits.constFind(document.number());
    if (credit == m_credits.cend())
        return asked;
    asked += *credit;
    if (asked.gross() <= 0)
        return std::nullopt;
    return asked;
}

std::optional<DocumentMoney::Split> DocumentMoney::countedSplit(const Invoice &document, bool paid) const
{
    const std::optional<MoneyCents> sales = counted(document);
    if (!sales)
        return std::nullopt;
    if (paid)
        return Split{sales->gross(), 0};
    const qint64 owed = printed(document).gross();
    return Split{sales->gross() - owed, owed};
}

} // namespace tolm
