/*
 * Writes a Spanish Facturae 3.2.1 XML text from an EInvoiceDocument through EInvoiceXmlWriter,
 * whose start and end calls must nest exactly like the schema's elements. makeFacturaeXML first
 * turns the Invoice into a document and asks facturaeProblems whether it can be written; only then
 * does facturaeXml emit the file header, parties, one invoice with its taxes, totals, lines and
 * payment. Each helper writes one repeated structure (tax identification, amount, tax, address,
 * correction) into the writer it is given. Amounts arrive in cents and are multiplied by one sign
 * chosen at the start, so every amount of a credit note flips together.
 */
#include "invoicing/documents/FacturaeWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceProblems.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "model/AddressFields.h"
#include "pdf/GraphemeText.h"

#include <QRegularExpression>

#include "model/CountryTable.h"

namespace tolm {

namespace {

// The schema's texts have fixed maximum lengths.
QString cut(const QString &text, qsizetype maxLength) { return leftGraphemes(text, maxLength); }

// Residence for tax purposes: in Spain, elsewhere in the European Union, or outside it.
QString residenceTypeCode(const QString &countryCode)
{
    // Spain gives R, another member state U, and any code that isEuMemberState rejects gives E.
    if (countryCode == QLatin1String("ES"))
        return QStringLiteral("R");
    return isEuMemberState(countryCode) ? QStringLiteral("U") : QStringLiteral("E");
}

// Used for both parties with PersonTypeCode fixed to J; the identifier is cut to the schema's 30
// characters.
void writeTaxIdentification(EInvoiceXmlWriter &xml, const EInvoiceParty &party)
{
    xml.start(QStringLiteral("TaxIdentification"));
    xml.text(QStringLiteral("PersonTypeCode"), QStringLiteral("J"));
    xml.text(QStringLiteral("ResidenceTypeCode"), residenceTypeCode(party.countryCode));
    xml.text(QStringLiteral("TaxIdentificationNumber"), cut(facturaeTaxIdentifier(party), 30));
    xml.end();
}

// Facturae wraps these amounts in a TotalAmount child; callers pass cents with the sign already
// applied.
void writeAmount(EInvoiceXmlWriter &xml, const QString &element, qint64 cents)
{
    xml.wrapped(element, QStringLiteral("TotalAmount"), eInvoiceAmount(cents));
}

// Writes one tax with TaxTypeCode 01, both for each rate of the document's breakdown and for each
// line; the cents must already be signed.
void writeTax(EInvoiceXmlWriter &xml, double percent, qint64 baseCents, qint64 taxCents)
{
    xml.start(QStringLiteral("Tax"));
    xml.text(QStringLiteral("TaxTypeCode"), QStringLiteral("01"));
    xml.text(QStringLiteral("TaxRate"), eInvoiceDecimal(percent));
    writeAmount(xml, QStringLiteral("TaxableBase"), baseCents);
    writeAmount(xml, QStringLiteral("TaxAmount"), taxCents);
    xml.end();
}

// A party's address field by field, in Spain or abroad by its country; an empty street leaves the
// street empty.
void writeAddress(EInvoiceXmlWriter &xml, const EInvoiceParty &party)
{
    const QString &street = party.address.street;
    const QString &city = party.address.city;
    const QString &postCode = party.address.postalCode;
    if (party.countryCode == QLatin1String("ES")) {
        // Five ASCII digits exactly: a post code such as 2800 or 28001-A fails the match and is
        // written as 00000. An empty city gives "-", Province is always "-", and the country is
        // the fixed three-letter ESP.
        static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
        xml.start(QStringLiteral("AddressInSpain"));
        xml.text(QStringLiteral("Address"), cut(street, 80));
        xml.text(QStringLiteral("PostCode"), fiveDigits.match(postCode).hasMatch() ? postCode : QStringLiteral("00000"));
        xml.text(QStringLiteral("Town"), city.isEmpty() ? QStringLiteral("-") : cut(city, 50));
        xml.text(QStringLiteral("Province"), QStringLiteral("-"));
        xml.text(QStringLiteral("CountryCode"), QStringLiteral("ESP"));
        xml.end();
    } else {
        // Post code and city share one element abroad: 12345 and Town give "12345 Town"; with an
        // empty post code the leading space is trimmed, and with both empty "-" is written.
        const QString town = QStringList{postCode, city}.join(QLatin1Char(' ')).trimmed();
        xml.start(QStringLiteral("OverseasAddress"));
        xml.text(QStringLiteral("Address"), cut(street, 80));
        xml.text(QStringLiteral("PostCodeAndTown"), town.isEmpty() ? QStringLiteral("-") : cut(town, 50));
        xml.text(QStringLiteral("Province"), QStringLiteral("-"));
        // The party's two-letter code is written in its three-letter form.
        xml.text(QStringLiteral("CountryCode"), alpha3CountryCode(party.countryCode));
        xml.end();
    }
}

// The correction a credit note makes: the taxable base of the document it names, by differences, in
// the tax period of the credited supply (the month of the credit note's delivery date, else of its
// issue date).
void writeCorrective(EInvoiceXmlWriter &xml, const EInvoiceDocument &document)
{
    // An invalid delivery date falls back to the issue date. Example: the 14th of a 30-day month
    // gives StartDate the 1st and EndDate the 30th, the first of the next month minus one day.
    const QDate day = document.deliveryDate.isValid() ? document.deliveryDate : document.issueDate;
    const QDate first(day.year(), day.month(), 1);
    xml.start(QStringLiteral("Corrective"));
    // The corrected document's number is trimmed, then cut to 20 characters like InvoiceNumber
    // below.
    xml.text(QStringLiteral("InvoiceNumber"), cut(document.relatedNumber.trimmed(), 20));
    // Each code is written together with its fixed description; every credit note is corrected by
    // differences on the taxable base.
    xml.text(QStringLiteral("ReasonCode"), QStringLiteral("16"));
    xml.text(QStringLiteral("ReasonDescription"), QStringLiteral("Base imponible"));
    xml.start(QStringLiteral("TaxPeriod"));
    xml.text(QStringLiteral("StartDate"), isoDateText(first));
    xml.text(QStringLiteral("EndDate"), isoDateText(first.addMonths(1).addDays(-1)));
    xml.end();
    xml.text(QStringLiteral("CorrectionMethod"), QStringLiteral("02"));
    xml.text(QStringLiteral("CorrectionMethodDescription"), QStringLiteral("Rectificación por diferencias"));
    xml.end();
}

} // namespace

// Each end closes the most recent start, so the calls below must balance; the two closing comments
// mark the outermost levels.
QString facturaeXml(const EInvoiceDocument &document)
{
    // A credit note corrects by differences: its amounts are the negative of the credited amounts,
    // whatever sign its lines were entered with.
    const qint64 sign = document.isCreditNote ? -document.amountSign : 1;
    // Applies the sign; the zero totals below call eInvoiceAmount directly, since zero needs no
    // sign.
    const auto amount = [&](qint64 cents) { return eInvoiceAmount(sign * cents); };
    EInvoiceXmlWriter xml;
    xml.startRoot(QStringLiteral("fe:Facturae"),
                  {{QStringLiteral("fe"), QStringLiteral("http://www.facturae.es/Facturae/2014/v3.2.1/Facturae")},
                   {QStringLiteral("xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});

    xml.start(QStringLiteral("FileHeader"));
    xml.text(QStringLiteral("SchemaVersion"), QStringLiteral("3.2.1"));
    xml.text(QStringLiteral("Modality"), QStringLiteral("I"));
    xml.text(QStringLiteral("InvoiceIssuerType"), QStringLiteral("EM"));
    // The batch holds exactly this one invoice, so its totals repeat the invoice's gross and due
    // amounts, signed the same way.
    xml.start(QStringLiteral("Batch"));
    xml.text(QStringLiteral("BatchIdentifier"), cut(document.number, 70));
    xml.text(QStringLiteral("InvoicesCount"), QStringLiteral("1"));
    writeAmount(xml, QStringLiteral("TotalInvoicesAmount"), sign * document.grossCents);
    writeAmount(xml, QStringLiteral("TotalOutstandingAmount"), sign * document.amountDueCents);
    // Outstanding and executable amounts are both the amount due, here and in InvoiceTotals.
    writeAmount(xml, QStringLiteral("TotalExecutableAmount"), sign * document.amountDueCents);
    xml.text(QStringLiteral("InvoiceCurrencyCode"), document.currency);
    xml.end();
    xml.end();

    xml.start(QStringLiteral("Parties"));
    xml.start(QStringLiteral("SellerParty"));
    writeTaxIdentification(xml, document.seller);
    xml.start(QStringLiteral("LegalEntity"));
    // Names are cut to 80 characters; seller and buyer are written in the same shape.
    xml.text(QStringLiteral("CorporateName"), cut(document.seller.name, 80));
    writeAddress(xml, document.seller);
    xml.end();
    xml.end();
    xml.start(QStringLiteral("BuyerParty"));
    writeTaxIdentification(xml, document.buyer);
    xml.start(QStringLiteral("LegalEntity"));
    xml.text(QStringLiteral("CorporateName"), cut(document.buyer.name, 80));
    writeAddress(xml, document.buyer);
    xml.end();
    xml.end();
    xml.end();

    xml.start(QStringLiteral("Invoices"));
    xml.start(QStringLiteral("Invoice"));
    xml.start(QStringLiteral("InvoiceHeader"));
    xml.text(QStringLiteral("InvoiceNumber"), cut(document.number, 20));
    xml.text(QStringLiteral("InvoiceDocumentType"), QStringLiteral("FC"));
    // A credit note gets OR and the Corrective block inside the header; every other document gets
    // OO.
    xml.text(QStringLiteral("InvoiceClass"), document.isCreditNote ? QStringLiteral("OR") : QStringLiteral("OO"));
    if (document.isCreditNote)
        writeCorrective(xml, document);
    xml.end();
    xml.start(QStringLiteral("InvoiceIssueData"));
    xml.text(QStringLiteral("IssueDate"), isoDateText(document.issueDate));
    xml.text(QStringLiteral("InvoiceCurrencyCode"), document.currency);
    // The tax currency is the invoice currency, so no exchange rate is written.
    xml.text(QStringLiteral("TaxCurrencyCode"), document.currency);
    xml.text(QStringLiteral("LanguageName"), QStringLiteral("es"));
    xml.end();
    xml.start(QStringLiteral("TaxesOutputs"));
    // One Tax per rate in the breakdown; an empty breakdown leaves TaxesOutputs empty.
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown)
        writeTax(xml, vat.percent, sign * vat.baseCents, sign * vat.taxCents);
    xml.end();
    xml.start(QStringLiteral("InvoiceTotals"));
    // Both gross totals equal the net, as no general discount or surcharge is written.
    xml.text(QStringLiteral("TotalGrossAmount"), amount(document.netCents));
    xml.text(QStringLiteral("TotalGeneralDiscounts"), eInvoiceAmount(0));
    xml.text(QStringLiteral("TotalGeneralSurcharges"), eInvoiceAmount(0));
    xml.text(QStringLiteral("TotalGrossAmountBeforeTaxes"), amount(document.netCents));
    xml.text(QStringLiteral("TotalTaxOutputs"), amount(document.vatCents));
    xml.text(QStringLiteral("TotalTaxesWithheld"), eInvoiceAmount(0));
    xml.text(QStringLiteral("InvoiceTotal"), amount(document.grossCents));
    // The payment on account appears only when something was prepaid and is dated with the issue
    // date; the order of these writes is the element order in the output.
    if (document.prepaidCents != 0) {
        xml.start(QStringLiteral("PaymentsOnAccount"));
        xml.start(QStringLiteral("PaymentOnAccount"));
        xml.text(QStringLiteral("PaymentOnAccountDate"), isoDateText(document.issueDate));
        xml.text(QStringLiteral("PaymentOnAccountAmount"), amount(document.prepaidCents));
        xml.end();
        xml.end();
    }
    xml.text(QStringLiteral("TotalOutstandingAmount"), amount(document.amountDueCents));
    if (document.prepaidCents != 0)
        xml.text(QStringLiteral("TotalPaymentsOnAccount"), amount(document.prepaidCents));
    xml.text(QStringLiteral("TotalExecutableAmount"), amount(document.amountDueCents));
    xml.end();

    xml.start(QStringLiteral("Items"));
    for (const EInvoiceLine &line : document.lines) {
        xml.start(QStringLiteral("InvoiceLine"));
        // The line number goes into IssuerContractReference; TotalCost and GrossAmount both take
        // the line's net.
        xml.text(QStringLiteral("IssuerContractReference"), QString::number(line.number));
        xml.text(QStringLiteral("ItemDescription"), cut(line.description, 2500));
        xml.text(QStringLiteral("Quantity"), eInvoiceDecimal(line.quantity));
        // The unit price is a double, so the sign is converted before it is applied.
        xml.text(QStringLiteral("UnitPriceWithoutTax"), eInvoiceDecimal(double(sign) * line.unitPrice));
        xml.text(QStringLiteral("TotalCost"), amount(line.netCents));
        xml.text(QStringLiteral("GrossAmount"), amount(line.netCents));
        xml.start(QStringLiteral("TaxesOutputs"));
        // Each line repeats its own tax, with its net as the taxable base.
        writeTax(xml, line.vatPercent, sign * line.netCents, sign * line.vatCents);
        xml.end();
        xml.end();
    }
    xml.end();

    xml.start(QStringLiteral("PaymentDetails"));
    xml.start(QStringLiteral("Installment"));
    xml.text(QStringLiteral("InstallmentDueDate"), isoDateText(document.dueDate));
    xml.text(QStringLiteral("InstallmentAmount"), amount(document.amountDueCents));
    // Payment is always one installment for the amount due on dueDate with PaymentMeans 04; the
    // IBAN is written only when present, cut to 34 characters.
    xml.text(QStringLiteral("PaymentMeans"), QStringLiteral("04"));
    if (!document.iban.isEmpty())
        xml.wrapped(QStringLiteral("AccountToBeCredited"), QStringLiteral("IBAN"), cut(document.iban, 34));
    xml.end();
    xml.end();
    xml.end(); // Invoice
    xml.end(); // Invoices
    return xml.finish();
}

// Any problem from facturaeProblems stops the export before any XML is written; the result then
// carries the problem list instead.
EInvoiceResult makeFacturaeXML(const Invoice &invoice)
{
    const EInvoiceDocument document = eInvoiceDocument(invoice);
    if (const QStringList problems = facturaeProblems(document); !problems.isEmpty())
        return EInvoiceResult::failure(problems);
    return EInvoiceResult::success(facturaeXml(document));
}

} // namespace tolm
