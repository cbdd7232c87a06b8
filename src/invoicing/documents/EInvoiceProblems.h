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

// CII of the Factur-X EN 16931 profile: the European standard, and a document type the profile's
// list carries (no quote, type 331).
QStringList facturXProblems(const EInvoiceDocument &document);

// PEPPOL BIS Billing 3.0 on top of the European standard: a document type PEPPOL carries (no
// proforma), a buyer reference (the variable symbol) and both parties' electronic addresses.
QStringList peppolProblems(const EInvoiceDocument &document);

// FatturaPA: the parties' names and countries, at least one line, and an invoice or a credit note
// (it has no type for a proforma or a quote).
QStringList fatturaPAProblems(const EInvoiceDocument &document);

// Facturae: the parties' countries, a tax identifier of each party (the company registration number
// or the VAT number, at least three characters), at least one line, an invoice or a credit note (no
// proforma or quote), and for a credit note the number of the document it corrects.
QStringList facturaeProblems(const EInvoiceDocument &document);

// The tax identifier Facturae gives a party: its company registration number, else its VAT number.
QString facturaeTaxIdentifier(const EInvoiceParty &party);

// A party's electronic address in the PEPPOL network (BT-34 seller, BT-49 buyer).
struct PeppolEndpoint {
    QString scheme;     // the EAS code ("0245")
    QString identifier; // the address inside the scheme

    bool operator==(const PeppolEndpoint &) const = default;
};

// The address derived from a party's stored data under a scheme PEPPOL's list of electronic address
// schemes keeps:
// - a Slovak party: its tax number (DIČ, ten digits) under 0245, the only address the Slovak network
//   registers, taken from the tax number or else from the digits of its VAT number ("SK" and the DIČ);
// - a Belgian VAT number: the enterprise number (its ten digits, check digits holding) under 0208;
// - an Italian one: the partita IVA (eleven digits) under 0211; a Danish one: the CVR number
//   ("DK" and eight digits) under 0184; a Greek one ("EL"): the tax number (nine digits, check digit
//   holding) under 9933;
// - any other VAT number of a country whose VAT scheme the list keeps (9910 Hungary to 9957 France:
//   most of Europe), the whole number with its country letters, under that scheme.
// A VAT number typed without its country letters belongs to the party's country. Absent for every
// other party: VAT numbers of Finland, Sweden, Norway and the countries outside Europe have no
// scheme of their own in the list, and the e-mail scheme ("EM") is in the European list but not in
// PEPPOL's.
std::optional<PeppolEndpoint> peppolEndpoint(const EInvoiceParty &party);

} // namespace tolm
