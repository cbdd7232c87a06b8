/*
 * Keeps per-document amounts in two caches keyed by the document's address: of() holds what the
 * document states, and counted() holds what it adds to sales and VAT. Each entry is computed on
 * the first call for that address and returned unchanged afterwards, until clear().
 */
#include "reports/DocumentAmounts.h"

namespace tolm {

namespace {

Invoice::PlainAmounts plain(const DocumentTotals &totals)
{
    return {DocumentTotals::amount(totals.netCents), DocumentTotals::amount(totals.vatCents)};
}

} // namespace

Invoice::PlainAmounts DocumentAmounts::of(const Invoice &document) const
{
    auto found = m_amounts.constFind(&document);
    if (found == m_amounts.cend())
        found = m_amounts.insert(&document, plain(documentTotals(document)));
    return *found;
}

std::optional<Invoice::PlainAmounts> DocumentAmounts::counted(const Invoice &document,
                                                              const DepositLedger &ledger) const
{
    auto found = m_counted.constFind(&document);
    if (found == m_counted.cend()) {
        const std::optional<DocumentTotals> totals = countedTotals(document, ledger);
        // An absent result is cached as well, so a non-tax document is not evaluated again. Once
        // an entry exists, the ledger passed to later calls is not looked at.
        found = m_counted.insert(&document, totals ? std::optional(plain(*totals)) : std::nullopt);
    }
    return *found;
}

} // namespace tolm
