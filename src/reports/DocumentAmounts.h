#pragma once

#include "model/Invoice.h"

#include <QHash>

namespace tolm {

// The net and VAT amounts of documents, each read from its line items once and then kept: reading
// them means parsing the stored items, which the finance figures would otherwise do several times per
// document on every redraw. Whoever keeps one clears it when the documents may have changed.
class DocumentAmounts {
public:
    Invoice::PlainAmounts of(const Invoice &document) const;
    void clear() { m_amounts.clear(); }

private:
    mutable QHash<const Invoice *, Invoice::PlainAmounts> m_amounts;
};

} // namespace tolm
