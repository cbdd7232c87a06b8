#pragma once

#include "model/DocumentTotals.h"
#include "model/Invoice.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace tolm {

// Deposits. A proforma asks for a deposit; it is a request, not a tax document. When the deposit has
// been paid, the seller issues a tax document for the received payment: an invoice that names the
// proforma as its related document and repeats its lines. The final invoice later takes the deposit
// off with deduction lines ("Odpočet zálohy (ZF…)") and names the proforma too. The lines tell the
// two apart: a final invoice deducts, the tax document does not.

// A line that takes a deposit off: its description begins with "Odpočet zálohy".
bool isDepositDeductionLine(const InvoiceLineItem &item);
// The document has a deduction line that is not a section heading.
bool deductsDeposit(const Invoice &document);
// An invoice that names a proforma and deducts nothing: the tax document for a received payment.
bool isPaymentTaxDocument(const Invoice &document);
// A paid tax document for a received payment: the deposit paid it, nothing is left to pay.
bool isSettledByDeposit(const Invoice &invoice);

// The printed amounts of a stored document (see DocumentTotals).
DocumentTotals documentTotals(const Invoice &invoice);

// What the stored documents say about deposits, for counting sales and VAT once.
struct DepositLedger {
    QSet<QString> proformas; // numbers of the stored proformas
    QSet<QString> taxed;     // numbers of the proformas a tax document for the payment names
    // Numbers of the final invoices that deduct a deposit no tax document counted: they count it.
    QSet<QString> countingDeposit;
};
DepositLedger depositLedger(const QList<InvoicePtr> &documents);
// The same, with whether a document has deduction lines told by `deducts` (asked only of invoices
// that name a related document).
DepositLedger depositLedger(const QList<InvoicePtr> &documents, const std::function<bool(const Invoice &)> &deducts);

// Tax documents carry sales and VAT: invoices (the tax documents for received payments among them)
// and credit notes. A proforma only asks for a deposit and a quote only offers.
bool isTaxDocument(const Invoice &document);

// A final invoice that deducts a deposit no tax document counted counts that deposit as its own sale,
// so it counts without its deduction lines; a credit note of such an invoice takes back what the
// invoice counted, so it counts without its (negated) deduction lines too.
bool countsWithoutDeductionLines(const Invoice &document, const DepositLedger &ledger);

} // namespace tolm
