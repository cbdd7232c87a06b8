#include "reports/DocumentAmounts.h"

namespace tolm {

Invoice::PlainAmounts DocumentAmounts::of(const Invoice &document) const
{
    auto found = m_amounts.constFind(&document);
    if (found == m_amounts.cend())
        found = m_amounts.insert(&document, document.plainAmounts());
    return *found;
}

} // namespace tolm
