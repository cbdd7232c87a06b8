/*
 * Keeps preferences in a map; every write and every removal counts, even removing a missing key.
 */
#include "model/MemoryPreferences.h"

namespace tolm {

void MemoryPreferences::writeValue(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
    ++m_writeCount;
}

void MemoryPreferences::removeValue(const QString &key)
{
    m_values.remove(key);
    ++m_writeCount;
}

} // namespace tolm
