#pragma once

#include <QString>

namespace tolm {

// True when an account number is an IBAN whose check digits are right (ISO 13616: two letters, two
// check digits and up to 30 letters or digits, 15 to 34 characters in all, the number moved to read
// country and check digits last leaving 1 modulo 97). Blanks are ignored and letters may be lower case.
bool ibanCheckDigitsValid(const QString &iban);

} // namespace tolm
