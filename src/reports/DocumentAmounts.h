#pragma once

#include "model/Invoice.h"
#include "model/InvoiceTotals.h"

#include <QHash>

#include <optional>

namespace tolm {

// The net and VAT amounts of documents, each read from its line items once and then kept: reading
// them means parsing the stored items, which the finance figures would otherwise do several times per
// document on every redraw. Whoever keeps one clears it when the documents may have changed.
class DocumentAmounts {
public:
    // What the document itself states, rounded to cents as it prints them.
    Invoice::PlainAmounts of(const Invoice &document) const;
    // What it adds to the sales and the VAT (see countedTotals); absent for a document that is not a
    // tax document. `ledger` is that of the documents the amounts are kept for.
    std::optional<Invoice::PlainAmounts> counted(const Invoice &document, const DepositLedger &ledger) const;
    void clear()
    {
        m_amounts.clear();
        m_counted.clear();
    }

private:
    mutable QHash<const Invoice *, Invoice::PlainAmounts> m_amounts;
    mutable QHash<const Invoice *, std::optional<Invoice::PlainAmounts>> m_counted;
};

} // namespace tolm
