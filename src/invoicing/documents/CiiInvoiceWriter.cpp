/*
 * Turns an EInvoiceDocument into Cross Industry Invoice XML by driving an EInvoiceXmlWriter
 * through nested start()/end() pairs. Each start must be closed by its end in the same order, or
 * elements nest under the wrong parent. ciiInvoiceXml writes a fixed sequence: context, document
 * header, lines, header agreement, delivery and settlement, with helpers for dates, taxes, lines
 * and parties. makeCIIInvoiceXML builds the document from an Invoice first. When facturXProblems
 * finds anything, it returns those problems as a failure and writes no XML.
 */
#include "invoicing/documents/CiiInvoiceWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceProblems.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/FacturXMetadata.h"
#include "invoicing/documents/UnitCodes.h"
#include "model/AddressFields.h"

namespace tolm {

namespace {

// Gives the date as eight digits; for example, 12 March 2024 becomes "20240312". writeDate always
// pairs it with the same format attribute.
QString dateText(const QDate &date) { return date.toString(QStringLiteral("yyyyMMdd")); }

void writeDate(EInvoiceXmlWriter &xml, const QString &element, const QDate &date)
{
    xml.start(element);
    xml.text(QStringLiteral("udt:DateTimeString"), dateText(date), {{"format", QStringLiteral("102")}});
    xml.end();
}

// Writes only the children of a tax element, so the caller must have opened the surrounding
// element. A category not subject to VAT gets no rate element at all, rather than a zero rate.
void writeTax(EInvoiceXmlWriter &xml, VatCategory category, double percent)
{
    xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
    xml.text(QStringLiteral("ram:CategoryCode"), vatCategoryCode(category));
    if (category != VatCategory::notSubjectToVat)
        xml.text(QStringLiteral("ram:RateApplicablePercent"), eInvoiceDecimal(percent));
}

void writeLine(EInvoiceXmlWriter &xml, const EInvoiceLine &line, qint64 sign)
{
    // Price and quantity are taken in the forms EInvoiceLine gives for a price that is not
    // negative. Only the quantity and the line total carry the document sign; the price is written
    // unsigned.
    const double quantity = double(sign) * line.quantityForNonNegativePrice();
    xml.start(QStringLiteral("ram:IncludedSupplyChainTradeLineItem"));
    xml.start(QStringLiteral("ram:AssociatedDocumentLineDocument"));
    xml.text(QStringLiteral("ram:LineID"), QString::number(line.number));
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedTradeProduct"));
    xml.text(QStringLiteral("ram:Name"), line.description);
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedLineTradeAgreement"));
    xml.start(QStringLiteral("ram:NetPriceProductTradePrice"));
    xml.text(QStringLiteral("ram:ChargeAmount"), eInvoiceDecimal(line.nonNegativePrice()));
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
    // The line total is the stored net in cents times the sign. It is not recomputed from quantity
    // times price, so rounding done elsewhere is kept.
    xml.text(QStringLiteral("ram:LineTotalAmount"), eInvoiceAmount(sign * line.netCents));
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
    // Only the seller is asked for a legal identifier. An empty registration number leaves the
    // whole legal-organization element out.
    if (withLegalId && !party.registrationNumber.isEmpty()) {
        xml.start(QStringLiteral("ram:SpecifiedLegalOrganization"));
        xml.text(QStringLiteral("ram:ID"), party.registrationNumber);
        xml.end();
    }
    xml.start(QStringLiteral("ram:PostalTradeAddress"));
    const AddressFields &address = party.address;
    // Only the three address parts go through optionalText. The name and country code are written
    // with text for every party.
    xml.optionalText(QStringLiteral("ram:PostcodeCode"), address.postalCode);
    xml.optionalText(QStringLiteral("ram:LineOne"), address.street);
    xml.optionalText(QStringLiteral("ram:CityName"), address.city);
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
    // A credit note states the credited amounts, positive whatever sign its lines were entered with.
    const qint64 sign = document.amountSign;
    // Applies the document's sign to every header amount. For example, with sign -1 a stored tax
    // of -1900 cents is formatted from +1900.
    const auto amount = [&](qint64 cents) { return eInvoiceAmount(sign * cents); };
    // The seller's VAT status alone decides, for both parties, whether their VAT identifiers are
    // written.
    const bool taxed = document.sellerIsVatPayer;
    EInvoiceXmlWriter xml;
    // Every element name below uses one of these three prefixes, so any new element must use a
    // prefix bound here.
    xml.startRoot(QStringLiteral("rsm:CrossIndustryInvoice"),
                  {{QStringLiteral("rsm"), QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100")},
                   {QStringLiteral("ram"), QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100")},
                   {QStringLiteral("udt"), QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100")}});

    xml.start(QStringLiteral("rsm:ExchangedDocumentContext"));
    // The guideline identifier names the profile the XML claims to follow. When reached through
    // makeCIIInvoiceXML, the document has already been checked by facturXProblems.
    xml.wrapped(QStringLiteral("ram:GuidelineSpecifiedDocumentContextParameter"), QStringLiteral("ram:ID"),
                QString::fromLatin1(kFacturXGuidelineId));
    xml.end();

    xml.start(QStringLiteral("rsm:ExchangedDocument"));
    xml.text(QStringLiteral("ram:ID"), document.number);
    xml.text(QStringLiteral("ram:TypeCode"), document.typeCode);
    writeDate(xml, QStringLiteral("ram:IssueDateTime"), document.issueDate);
    xml.end();

    xml.start(QStringLiteral("rsm:SupplyChainTradeTransaction"));
    // The lines come first inside the transaction, in document order, before the header agreement,
    // delivery and settlement.
    for (const EInvoiceLine &line : document.lines)
        writeLine(xml, line, sign);

    xml.start(QStringLiteral("ram:ApplicableHeaderTradeAgreement"));
    writeParty(xml, QStringLiteral("ram:SellerTradeParty"), document.seller, true, taxed);
    writeParty(xml, QStringLiteral("ram:BuyerTradeParty"), document.buyer, false, taxed);
    xml.end();

    // The header delivery element is written with no children.
    xml.start(QStringLiteral("ram:ApplicableHeaderTradeDelivery"));
    xml.end();

    xml.start(QStringLiteral("ram:ApplicableHeaderTradeSettlement"));
    // The payment reference and the currency use text, not optionalText, so they are written even
    // when empty.
    xml.text(QStringLiteral("ram:PaymentReference"), document.paymentReference);
    xml.text(QStringLiteral("ram:InvoiceCurrencyCode"), document.currency);
    // Payment means appear only when there is an IBAN, and their type code is a fixed value.
    if (!document.iban.isEmpty()) {
        xml.start(QStringLiteral("ram:SpecifiedTradeSettlementPaymentMeans"));
        xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("30"));
        xml.start(QStringLiteral("ram:PayeePartyCreditorFinancialAccount"));
        xml.text(QStringLiteral("ram:IBANID"), document.iban);
        xml.end();
        xml.end();
    }
    // One tax element is written per breakdown entry. The exemption reason sits between the type
    // code and the basis amount, and its code comes after the category code, so one lookup feeds
    // two separate places.
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown) {
        xml.start(QStringLiteral("ram:ApplicableTradeTax"));
        xml.text(QStringLiteral("ram:CalculatedAmount"), amount(vat.taxCents));
        xml.text(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
        const std::optional<VatExemption> exemption = vatExemption(vat.category);
        if (exemption)
            xml.text(QStringLiteral("ram:ExemptionReason"), exemption->reason);
        xml.text(QStringLiteral("ram:BasisAmount"), amount(vat.baseCents));
        xml.text(QStringLiteral("ram:CategoryCode"), vatCategoryCode(vat.category));
        if (exemption)
            xml.text(QStringLiteral("ram:ExemptionReasonCode"), exemption->code);
        if (vat.category != VatCategory::notSubjectToVat)
            xml.text(QStringLiteral("ram:RateApplicablePercent"), eInvoiceDecimal(vat.percent));
        xml.end();
    }
    xml.start(QStringLiteral("ram:SpecifiedTradePaymentTerms"));
    writeDate(xml, QStringLiteral("ram:DueDateDateTime"), document.dueDate);
    xml.end();
    xml.start(QStringLiteral("ram:SpecifiedTradeSettlementHeaderMonetarySummation"));
    xml.text(QStringLiteral("ram:LineTotalAmount"), amount(document.netCents));
    xml.text(QStringLiteral("ram:TaxBasisTotalAmount"), amount(document.netCents));
    // Among the header sums, only the tax total carries a currencyID attribute.
    xml.text(QStringLiteral("ram:TaxTotalAmount"), amount(document.vatCents),
             {{"currencyID", document.currency}});
    xml.text(QStringLiteral("ram:GrandTotalAmount"), amount(document.grossCents));
    // A zero prepaid amount writes no element, while the due amount is always written.
    if (document.prepaidCents != 0)
        xml.text(QStringLiteral("ram:TotalPrepaidAmount"), amount(document.prepaidCents));
    xml.text(QStringLiteral("ram:DuePayableAmount"), amount(document.amountDueCents));
    xml.end();
    // A credit note names the invoice it corrects.
    if (document.isCreditNote && !document.relatedNumber.trimmed().isEmpty())
        xml.wrapped(QStringLiteral("ram:InvoiceReferencedDocument"), QStringLiteral("ram:IssuerAssignedID"),
                    document.relatedNumber.trimmed());
    xml.end(); // settlement
    xml.end(); // transaction
    return xml.finish();
}

// Validation runs on the converted EInvoiceDocument rather than on the Invoice, so the check and
// the XML see the same values.
EInvoiceResult makeCIIInvoiceXML(const Invoice &invoice)
{
    const EInvoiceDocument document = eInvoiceDocument(invoice);
    if (const QStringList problems = facturXProblems(document); !problems.isEmpty())
        return EInvoiceResult::failure(problems);
    return EInvoiceResult::success(ciiInvoiceXml(document));
}

} // namespace tolm
