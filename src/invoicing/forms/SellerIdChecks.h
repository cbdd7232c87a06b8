#pragma once

#include <QString>

namespace tolm {

// Warnings the invoice settings show under the seller's identifiers. The values are stored as typed
// whatever they say: the user decides.

// "" for an empty IČO or one of exactly eight digits (blanks between them allowed); otherwise why not.
QString icoWarning(const QString &ico);
// "" for an empty IBAN or one whose check digits are right; otherwise why not.
QString ibanWarning(const QString &iban);

} // namespace tolm
