/*
 * Writes an EInvoiceDocument as a UBL Invoice or CreditNote XML text for PEPPOL. ublKind picks the
 * element names that differ between the two kinds, and writeParty and writeTaxCategory emit the
 * repeated party and tax-category blocks. ublInvoiceXml walks the header, parties, payment means,
 * tax totals, monetary totals and lines in a fixed order, and each start on the EInvoiceXmlWriter
 * is closed by an end in the same function. makeUBLInvoiceXML builds the document from an Invoice,
 * returns peppolProblems as a failure when there are any, and otherwise returns the XML.
 */
#include "invoicing/documents/UblInvoiceWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceProblems.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/UnitCodes.h"
#include "model/AddressFields.h"

namespace tolm {

namespace {

// The names that differ between the two document kinds.
struct UblKind {
    // The root element's name; nameSpace is bound as that root's default namespace.
    QString root;
    QString nameSpace;
    QString typeCode;
    // The element wrapping each line and the element holding its quantity.
    QString line;
    QString quantity;
};

// Credit notes get their own root, namespace, type-code, line and quantity names; any other
// document uses the invoice names.
UblKind ublKind(bool creditNote)
{
    if (creditNote)
        return {QStringLiteral("CreditNote"), QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2"),
                QStringLiteral("cbc:CreditNoteTypeCode"), QStringLiteral("cac:CreditNoteLine"),
                QStringLiteral("cbc:CreditedQuantity")};
    return {QStringLiteral("Invoice"), QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"),
            QStringLiteral("cbc:InvoiceTypeCode"), QStringLiteral("cac:InvoiceLine"), QStringLiteral("cbc:InvoicedQuantity")};
}

// Writes the category code, then a percent unless the category is not subject to VAT, then the
// exemption reason code and text only when withReason is set and vatExemption yields one, then the
// VAT scheme. The breakdown passes withReason true, the lines false.
void writeTaxCategory(EInvoiceXmlWriter &xml, const QString &element, VatCategory category, double percent,
                      bool withReason)
{
    xml.start(element);
    xml.text(QStringLiteral("cbc:ID"), vatCategoryCode(category));
    if (category != VatCategory::notSubjectToVat)
        xml.text(QStringLiteral("cbc:Percent"), eInvoiceDecimal(percent));
    if (const std::optional<VatExemption> exemption = vatExemption(category); withReason && exemption) {
        xml.text(QStringLiteral("cbc:TaxExemptionReasonCode"), exemption->code);
        xml.text(QStringLiteral("cbc:TaxExemptionReason"), exemption->reason);
    }
    xml.wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
    xml.end();
}

// A VAT identifier goes with a taxed document only: an invoice that is not subject to VAT names no
// VAT identifier of either party.
void writeParty(EInvoiceXmlWriter &xml, const QString &element, const EInvoiceParty &party, bool withVatId)
{
    // Inside cac:Party the endpoint is written only when peppolEndpoint derives one; empty street,
    // city and postal code are omitted, but the country code is always written.
    xml.start(element);
    xml.start(QStringLiteral("cac:Party"));
    if (const std::optional<PeppolEndpoint> endpoint = peppolEndpoint(party))
        xml.text(QStringLiteral("cbc:EndpointID"), endpoint->identifier, {{"schemeID", endpoint->scheme}});
    xml.wrapped(QStringLiteral("cac:PartyName"), QStringLiteral("cbc:Name"), party.name);
    xml.start(QStringLiteral("cac:PostalAddress"));
    const AddressFields &address = party.address;
    xml.optionalText(QStringLiteral("cbc:StreetName"), address.street);
    xml.optionalText(QStringLiteral("cbc:CityName"), address.city);
    xml.optionalText(QStringLiteral("cbc:PostalZone"), address.postalCode);
    xml.wrapped(QStringLiteral("cac:Country"), QStringLiteral("cbc:IdentificationCode"), party.countryCode);
    xml.end();
    // Even on a taxed document an empty VAT number writes no tax scheme block.
    if (withVatId && !party.vatNumber.isEmpty()) {
        xml.start(QStringLiteral("cac:PartyTaxScheme"));
        xml.text(QStringLiteral("cbc:CompanyID"), party.vatNumber);
        xml.wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        xml.end();
    }
    xml.start(QStringLiteral("cac:PartyLegalEntity"));
    xml.text(QStringLiteral("cbc:RegistrationName"), party.name);
    xml.optionalText(QStringLiteral("cbc:CompanyID"), party.registrationNumber);
    xml.end();
    // These two ends close cac:Party and then the outer element opened at the top.
    xml.end();
    xml.end();
}

} // namespace

QString ublInvoiceXml(const EInvoiceDocument &document)
{
    // A credit note states the credited amounts, positive whatever sign its lines were entered with.
    const qint64 sign = document.amountSign;
    // Every money amount goes through here, so with sign -1 a value of -1200 cents becomes 1200
    // before eInvoiceAmount formats it.
    const auto amount = [&](qint64 cents) { return eInvoiceAmount(sign * cents); };
    const UblKind kind = ublKind(document.isCreditNote);
    const EInvoiceXmlWriter::Attributes currency{{"currencyID", document.currency}};
    // Whether the parties' VAT identifiers are written at all.
    const bool taxed = document.sellerIsVatPayer;

    EInvoiceXmlWriter xml;
    // The empty prefix binds the kind's namespace as the default, so the unprefixed root name
    // belongs to it.
    xml.startRoot(kind.root,
                  {{QString(), kind.nameSpace},
                   {QStringLiteral("cac"), QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2")},
                   {QStringLiteral("cbc"), QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2")}});
    xml.text(QStringLiteral("cbc:CustomizationID"),
             QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0"));
    xml.text(QStringLiteral("cbc:ProfileID"), QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0"));
    xml.text(QStringLiteral("cbc:ID"), document.number);
    xml.text(QStringLiteral("cbc:IssueDate"), isoDateText(document.issueDate));
    // A credit note carries its due date with the payment means.
    if (!document.isCreditNote)
        xml.text(QStringLiteral("cbc:DueDate"), isoDateText(document.dueDate));
    xml.text(kind.typeCode, document.typeCode);
    xml.text(QStringLiteral("cbc:DocumentCurrencyCode"), document.currency);
    xml.optionalText(QStringLiteral("cbc:BuyerReference"), document.paymentReference);
    // A credit note names the invoice it corrects.
    if (document.isCreditNote && !document.relatedNumber.trimmed().isEmpty()) {
        xml.start(QStringLiteral("cac:BillingReference"));
        xml.wrapped(QStringLiteral("cac:InvoiceDocumentReference"), QStringLiteral("cbc:ID"),
                    document.relatedNumber.trimmed());
        xml.end();
    }

    writeParty(xml, QStringLiteral("cac:AccountingSupplierParty"), document.seller, taxed);
    writeParty(xml, QStringLiteral("cac:AccountingCustomerParty"), document.buyer, taxed);

    // Without an IBAN the whole payment block is left out, and with it a credit note's due date.
    if (!document.iban.isEmpty()) {
        xml.start(QStringLiteral("cac:PaymentMeans"));
        xml.text(QStringLiteral("cbc:PaymentMeansCode"), QStringLiteral("30"));
        if (document.isCreditNote)
            xml.text(QStringLiteral("cbc:PaymentDueDate"), isoDateText(document.dueDate));
        xml.start(QStringLiteral("cac:PayeeFinancialAccount"));
        xml.text(QStringLiteral("cbc:ID"), document.iban);
        xml.end();
        xml.end();
    }

    // The total VAT first, then one subtotal per breakdown entry, each with its exemption reason
    // where the category has one.
    xml.start(QStringLiteral("cac:TaxTotal"));
    xml.text(QStringLiteral("cbc:TaxAmount"), amount(document.vatCents), currency);
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown) {
        xml.start(QStringLiteral("cac:TaxSubtotal"));
        xml.text(QStringLiteral("cbc:TaxableAmount"), amount(vat.baseCents), currency);
        xml.text(QStringLiteral("cbc:TaxAmount"), amount(vat.taxCents), currency);
        writeTaxCategory(xml, QStringLiteral("cac:TaxCategory"), vat.category, vat.percent, true);
        xml.end();
    }
    xml.end();

    xml.start(QStringLiteral("cac:LegalMonetaryTotal"));
    xml.text(QStringLiteral("cbc:LineExtensionAmount"), amount(document.netCents), currency);
    // Both the line extension and the tax-exclusive totals take the net amount.
    xml.text(QStringLiteral("cbc:TaxExclusiveAmount"), amount(document.netCents), currency);
    xml.text(QStringLiteral("cbc:TaxInclusiveAmount"), amount(document.grossCents), currency);
    // PrepaidAmount appears only when something was prepaid; PayableAmount is always written.
    if (document.prepaidCents != 0)
        xml.text(QStringLiteral("cbc:PrepaidAmount"), amount(document.prepaidCents), currency);
    xml.text(QStringLiteral("cbc:PayableAmount"), amount(document.amountDueCents), currency);
    xml.end();

    for (const EInvoiceLine &line : document.lines) {
        // The quantity is taken in the form paired with nonNegativePrice, then multiplied by the
        // document sign like the amounts.
        const double quantity = double(sign) * line.quantityForNonNegativePrice();
        xml.start(kind.line);
        xml.text(QStringLiteral("cbc:ID"), QString::number(line.number));
        // The unit code comes from the line's unit text, and is C62 when that text is not
        // recognised.
        xml.text(kind.quantity, eInvoiceDecimal(quantity), {{"unitCode", unitCodeForText(line.unit)}});
        xml.text(QStringLiteral("cbc:LineExtensionAmount"), amount(line.netCents), currency);
        xml.start(QStringLiteral("cac:Item"));
        // The description fills both Description and Name.
        xml.text(QStringLiteral("cbc:Description"), line.description);
        xml.text(QStringLiteral("cbc:Name"), line.description);
        // Lines carry their category without an exemption reason.
        writeTaxCategory(xml, QStringLiteral("cac:ClassifiedTaxCategory"), line.category, line.vatPercent, false);
        xml.end();
        xml.start(QStringLiteral("cac:Price"));
        xml.text(QStringLiteral("cbc:PriceAmount"), eInvoiceDecimal(line.nonNegativePrice()), currency);
        xml.end();
        xml.end();
    }
    return xml.finish();
}

EInvoiceResult makeUBLInvoiceXML(const Invoice &invoice)
{
    const EInvoiceDocument document = eInvoiceDocument(invoice);
    // Any problem stops the write, and the list is returned instead of XML.
    if (const QStringList problems = peppolProblems(document); !problems.isEmpty())
        return EInvoiceResult::failure(problems);
    return EInvoiceResult::success(ublInvoiceXml(document));
}

} // namespace tolm
