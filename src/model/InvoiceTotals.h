#pragma once

#include "model/DocumentTotals.h"
#include "model/Invoice.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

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
};
DepositLedger depositLedger(const QList<InvoicePtr> &documents);

// Tax documents carry sales and VAT: invoices (the tax documents for received payments among them)
// and credit notes. A proforma only asks for a deposit and a quote only offers.
bool isTaxDocument(const Invoice &document);

// What a document adds to the invoiced sales and to the VAT: absent for a document that is not a
// tax document. A final invoice counts net of its deduction lines when the deposit's tax document
// counted the deposit; when the proforma it names has no tax document, the deposit was never
// counted, and the final invoice counts without its deduction lines.
std::optional<DocumentTotals> countedTotals(const Invoice &document, const DepositLedger &ledger);

// The document still waits for money: unpaid, not a quote, and not a proforma whose deposit a tax
// document already asks for or confirms (the payment is counted there once).
bool awaitsPayment(const Invoice &document, const DepositLedger &ledger);

} // namespace tolm
