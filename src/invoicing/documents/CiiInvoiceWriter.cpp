#include "invoicing/documents/CiiInvoiceWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/UnitCodes.h"

namespace tolm {

namespace {

// A credit note states the credited amounts as positive values; the document stores them negative.
struct Signs {
    qint64 factor;
    qint64 cents(qint64 value) const { return factor * value; }
};

QString dateText(const QDate &date) { return date.toString(QStringLiteral("yyyyMMdd")); }

void writeDate(EInvoiceXmlWriter &xml, const QString &element, const QDate &date)
{
    xml.start(element);
    xml.text(QStringLiteral("udt:DateTimeString"), dateText(date), {{"format", QStringLiteral("102")}});
    xml.end();
}

void writeTax(EInvoiceXmlWriter &xml, VatCategory category, double percent)
{
    xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
    xml.text(QStringLiteral("ram:CategoryCode"), vatCategoryCode(category));
    if (category != VatCategory::notSubjectToVat)
        xml.text(QStringLiteral("ram:RateApplicablePercent"), eInvoiceDecimal(percent));
}

void writeLine(EInvoiceXmlWriter &xml, const EInvoiceLine &line, const Signs &signs)
{
    // The net price is never negative: a negative amount goes into the quantity.
    const bool negativePrice = line.unitPrice < 0;
    const double price = negativePrice ? -line.unitPrice : line.unitPrice;
    const double quantity = double(signs.factor) * (negativePrice ? -line.quantity : line.quantity);
    xml.start(QStringLiteral("ram:IncludedSupplyChainTradeLineItem"));
    xml.start(QStringLiteral("ram:AssociatedDocumentLineDocument"));
    xml.text(QStringLiteral("ram:LineID"), QString::number(line.number));
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedTradeProduct"));
    xml.text(QStringLiteral("ram:Name"), line.description);
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedLineTradeAgreement"));
    xml.start(QStringLiteral("ram:NetPriceProductTradePrice"));
    xml.text(QStringLiteral("ram:ChargeAmount"), eInvoiceDecimal(price));
    xml.end();
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedLineTradeDelivery"));
    xml.text(QStringLiteral("ram:BilledQuantity"), eInvoiceDecimal(quantity), {{"unitCode", unitCodeForText(line.unit)}});
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedLineTradeSettlement"));
    xml.start(QStringLiteral("ram:ApplicableTradeTax"));
    writeTax(xml, line.category, line.vatPercent);
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedTradeSettlementLineMonetarySummation"));
    xml.text(QStringLiteral("ram:LineTotalAmount"), eInvoiceAmount(signs.cents(line.netCents)));
    xml.end();
    xml.end();
    xml.end();
}

// Seller and buyer. A VAT identifier goes with a taxed document only: an invoice that is not subject
// to VAT names no VAT identifier of either party.
void writeParty(EInvoiceXmlWriter &xml, const QString &element, const EInvoiceParty &party, bool withLegalId,
                bool withVatId)
{
    xml.start(element);
    xml.text(QStringLiteral("ram:Name"), party.name);
    if (withLegalId && !party.registrationNumber.isEmpty()) {
        xml.start(QStringLiteral("ram:SpecifiedLegalOrganization"));
        xml.text(QStringLiteral("ram:ID"), party.registrationNumber);
        xml.end();
    }
    xml.start(QStringLiteral("ram:PostalTradeAddress"));
    xml.text(QStringLiteral("ram:CountryID"), party.countryCode);
    xml.end();
    if (withVatId && !party.vatNumber.isEmpty())
        xml.wrapped(QStringLiteral("ram:SpecifiedTaxRegistration"), QStringLiteral("ram:ID"), party.vatNumber,
                    {{"schemeID", QStringLiteral("VA")}});
    xml.end();
}

} // namespace

QString ciiInvoiceXml(const EInvoiceDocument &document)
{
    const Signs signs{document.isCreditNote ? -1 : 1};
    const bool taxed = document.sellerIsVatPayer;
    EInvoiceXmlWriter xml;
    xml.startRoot(QStringLiteral("rsm:CrossIndustryInvoice"),
                  {{QStringLiteral("rsm"), QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100")},
                   {QStringLiteral("ram"), QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100")},
                   {QStringLiteral("udt"), QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100")}});

    xml.start(QStringLiteral("rsm:ExchangedDocumentContext"));
    xml.wrapped(QStringLiteral("ram:GuidelineSpecifiedDocumentContextParameter"), QStringLiteral("ram:ID"),
                QStringLiteral("urn:factur-x.eu:1p0:comfort"));
    xml.end();

    xml.start(QStringLiteral("rsm:ExchangedDocument"));
    xml.text(QStringLiteral("ram:ID"), document.number);
    xml.text(QStringLiteral("ram:TypeCode"), document.typeCode);
    writeDate(xml, QStringLiteral("ram:IssueDateTime"), document.issueDate);
    xml.end();

    xml.start(QStringLiteral("rsm:SupplyChainTradeTransaction"));
    for (const EInvoiceLine &line : document.lines)
        writeLine(xml, line, signs);

    xml.start(QStringLiteral("ram:ApplicableHeaderTradeAgreement"));
    writeParty(xml, QStringLiteral("ram:SellerTradeParty"), document.seller, true, taxed);
    writeParty(xml, QStringLiteral("ram:BuyerTradeParty"), document.buyer, false, taxed);
    xml.end();

    xml.start(QStringLiteral("ram:ApplicableHeaderTradeDelivery"));
    xml.end();

    xml.start(QStringLiteral("ram:ApplicableHeaderTradeSettlement"));
    xml.text(QStringLiteral("ram:PaymentReference"), document.paymentReference);
    xml.text(QStringLiteral("ram:InvoiceCurrencyCode"), document.currency);
    if (!document.iban.isEmpty()) {
        xml.start(QStringLiteral("ram:SpecifiedTradeSettlementPaymentMeans"));
        xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("30"));
        xml.start(QStringLiteral("ram:PayeePartyCreditorFinancialAccount"));
        xml.text(QStringLiteral("ram:IBANID"), document.iban);
        xml.end();
        xml.end();
    }
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown) {
        xml.start(QStringLiteral("ram:ApplicableTradeTax"));
        xml.text(QStringLiteral("ram:CalculatedAmount"), eInvoiceAmount(signs.cents(vat.taxCents)));
        xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
        if (vat.category == VatCategory::notSubjectToVat)
            xml.text(QStringLiteral("ram:ExemptionReason"), QStringLiteral("Not subject to VAT"));
        xml.text(QStringLiteral("ram:BasisAmount"), eInvoiceAmount(signs.cents(vat.baseCents)));
        xml.text(QStringLiteral("ram:CategoryCode"), vatCategoryCode(vat.category));
        if (vat.category == VatCategory::notSubjectToVat)
            xml.text(QStringLiteral("ram:ExemptionReasonCode"), QStringLiteral("VATEX-EU-O"));
        else
            xml.text(QStringLiteral("ram:RateApplicablePercent"), eInvoiceDecimal(vat.percent));
        xml.end();
    }
    xml.start(QStringLiteral("ram:SpecifiedTradePaymentTerms"));
    writeDate(xml, QStringLiteral("ram:DueDateDateTime"), document.dueDate);
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedTradeSettlementHeaderMonetarySummation"));
    xml.text(QStringLiteral("ram:LineTotalAmount"), eInvoiceAmount(signs.cents(document.netCents)));
    xml.text(QStringLiteral("ram:TaxBasisTotalAmount"), eInvoiceAmount(signs.cents(document.netCents)));
    xml.text(QStringLiteral("ram:TaxTotalAmount"), eInvoiceAmount(signs.cents(document.vatCents)),
             {{"currencyID", document.currency}});
    xml.text(QStringLiteral("ram:GrandTotalAmount"), eInvoiceAmount(signs.cents(document.grossCents)));
    if (document.prepaidCents != 0)
        xml.text(QStringLiteral("ram:TotalPrepaidAmount"), eInvoiceAmount(signs.cents(document.prepaidCents)));
    xml.text(QStringLiteral("ram:DuePayableAmount"), eInvoiceAmount(signs.cents(document.amountDueCents)));
    xml.end();
    xml.end(); // settlement
    xml.end(); // transaction
    return xml.finish();
}

QString makeCIIInvoiceXML(const Invoice &invoice) { return ciiInvoiceXml(eInvoiceDocument(invoice)); }

} // namespace tolm
