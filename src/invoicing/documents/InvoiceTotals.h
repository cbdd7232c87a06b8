#pragma once

#include "invoicing/documents/DocumentTotals.h"

namespace tolm {

class Invoice;

// A tax document issued for a paid proforma: a paid invoice that names the proforma it settles.
// Nothing is left to pay on it.
bool isSettledByDeposit(const Invoice &invoice);

// The printed amounts of a stored document (see DocumentTotals).
DocumentTotals documentTotals(const Invoice &invoice);

} // namespace tolm
