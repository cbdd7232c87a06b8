#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

struct EInvoiceDocument;
struct EInvoiceParty;

// What each electronic format needs that a document may lack. Every problem is a sentence for the
// user that names the missing or wrong data, in the order of the document's fields; an empty list
// means the format can carry the document.

// The European standard (EN 16931), for CII and UBL: the seller's and the buyer's name and country,
// and at least one line that is not a section heading.
QStringList en16931Problems(const EInvoiceDocument &document);

// PEPPOL BIS Billing 3.0 on top of the European standard: a document type PEPPOL carries (no
// proforma), a buyer reference (the variable symbol) and both parties' electronic addresses.
QStringList peppolProblems(const EInvoiceDocument &document);

// FatturaPA: the parties' names and countries and at least one line.
QStringList fatturaPAProblems(const EInvoiceDocument &document);

// Facturae: the parties' countries, a tax identifier of each party (the company registration number
// or the VAT number, at least three characters), at least one line, and for a credit note the number
// of the document it corrects.
QStringList facturaeProblems(const EInvoiceDocument &document);

// The tax identifier Facturae gives a party: its company registration number, else its VAT number.
QString facturaeTaxIdentifier(const EInvoiceParty &party);

// A party's electronic address in the PEPPOL network (BT-34 seller, BT-49 buyer).
struct PeppolEndpoint {
    QString scheme;     // the EAS code ("0245")
    QString identifier; // the address inside the scheme

    bool operator==(const PeppolEndpoint &) const = default;
};

// The address derived from a party's stored data where the PEPPOL rule set accepts it:
// - a Slovak party: its tax number (DIČ, ten digits) under the Slovak scheme 0245, taken from the
//   tax number or from the digits of a Slovak VAT number ("SK" and the DIČ);
// - a Belgian party: its enterprise number under scheme 0208, the ten digits of its VAT number
//   ("BE0123456789").
// Absent for every other party. (The VAT-number schemes 99xx are no longer in the code list the
// European rules check, and the rule set knows no e-mail scheme.)
std::optional<PeppolEndpoint> peppolEndpoint(const EInvoiceParty &party);

} // namespace tolm
