/*
 * Works out the money of stored documents: what each prints, what it counts as sales and what it
 * still asks for. The constructor builds the deposit ledger, then links each credit note to the
 * invoice it corrects and adds up, per invoice, what its credit notes credit. lines() reads a
 * document's line items once, keyed by the document's address, giving its totals with and without
 * deposit deduction lines and turning a credit note's totals into a credit. Every other amount
 * method reads through that cache and through the two credit tables.
 */
#include "model/DocumentMoney.h"

#include "model/DocumentDate.h"

namespace tolm {

namespace {

MoneyCents cents(const DocumentTotals &totals)
{
    return {totals.netCents, totals.vatCents};
}

// Made no later than `document`; a record without a valid creation time is taken as made before.
bool madeNoLaterThan(const Invoice &earlier, const Invoice &document)
{
    // A missing time on either side lets the pair pass, so a credit note without a creation time
    // may correct any invoice with the named number.
    return !earlier.createdAt().isValid() || !document.createdAt().isValid() ||
           earlier.createdAt() <= document.createdAt();
}

} // namespace

MoneyCents asCredit(const MoneyCents &amount)
{
    // {1000, 200} becomes {-1000, -200}; {-1000, -200} and a zero gross stay unchanged, so typed
    // negative prices are not flipped back to positive.
    return amount.gross() > 0 ? MoneyCents{-amount.net, -amount.vat} : amount;
}

DocumentMoney::DocumentMoney(const QList<InvoicePtr> &documents)
{
    // The ledger asks each document whether it deducts a deposit through lines(), so those
    // readings are cached before the loops below.
    m_ledger = depositLedger(documents, [this](const Invoice &document) { return lines(document).deducts; });
    QHash<QString, QList<InvoicePtr>> invoices; // by number: a deleted invoice's number may be given again
    for (const InvoicePtr &document : documents) {
        if (document && document->type() == InvoiceType::invoice)
            invoices[document->number()].append(document);
    }
    for (const InvoicePtr &document : documents) {
        if (!document || document->type() != InvoiceType::creditNote || document->relatedInvoiceNumber().isEmpty())
            continue;
        InvoicePtr corrected;
        // Keeps the latest invoice made no later than the credit note: invoices made on day 1 and
        // day 5 and a note made on day 9 give the day-5 invoice; a note made on day 3 gives the
        // day-1 invoice.
        for (const InvoicePtr &invoice : invoices.value(document->relatedInvoiceNumber())) {
            if (madeNoLaterThan(*invoice, *document) && (!corrected || madeNoLaterThan(*corrected, *invoice)))
                corrected = invoice;
        }
        if (!corrected)
            continue;
        m_creditedInvoices.insert(document.get(), corrected);
        // Credits are stored below zero (asCredit), so stillAsked adds them to the invoice's
        // printed amount to subtract them.
        m_credits[corrected.get()] += lines(*document).printed;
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
    // removeIf returns how many lines it dropped; totals are recomputed only when a deduction line
    // was there.
    if (items.removeIf(isDepositDeductionLine) > 0) {
        read.deducts = true;
        read.withoutDeductions = cents(computeDocumentTotals(items, document.isVatPayer(), document.vatRate()));
    }
    if (document.type() == InvoiceType::creditNote) {
        read.printed = asCredit(read.printed);
        read.withoutDeductions = asCredit(read.withoutDeductions);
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
    // countsWithoutDeductionLines decides from the ledger whether the deducted deposit is counted
    // again here.
    return countsWithoutDeductionLines(document, m_ledger) ? read.withoutDeductions : read.printed;
}

InvoicePtr DocumentMoney::creditedInvoice(const Invoice &creditNote) const
{
    return m_creditedInvoices.value(&creditNote);
}

std::optional<MoneyCents> DocumentMoney::stillAsked(const Invoice &document) const
{
    if (document.isPaid())
        return std::nullopt;
    switch (document.type()) {
    case InvoiceType::quote:
        return std::nullopt;
    case InvoiceType::creditNote:
        // The credit is already subtracted from the unpaid invoice's amount, so the credit note
        // must not ask for it a second time.
        if (const InvoicePtr invoice = creditedInvoice(document); invoice && !invoice->isPaid())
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
    const auto credit = m_credits.constFind(&document);
    if (credit == m_credits.cend())
        return asked;
    asked += *credit;
    // Printed gross 1200 with credits of -1200 gives 0, so the invoice asks for nothing.
    if (asked.gross() <= 0)
        return std::nullopt;
    return asked;
}

bool DocumentMoney::awaitsPayment(const Invoice &document) const
{
    if (document.type() == InvoiceType::creditNote)
        return false;
    const std::optional<MoneyCents> asked = stillAsked(document);
    // An unpaid credit note may still ask for a negative amount, which is why credit notes are
    // excluded before the sign test.
    return asked && asked->gross() > 0;
}

bool DocumentMoney::isOverdue(const Invoice &document, const QDateTime &now,
                              const std::optional<QTimeZone> &zone) const
{
    return awaitsPayment(document) && daysPastDue(document.dueDate(), now, zone) > 0;
}

std::optional<DocumentMoney::Split> DocumentMoney::countedSplit(const Invoice &document, bool paid) const
{
    const std::optional<MoneyCents> sales = counted(document);
    if (!sales)
        return std::nullopt;
    if (paid)
        return Split{sales->gross(), 0};
    const qint64 owed = printed(document).gross();
    // A final invoice counting 1500 without its deduction line and printing 1000 after deducting a
    // 500 deposit splits into 500 paid and 1000 unpaid.
    return Split{sales->gross() - owed, owed};
}

} // namespace tolm
