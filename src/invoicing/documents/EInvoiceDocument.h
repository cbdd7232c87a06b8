#pragma once

#include "model/AddressFields.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tolm {

class Invoice;

// VAT category of a line or of a VAT breakdown (UNCL 5305, as EN 16931 uses it).
enum class VatCategory {
    standard,      // "S": a VAT payer's line with a rate above 0
    zeroRated,     // "Z": a VAT payer's line at 0 %
    notSubjectToVat, // "O": every line of a seller who is not a VAT payer
    reverseCharge,   // "AE": a VAT payer's line at 0 % on which the buyer accounts for the VAT
};

// "S", "Z", "O" or "AE".
QString vatCategoryCode(VatCategory category);

// Why a category charges no VAT, as the formats state it: the code of the exemption reason
// (VATEX) and its text; absent for a category that needs none.
struct VatExemption {
    QString code;
    QString reason;
};
std::optional<VatExemption> vatExemption(VatCategory category);

// One party as the electronic invoices name it.
struct EInvoiceParty {
    QString name;                // the buyer: the company when there is one, else the person's name
    AddressFields address;       // the stored address read by position (street, city, postal code)
    QString countryText;         // the country as stored
    QString countryCode;         // ISO 3166-1 alpha-2 code of the country; empty when the text names none
    QString registrationNumber;  // company registration number (IČO)
    QString taxNumber;           // tax number (DIČ)
    QString vatNumber;           // VAT identification number (IČ DPH)
};

// One invoiced line: every line item that is not a section heading, numbered from 1 in order.
struct EInvoiceLine {
    int number = 0;
    QString description;
    double quantity = 0;
    QString unit;                // the unit as entered
    double unitPrice = 0;        // net price of one unit
    double vatPercent = 0;       // the rate applied (0 for a seller who is not a VAT payer)
    VatCategory category = VatCategory::standard;
    qint64 netCents = 0;         // quantity × unit price, rounded to cents as the PDF rounds it
    qint64 vatCents = 0;         // the line's share of its rate's VAT

    // The line with a price that is never negative, the sign carried by the quantity (EN 16931).
    double nonNegativePrice() const { return unitPrice < 0 ? -unitPrice : unitPrice; }
    double quantityForNonNegativePrice() const { return unitPrice < 0 ? -quantity : quantity; }
    // The line with a quantity that is never negative, the sign carried by the price (FatturaPA).
    double nonNegativeQuantity() const { return quantity < 0 ? -quantity : quantity; }
    double priceForNonNegativeQuantity() const { return quantity < 0 ? -unitPrice : unitPrice; }
};

// One VAT breakdown: the lines of one rate (one category for a seller who is not a VAT payer).
struct EInvoiceVatBreakdown {
    VatCategory category = VatCategory::standard;
    double percent = 0;
    qint64 baseCents = 0;
    qint64 taxCents = 0;
};

// An invoice resolved for the electronic formats: the common rules applied once (buyer name, country
// codes from the one country table, the calendar dates of the document, line numbering without
// headings, VAT percents and categories, amounts rounded to cents exactly as the invoice PDF rounds
// them, the sign of a credit note's amounts). The writers check what their format needs
// (EInvoiceProblems.h) and lay it out.
struct EInvoiceDocument {
    QString number;
    QString typeCode;           // "380", "325", "331" or "381" (eInvoiceTypeCode)
    bool isCreditNote = false;  // the stored type is a credit note
    bool isProforma = false;
    // The sign that turns the stored amounts into the ones the formats state. A credit note credits
    // the buyer whatever sign its lines were entered with: its amounts are stated as the credited
    // amounts, positive, so this is -1 for a credit note whose total is negative as stored. It is 1
    // for every other document.
    qint64 amountSign = 1;
    QString relatedNumber;      // the document a credit note corrects or a tax document settles
    QDate issueDate;            // calendar dates of the document (see model/DocumentDate.h)
    QDate dueDate;
    QDate deliveryDate;
    QString currency;
    QString paymentReference;   // the variable symbol
    QString iban;               // machine-read form: upper case, no blanks (machineReadableIban)
    QString sellerEmail;
    bool sellerIsVatPayer = false;
    bool reverseCharge = false; // its lines at 0 % are taxed by the buyer (buyerAccountsForVat)
    double documentVatPercent = 0; // the document's rate for a VAT payer, else 0
    EInvoiceParty seller;
    EInvoiceParty buyer;
    QList<EInvoiceLine> lines;  // the stored amounts; the writers apply amountSign
    QList<EInvoiceVatBreakdown> vatBreakdown; // ascending by rate; one entry per rate
    qint64 netCents = 0;
    qint64 vatCents = 0;
    qint64 grossCents = 0;
    qint64 prepaidCents = 0;    // paid by a deposit (a tax document for a paid proforma)
    qint64 amountDueCents = 0;  // gross less prepaid
};

// The document of a stored invoice.
EInvoiceDocument eInvoiceDocument(const Invoice &invoice);

} // namespace tolm
