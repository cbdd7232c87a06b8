/*
 * Turns a stored Invoice into an EInvoiceDocument for the electronic formats. Header fields and
 * both parties are copied, and each party gets a country code, with a blank buyer country falling
 * back to the seller's code. Line amounts and per-rate VAT totals are taken from documentTotals,
 * so the cents match the invoice PDF. lineCategory gives each line and each breakdown a VAT
 * category, and vatCategoryCode and vatExemption turn a category into the code and exemption text
 * the writers emit.
 */
#include "invoicing/documents/EInvoiceDocument.h"

#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/ReverseCharge.h"
#include "model/CountryTable.h"
#include "model/DocumentDate.h"
#include "model/Iban.h"
#include "model/Invoice.h"
#include "model/InvoiceTotals.h"

namespace tolm {

namespace {

// The order of the tests decides the result. A seller outside VAT always gets O, whatever the
// rate. A payer's nonzero rate, negative ones included, gets S. Only a rate of 0 looks at
// reverseCharge. For example, a payer at 20 % with reverse charge gets S, and the same payer at 0
// % gets AE.
VatCategory lineCategory(bool sellerIsVatPayer, bool reverseCharge, double percent)
{
    if (!sellerIsVatPayer)
        return VatCategory::notSubjectToVat;
    if (percent != 0)
        return VatCategory::standard;
    return reverseCharge ? VatCategory::reverseCharge : VatCategory::zeroRated;
}

} // namespace

QString vatCategoryCode(VatCategory category)
{
    switch (category) {
    case VatCategory::standard:
        return QStringLiteral("S");
    case VatCategory::zeroRated:
        return QStringLiteral("Z");
    case VatCategory::notSubjectToVat:
        return QStringLiteral("O");
    case VatCategory::reverseCharge:
        return QStringLiteral("AE");
    }
    // Reached only when category holds a value outside the four enumerators; it falls back to the
    // standard code.
    return QStringLiteral("S");
}

// Only O and AE get an exemption code and reason. S and Z return nullopt, so a writer states no
// exemption for them.
std::optional<VatExemption> vatExemption(VatCategory category)
{
    switch (category) {
    case VatCategory::notSubjectToVat:
        return VatExemption{QStringLiteral("VATEX-EU-O"), QStringLiteral("Not subject to VAT")};
    case VatCategory::reverseCharge:
        return VatExemption{QStringLiteral("VATEX-EU-AE"), QStringLiteral("Reverse charge")};
    case VatCategory::standard:
    case VatCategory::zeroRated:
        break;
    }
    return std::nullopt;
}

EInvoiceDocument eInvoiceDocument(const Invoice &invoice)
{
    EInvoiceDocument document;
    document.number = invoice.number();
    document.typeCode = eInvoiceTypeCode(invoice.typeRaw());
    document.isCreditNote = invoice.type() == InvoiceType::creditNote;
    document.isProforma = invoice.type() == InvoiceType::proforma;
    document.relatedNumber = invoice.relatedInvoiceNumber();
    document.issueDate = documentDay(invoice.issueDate());
    document.dueDate = documentDay(invoice.dueDate());
    document.deliveryDate = documentDay(invoice.deliveryDate());
    document.currency = invoice.currency();
    document.paymentReference = invoice.variableSymbol();
    document.iban = machineReadableIban(invoice.sellerIBAN());
    document.sellerEmail = invoice.sellerEmail();
    document.sellerIsVatPayer = invoice.isVatPayer();
    // A seller outside VAT gets 0 here, so the fallback breakdown below states 0 % for such a
    // seller.
    document.documentVatPercent = invoice.isVatPayer() ? invoice.vatRate() : 0;
    document.reverseCharge = buyerAccountsForVat(invoice);

    document.seller.name = invoice.sellerName();
    document.seller.address = splitAddress(invoice.sellerAddress());
    document.seller.countryText = invoice.sellerCountry();
    // A country text the table does not know leaves the code empty; checkCountry in
    // EInvoiceProblems.cpp turns that into a message.
    document.seller.countryCode = countryCode(invoice.sellerCountry()).value_or(QString());
    document.seller.registrationNumber = invoice.sellerICO();
    document.seller.taxNumber = invoice.sellerDIC();
    document.seller.vatNumber = invoice.sellerICDPH();

    // The buyer is the company when one is named (a blank counts), else the person.
    document.buyer.name = invoice.buyerCompany().isEmpty() ? invoice.buyerName() : invoice.buyerCompany();
    document.buyer.address = splitAddress(invoice.buyerAddress());
    document.buyer.countryText = invoice.buyerCountry();
    // A buyer without a country is taken to be in the seller's country (a domestic sale); a country
    // that names no known country stays without a code, which the writers report.
    document.buyer.countryCode = invoice.buyerCountry().isEmpty()
                                     ? document.seller.countryCode
                                     : countryCode(invoice.buyerCountry()).value_or(QString());
    document.buyer.registrationNumber = invoice.buyerICO();
    document.buyer.taxNumber = invoice.buyerDIC();
    document.buyer.vatNumber = invoice.buyerICDPH();

    // The same figures as the invoice PDF: lines and VAT per rate rounded to cents once.
    const DocumentTotals totals = documentTotals(invoice);
    const QList<InvoiceLineItem> items = invoice.lineItems();
    // The loop walks totals.lines, not the stored items; itemIndex points back into items. The
    // number counts lines already appended, so items that have no entry in totals.lines leave no
    // gap: the numbers run 1, 2, 3.
    for (const LineAmounts &amounts : totals.lines) {
        const InvoiceLineItem &item = items.at(amounts.itemIndex);
        EInvoiceLine line;
        line.number = int(document.lines.size()) + 1;
        line.description = item.description;
        line.quantity = item.quantity;
        line.unit = item.unit;
        line.unitPrice = item.unitPrice;
        line.vatPercent = amounts.vatRate;
        line.category = lineCategory(document.sellerIsVatPayer, document.reverseCharge, amounts.vatRate);
        line.netCents = amounts.netCents;
        line.vatCents = amounts.vatCents;
        document.lines.append(line);
    }
    for (const VatRateTotal &rate : totals.vatRates)
        document.vatBreakdown.append(
            {lineCategory(true, document.reverseCharge, rate.rate), rate.rate, rate.baseCents, rate.vatCents});
    if (document.vatBreakdown.isEmpty()) {
        // A seller outside VAT, or a document without lines: one breakdown of the whole net amount.
        const VatCategory category =
            lineCategory(document.sellerIsVatPayer, document.reverseCharge, document.documentVatPercent);
        // The fallback entry carries the whole net as its base and no tax. For example, a seller
        // outside VAT with a net of 15000 cents gets {O, 0, 15000, 0}.
        document.vatBreakdown.append({category, document.documentVatPercent, totals.netCents, 0});
    }
    document.netCents = totals.netCents;
    document.vatCents = totals.vatCents;
    document.grossCents = totals.grossCents;
    document.amountDueCents = totals.amountDueCents;
    // Prepaid is whatever part of the gross is not due: a gross of 12000 with 2000 due gives a
    // prepaid amount of 10000 cents.
    document.prepaidCents = totals.grossCents - totals.amountDueCents;
    // The sign flips for a credit note whose gross is negative, or whose gross is 0 while its net
    // is negative. A gross of -1200 gives -1, and a gross of 0 with a net of -500 gives -1. A
    // gross and net of 0 keep 1.
    if (document.isCreditNote && (totals.grossCents < 0 || (totals.grossCents == 0 && totals.netCents < 0)))
        document.amountSign = -1;
    return document;
}

} // namespace tolm
