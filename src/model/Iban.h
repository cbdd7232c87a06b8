#pragma once

#include <QString>

namespace tolm {

// An account number (IBAN) as machines read it — the payment QR code and the electronic invoices:
// upper case, without the spaces, tabs, line breaks, no-break and narrow spaces and invisible
// separators a typed or pasted IBAN carries ("sk31 1200 0000 1987 4263 7541" gives
// "SK3112000000198742637541"). Nothing else changes: it is not validated.
QString machineReadableIban(const QString &typed);

// The account number as printed on a document: the machine form in groups of four
// ("SK31 1200 0000 1987 4263 7541") when it has the shape of an IBAN (two letters, two digits and
// 11 to 30 letters or digits); any other text as typed.
QString printedIban(const QString &typed);

// True when an account number is an IBAN whose check digits are right (ISO 13616: in its machine form,
// two letters, two check digits and 11 to 30 letters or digits, and the number moved to read country
// and check digits last leaves 1 modulo 97). A wrong digit or two swapped neighbours always fail.
bool ibanCheckDigitsValid(const QString &typed);

} // namespace tolm
