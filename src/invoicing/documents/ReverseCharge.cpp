/*
 * Decides whether an invoice is an intra-EU supply on which the buyer accounts for the VAT.
 * vatNumberCountry reads a country from a VAT number's two-letter prefix, or falls back to the
 * party's country code. buyerAccountsForVat compares the seller's and buyer's countries found that
 * way, then looks for a zero-rated line.
 */
#include "invoicing/documents/ReverseCharge.h"

#include "model/CountryTable.h"
#include "model/Invoice.h"

#include <algorithm>

namespace tolm {

QString vatNumberCountry(const QString &vatNumber, const QString &partyCountryCode)
{
    const QString compact = vatNumber.trimmed().toUpper();
    if (compact.size() >= 2 && compact.at(0).isLetter() && compact.at(1).isLetter()) {
        const QString prefix = compact.left(2);
        // Greek VAT numbers begin with EL while the country code is GR, so the prefix is mapped to
        // stay comparable with country codes.
        return prefix == QLatin1String("EL") ? QStringLiteral("GR") : prefix;
    }
    return partyCountryCode;
}

bool buyerAccountsForVat(const Invoice &invoice)
{
    if (!invoice.isVatPayer() || invoice.buyerICDPH().trimmed().isEmpty())
        return false;
    const QString sellerCountry = countryCode(invoice.sellerCountry()).value_or(QString());
    const QString seller = vatNumberCountry(invoice.sellerICDPH(), sellerCountry);
    // A buyer without a country is placed in the seller's country, so only the buyer's VAT-number
    // prefix can then make the two differ.
    const QString buyerCountry = invoice.buyerCountry().isEmpty()
                                     ? seller
                                     : countryCode(invoice.buyerCountry()).value_or(QString());
    const QString buyer = vatNumberCountry(invoice.buyerICDPH(), buyerCountry);
    if (!isEuMemberState(seller) || !isEuMemberState(buyer) || buyer == seller)
        return false;
    const QList<InvoiceLineItem> items = invoice.lineItems();
    return std::any_of(items.cbegin(), items.cend(), [&](const InvoiceLineItem &item) {
        // A line without its own rate takes the invoice's rate; header lines are skipped, and one
        // qualifying line is enough.
        return !item.isHeader && item.vatRate.value_or(invoice.vatRate()) == 0;
    });
}

} // namespace tolm
