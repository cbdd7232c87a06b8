#include "invoicing/documents/FacturaeWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/GraphemeText.h"
#include "model/AddressFields.h"

#include <QRegularExpression>

#include <unicode/uloc.h>

namespace tolm {

namespace {

// The schema's texts have fixed maximum lengths.
QString cut(const QString &text, qsizetype maxLength) { return leftGraphemes(text, maxLength); }

// Residence for tax purposes: in Spain, elsewhere in the European Union, or outside it.
QString residenceTypeCode(const QString &countryCode)
{
    static const QStringList union_ = {QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"),
                                       QStringLiteral("CZ"), QStringLiteral("DE"), QStringLiteral("DK"), QStringLiteral("EE"),
                                       QStringLiteral("FI"), QStringLiteral("FR"), QStringLiteral("GR"), QStringLiteral("HR"),
                                       QStringLiteral("HU"), QStringLiteral("IE"), QStringLiteral("IT"), QStringLiteral("LT"),
                                       QStringLiteral("LU"), QStringLiteral("LV"), QStringLiteral("MT"), QStringLiteral("NL"),
                                       QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("RO"), QStringLiteral("SE"),
                                       QStringLiteral("SI"), QStringLiteral("SK")};
    if (countryCode == QLatin1String("ES"))
        return QStringLiteral("R");
    return union_.contains(countryCode) ? QStringLiteral("U") : QStringLiteral("E");
}

// ISO 3166-1 alpha-3 code of an alpha-2 code ("SK" gives "SVK"); empty when unknown.
QString alpha3(const QString &alpha2)
{
    const QByteArray locale = "und_" + alpha2.toLatin1();
    return QString::fromLatin1(uloc_getISO3Country(locale.constData()));
}

void writeTaxIdentification(EInvoiceXmlWriter &xml, const EInvoiceParty &party)
{
    xml.start(QStringLiteral("TaxIdentification"));
    xml.text(QStringLiteral("PersonTypeCode"), QStringLiteral("J"));
    xml.text(QStringLiteral("ResidenceTypeCode"), residenceTypeCode(party.countryCode));
    const QString number = party.registrationNumber.isEmpty() ? party.vatNumber : party.registrationNumber;
    xml.text(QStringLiteral("TaxIdentificationNumber"), cut(number, 30));
    xml.end();
}

void writeAmount(EInvoiceXmlWriter &xml, const QString &element, qint64 cents)
{
    xml.wrapped(element, QStringLiteral("TotalAmount"), eInvoiceAmount(cents));
}

void writeTax(EInvoiceXmlWriter &xml, double percent, qint64 baseCents, qint64 taxCents)
{
    xml.start(QStringLiteral("Tax"));
    xml.text(QStringLiteral("TaxTypeCode"), QStringLiteral("01"));
    xml.text(QStringLiteral("TaxRate"), eInvoiceDecimal(percent));
    writeAmount(xml, QStringLiteral("TaxableBase"), baseCents);
    writeAmount(xml, QStringLiteral("TaxAmount"), taxCents);
    xml.end();
}

// The buyer's address as stored: "street, city, postal code".
void writeBuyerAddress(EInvoiceXmlWriter &xml, const EInvoiceParty &party)
{
    const AddressFields fields = addressFieldsFromParts(addressParts(party.address));
    const QString &street = fields.street;
    const QString &city = fields.city;
    const QString &postCode = fields.postalCode;
    if (party.countryCode == QLatin1String("ES")) {
        static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
        xml.start(QStringLiteral("AddressInSpain"));
        xml.text(QStringLiteral("Address"), cut(street, 80));
        xml.text(QStringLiteral("PostCode"), fiveDigits.match(postCode).hasMatch() ? postCode : QStringLiteral("00000"));
        xml.text(QStringLiteral("Town"), city.isEmpty() ? QStringLiteral("-") : cut(city, 50));
        xml.text(QStringLiteral("Province"), QStringLiteral("-"));
        xml.text(QStringLiteral("CountryCode"), QStringLiteral("ESP"));
        xml.end();
    } else {
        const QString town = QStringList{postCode, city}.join(QLatin1Char(' ')).trimmed();
        xml.start(QStringLiteral("OverseasAddress"));
        xml.text(QStringLiteral("Address"), cut(street, 80));
        xml.text(QStringLiteral("PostCodeAndTown"), town.isEmpty() ? QStringLiteral("-") : cut(town, 50));
        xml.text(QStringLiteral("Province"), QStringLiteral("-"));
        xml.text(QStringLiteral("CountryCode"), alpha3(party.countryCode));
        xml.end();
    }
}

} // namespace

QString facturaeXml(const EInvoiceDocument &document)
{
    EInvoiceXmlWriter xml;
    xml.startRoot(QStringLiteral("fe:Facturae"),
                  {{QStringLiteral("fe"), QStringLiteral("http://www.facturae.es/Facturae/2014/v3.2.1/Facturae")},
                   {QStringLiteral("xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});

    xml.start(QStringLiteral("FileHeader"));
    xml.text(QStringLiteral("SchemaVersion"), QStringLiteral("3.2.1"));
    xml.text(QStringLiteral("Modality"), QStringLiteral("I"));
    xml.text(QStringLiteral("InvoiceIssuerType"), QStringLiteral("EM"));
    xml.start(QStringLiteral("Batch"));
    xml.text(QStringLiteral("BatchIdentifier"), cut(document.number, 70));
    xml.text(QStringLiteral("InvoicesCount"), QStringLiteral("1"));
    writeAmount(xml, QStringLiteral("TotalInvoicesAmount"), document.grossCents);
    writeAmount(xml, QStringLiteral("TotalOutstandingAmount"), document.amountDueCents);
    writeAmount(xml, QStringLiteral("TotalExecutableAmount"), document.amountDueCents);
    xml.text(QStringLiteral("InvoiceCurrencyCode"), document.currency);
    xml.end();
    xml.end();

    xml.start(QStringLiteral("Parties"));
    xml.start(QStringLiteral("SellerParty"));
    writeTaxIdentification(xml, document.seller);
    xml.start(QStringLiteral("LegalEntity"));
    xml.text(QStringLiteral("CorporateName"), cut(document.seller.name, 80));
    xml.start(QStringLiteral("AddressInSpain"));
    xml.text(QStringLiteral("Address"), cut(document.seller.address, 80));
    xml.text(QStringLiteral("PostCode"), QStringLiteral("00000"));
    xml.text(QStringLiteral("Town"), QStringLiteral("-"));
    xml.text(QStringLiteral("Province"), QStringLiteral("-"));
    xml.text(QStringLiteral("CountryCode"), QStringLiteral("ESP"));
    xml.end();
    xml.end();
    xml.end();
    xml.start(QStringLiteral("BuyerParty"));
    writeTaxIdentification(xml, document.buyer);
    xml.start(QStringLiteral("LegalEntity"));
    xml.text(QStringLiteral("CorporateName"), cut(document.buyer.name, 80));
    writeBuyerAddress(xml, document.buyer);
    xml.end();
    xml.end();
    xml.end();

    xml.start(QStringLiteral("Invoices"));
    xml.start(QStringLiteral("Invoice"));
    xml.start(QStringLiteral("InvoiceHeader"));
    xml.text(QStringLiteral("InvoiceNumber"), cut(document.number, 20));
    xml.text(QStringLiteral("InvoiceDocumentType"), QStringLiteral("FC"));
    xml.text(QStringLiteral("InvoiceClass"), QStringLiteral("OO"));
    xml.end();
    xml.start(QStringLiteral("InvoiceIssueData"));
    xml.text(QStringLiteral("IssueDate"), isoDateText(document.issueDate));
    xml.text(QStringLiteral("InvoiceCurrencyCode"), document.currency);
    xml.text(QStringLiteral("TaxCurrencyCode"), document.currency);
    xml.text(QStringLiteral("LanguageName"), QStringLiteral("es"));
    xml.end();
    xml.start(QStringLiteral("TaxesOutputs"));
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown)
        writeTax(xml, vat.percent, vat.baseCents, vat.taxCents);
    xml.end();
    xml.start(QStringLiteral("InvoiceTotals"));
    xml.text(QStringLiteral("TotalGrossAmount"), eInvoiceAmount(document.netCents));
    xml.text(QStringLiteral("TotalGeneralDiscounts"), eInvoiceAmount(0));
    xml.text(QStringLiteral("TotalGeneralSurcharges"), eInvoiceAmount(0));
    xml.text(QStringLiteral("TotalGrossAmountBeforeTaxes"), eInvoiceAmount(document.netCents));
    xml.text(QStringLiteral("TotalTaxOutputs"), eInvoiceAmount(document.vatCents));
    xml.text(QStringLiteral("TotalTaxesWithheld"), eInvoiceAmount(0));
    xml.text(QStringLiteral("InvoiceTotal"), eInvoiceAmount(document.grossCents));
    if (document.prepaidCents != 0) {
        xml.start(QStringLiteral("PaymentsOnAccount"));
        xml.start(QStringLiteral("PaymentOnAccount"));
        xml.text(QStringLiteral("PaymentOnAccountDate"), isoDateText(document.issueDate));
        xml.text(QStringLiteral("PaymentOnAccountAmount"), eInvoiceAmount(document.prepaidCents));
        xml.end();
        xml.end();
    }
    xml.text(QStringLiteral("TotalOutstandingAmount"), eInvoiceAmount(document.amountDueCents));
    if (document.prepaidCents != 0)
        xml.text(QStringLiteral("TotalPaymentsOnAccount"), eInvoiceAmount(document.prepaidCents));
    xml.text(QStringLiteral("TotalExecutableAmount"), eInvoiceAmount(document.amountDueCents));
    xml.end();

    xml.start(QStringLiteral("Items"));
    for (const EInvoiceLine &line : document.lines) {
        xml.start(QStringLiteral("InvoiceLine"));
        xml.text(QStringLiteral("IssuerContractReference"), QString::number(line.number));
        xml.text(QStringLiteral("ItemDescription"), cut(line.description, 2500));
        xml.text(QStringLiteral("Quantity"), eInvoiceDecimal(line.quantity));
        xml.text(QStringLiteral("UnitPriceWithoutTax"), eInvoiceDecimal(line.unitPrice));
        xml.text(QStringLiteral("TotalCost"), eInvoiceAmount(line.netCents));
        xml.text(QStringLiteral("GrossAmount"), eInvoiceAmount(line.netCents));
        xml.start(QStringLiteral("TaxesOutputs"));
        writeTax(xml, line.vatPercent, line.netCents, line.vatCents);
        xml.end();
        xml.end();
    }
    xml.end();

    xml.start(QStringLiteral("PaymentDetails"));
    xml.start(QStringLiteral("Installment"));
    xml.text(QStringLiteral("InstallmentDueDate"), isoDateText(document.dueDate));
    xml.text(QStringLiteral("InstallmentAmount"), eInvoiceAmount(document.amountDueCents));
    xml.text(QStringLiteral("PaymentMeans"), QStringLiteral("04"));
    if (!document.iban.isEmpty())
        xml.wrapped(QStringLiteral("AccountToBeCredited"), QStringLiteral("IBAN"), cut(document.iban, 34));
    xml.end();
    xml.end();
    xml.end(); // Invoice
    xml.end(); // Invoices
    return xml.finish();
}

QString makeFacturaeXML(const Invoice &invoice) { return facturaeXml(eInvoiceDocument(invoice)); }

} // namespace tolm
