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

} // namespace tolm
