#pragma once

#include <QString>

namespace tolm {

class Invoice;

// The country a VAT identification number belongs to: its first two letters when it starts with
// them ("EL" is Greece, "GR"), else `partyCountryCode`; empty when neither says.
QString vatNumberCountry(const QString &vatNumber, const QString &partyCountryCode);

// A supply within the European Union on which the buyer accounts for the VAT (reverse charge): the
// seller is a VAT payer in a member state, the buyer has the VAT number of another member state, and
// a line is at 0 %. Those lines are exempt here and the buyer taxes them: the electronic invoices
// state them in the reverse-charge category and the PDF says so.
bool buyerAccountsForVat(const Invoice &invoice);

} // namespace tolm
