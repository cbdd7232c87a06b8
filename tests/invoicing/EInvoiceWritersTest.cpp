// What the four writers put into their documents, read back from the XML.
#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceProblems.h"
#include "invoicing/documents/FacturaeWriter.h"
#include "invoicing/documents/FatturaPAWriter.h"
#include "invoicing/documents/UblInvoiceWriter.h"
#include "model/InvoiceTotals.h"

#include "SampleInvoices.h"
#include "XmlTree.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <functional>

using namespace tolm;
using namespace tolm::test;

namespace {

// Paths here and below name child elements under the document's root element, separated by
// slashes. The root's own name is read from the node's name field instead, as the UBL credit-note
// check does.
const QString kCiiSettlement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeSettlement");
// A CII document has one IncludedSupplyChainTradeLineItem per priced line, so values() under this
// prefix yields one entry per line, in document order.
const QString kCiiLines = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:IncludedSupplyChainTradeLineItem");
// The document-level monetary summation; tests read its line, tax-basis, tax, grand, prepaid and
// due totals through this prefix.
const QString kCiiSums = kCiiSettlement + QStringLiteral("/ram:SpecifiedTradeSettlementHeaderMonetarySummation");
// Fallback for QList::value(0, &kNoNode): when a path finds no element, the lookup still yields a
// node to read attributes from. The expectation then fails on an empty value instead of
// dereferencing a null pointer.
const XmlNode kNoNode;

// Parses one writer's XML. On failure, the test records the parser's error together with the whole
// text and gets an empty node back, so later lookups fail as mismatched values rather than
// crashing on a null tree.
std::shared_ptr<XmlNode> parsed(const QString &text)
{
    QString error;
    std::shared_ptr<XmlNode> root = parseXml(text, &error);
    EXPECT_TRUE(root) << error.toStdString() << "\n" << text.toStdString();
    return root ? root : std::make_shared<XmlNode>();
}

// The document of a writer that is expected to accept the invoice.
std::shared_ptr<XmlNode> parsed(const EInvoiceResult &result)
{
    // A refusal is reported with the writer's own error text; the XML is parsed anyway, so the
    // caller still gets a node to query.
    EXPECT_TRUE(result.isOk()) << result.error().toStdString();
    return parsed(result.xml());
}

// One parsed tree per format, in the order writeAll fills them. A test that builds one by hand may
// leave a member null and must then not query it.
struct Documents {
    std::shared_ptr<XmlNode> cii, ubl, fatturaPA, facturae;
};

// Runs all four writers on the same invoice and expects each to accept it, so this helper suits
// only invoices that every format can carry.
Documents writeAll(const Invoice &invoice)
{
    return {parsed(makeCIIInvoiceXML(invoice)), parsed(makeUBLInvoiceXML(invoice)), parsed(makeFatturaPAXML(invoice)),
            parsed(makeFacturaeXML(invoice))};
}

// Starts from the Slovak sample invoice and replaces only its lines. Seller, buyer, addresses,
// identifiers, dates, IBAN and the 23 % rate of lines without their own all come from that sample,
// and later expectations name them.
InvoicePtr invoiceWith(const QList<InvoiceLineItem> &lines)
{
    InvoicePtr invoice = slovakInvoice();
    setLines(*invoice, lines);
    return invoice;
}

} // namespace

TEST(EInvoiceWriters, EveryDocumentStartsWithTheDeclarationAndEndsWithTheRoot)
{
    // itemLine's arguments, as used throughout: description, quantity, unit text, unit price and,
    // optionally, the line's own VAT rate.
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), 1, QStringLiteral("hod."), 10)});
    const std::function<EInvoiceResult(const Invoice &)> writers[] = {makeCIIInvoiceXML, makeUBLInvoiceXML,
                                                                      makeFatturaPAXML, makeFacturaeXML};
    // Closing tags paired by index with the writers above. Each text must end with exactly this
    // tag, with no newline or blank after it.
    const char *roots[] = {"</rsm:CrossIndustryInvoice>", "</Invoice>", "</p:FatturaElettronica>", "</fe:Facturae>"};
    for (int i = 0; i < 4; ++i) {
        const EInvoiceResult result = writers[i](*invoice);
        ASSERT_TRUE(result.isOk()) << result.error().toStdString();
        const QString &text = result.xml();
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))) << roots[i];
        EXPECT_TRUE(text.endsWith(QLatin1String(roots[i]))) << roots[i];
        // parseXml gives a null pointer for text that is not well-formed, so this checks that the
        // declaration and the closing root frame a well-formed document.
        EXPECT_TRUE(parseXml(text)) << roots[i];
    }
}

TEST(EInvoiceWriters, TextsComeBackExactlyWhateverCharactersTheyHold)
{
    // The literal "&amp;" must come back as those five characters: the writer escapes every
    // ampersand, including one that already starts an entity, while tags and quotes come back
    // unchanged.
    const QString description = QStringLiteral("Strih & <b>final</b> \"cut\" 'A' &amp; ďakujem");
    const QString buyer = QStringLiteral("Žltý kôň & <syn> \"s.r.o.\"");
    InvoicePtr invoice = invoiceWith({itemLine(description, 1, QStringLiteral("ks"), 10)});
    invoice->setBuyerCompany(buyer);
    // Markup characters in an identifier field must survive too, not only in free text.
    invoice->setSellerICDPH(QStringLiteral("SK<1>&2"));
    const Documents d = writeAll(*invoice);
    // Reading back through the parser undoes the writer's escaping, so equality with the input
    // shows that each character was escaped exactly once.
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")), description);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                          "ram:BuyerTradeParty/ram:Name")),
              buyer);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                          "ram:SellerTradeParty/ram:SpecifiedTaxRegistration/ram:ID")),
              QStringLiteral("SK<1>&2"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:InvoiceLine/cac:Item/cbc:Description")), description);
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:InvoiceLine/cac:Item/cbc:Name")), description);
    EXPECT_EQ(
        d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName")),
        buyer);
    // Facturae keeps the whole description, ď included, unlike FatturaPA below.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/ItemDescription")), description);
    // Italian invoices carry Latin-1 letters only.
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione")),
              QStringLiteral("Strih & <b>final</b> \"cut\" 'A' &amp; dakujem"));
}

TEST(EInvoiceWriters, CharactersXmlCannotCarryAreDropped)
{
    // U+0001, U+001F and U+FFFF are removed without any replacement, so the ordinary space before
    // "videa" is the only gap left between the words.
    InvoicePtr invoice =
        invoiceWith({itemLine(QStringLiteral("Strih\u0001\u001F videa\uFFFF"), 1, QStringLiteral("ks"), 10)});
    // The bell character in a party name is dropped the same way as in line texts.
    invoice->setBuyerCompany(QStringLiteral("Firma\u0007"));
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")),
              QStringLiteral("Strih videa"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name")),
              QStringLiteral("Firma"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/ItemDescription")),
              QStringLiteral("Strih videa"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione")),
              QStringLiteral("Strih videa"));
}

TEST(EInvoiceWriters, HeadingsAreLeftOutAndTakeNoLineNumber)
{
    // The headings sit first and third; the two priced lines must still be numbered 1 and 2, not 2
    // and 4.
    const InvoicePtr invoice = invoiceWith(
        {headingLine(QStringLiteral("Časť A")), itemLine(QStringLiteral("Prvá"), 1, QStringLiteral("ks"), 10),
         headingLine(QStringLiteral("Časť B")), itemLine(QStringLiteral("Druhá"), 2, QStringLiteral("ks"), 20)});
    const Documents d = writeAll(*invoice);
    const QStringList numbers{QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:AssociatedDocumentLineDocument/ram:LineID")), numbers);
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")),
              (QStringList{QStringLiteral("Prvá"), QStringLiteral("Druhá")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:ID")), numbers);
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea")),
              numbers);
    // Facturae carries the line number in IssuerContractReference, so the same numbering is
    // expected there.
    EXPECT_EQ(d.facturae->values(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/IssuerContractReference")),
              numbers);
}

TEST(EInvoiceWriters, AmountsAreThoseOfTheInvoicePdf)
{
    // Rounded per line and per rate: 3 × 33.333 is 100.00 (not 99.999), the 23 % of 100.00 + 0.05
    // is charged once on the rate's base, the 5 % line has its own breakdown.
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Titulky"), 3, QStringLiteral("hod."), 33.333),
                                            itemLine(QStringLiteral("Drobnosť"), 1, QStringLiteral("ks"), 0.05),
                                            itemLine(QStringLiteral("Cestovné"), 10, QStringLiteral("km"), 0.35, 5)});
    // documentTotals gives the figures the invoice PDF shows, and every format must repeat them.
    // Net is 100.00 + 0.05 + 3.50 = 103.55, tax is 23.01 + 0.18 = 23.19, and gross is 126.74.
    const DocumentTotals pdf = documentTotals(*invoice);
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->values(kCiiLines +
                            QStringLiteral("/ram:SpecifiedLineTradeSettlement/"
                                           "ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount")),
              (QStringList{QStringLiteral("100.00"), QStringLiteral("0.05"), QStringLiteral("3.50")}));
    // Breakdowns list their rates in ascending order, so 5 % comes before 23 % although its line
    // is the last one.
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:RateApplicablePercent")),
              (QStringList{QStringLiteral("5.00"), QStringLiteral("23.00")}));
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:BasisAmount")),
              (QStringList{QStringLiteral("3.50"), QStringLiteral("100.05")}));
    // 23 % of 100.05 = 23.0115, which rounds to 23.01; 5 % of 3.50 = 0.175, which rounds to 0.18.
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:CalculatedAmount")),
              (QStringList{QStringLiteral("0.18"), QStringLiteral("23.01")}));
    EXPECT_EQ(pdf.grossCents, 12674);
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("126.74"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TaxTotalAmount")), QStringLiteral("23.19"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount")), QStringLiteral("126.74"));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount")),
              (QStringList{QStringLiteral("0.18"), QStringLiteral("23.01")}));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/"
                                                "ImportoTotaleDocumento")),
              QStringLiteral("126.74"));
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Imposta")),
              (QStringList{QStringLiteral("0.18"), QStringLiteral("23.01")}));
    // Facturae's grand total matches the PDF as well. Its line taxes below are rounded one by one:
    // 100.00 × 23 % = 23.00 and 0.05 × 23 % = 0.0115, which rounds to 0.01, beside 0.18 on the 5 %
    // line.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/InvoiceTotal")),
              QStringLiteral("126.74"));
    // The line taxes of Facturae add up to the rate's tax.
    EXPECT_EQ(
        d.facturae->values(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/TaxesOutputs/Tax/TaxAmount/TotalAmount")),
        (QStringList{QStringLiteral("23.00"), QStringLiteral("0.01"), QStringLiteral("0.18")}));
}

TEST(EInvoiceWriters, QuantitiesKeepTheDecimalsTheyNeed)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 2, QStringLiteral("hod."), 40),
                                            itemLine(QStringLiteral("b"), 1.5, QStringLiteral("hod."), 40),
                                            itemLine(QStringLiteral("c"), 2.3333, QStringLiteral("hod."), 40)});
    const Documents d = writeAll(*invoice);
    // Two decimals at least, more only when the quantity has them: 2 gives 2.00, 1.5 gives 1.50,
    // and 2.3333 is kept whole.
    const QStringList quantities{QStringLiteral("2.00"), QStringLiteral("1.50"), QStringLiteral("2.3333")};
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeDelivery/ram:BilledQuantity")),
              quantities);
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")), quantities);
    // Line amounts are rounded to cents: 2.3333 × 40 = 93.332, which gives 93.33.
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:LineExtensionAmount")),
              (QStringList{QStringLiteral("80.00"), QStringLiteral("60.00"), QStringLiteral("93.33")}));
}

TEST(EInvoiceWriters, UnitsAreRecommendation20Codes)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("hod."), 1),
                                            itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 1),
                                            itemLine(QStringLiteral("c"), 1, QStringLiteral("dni"), 1),
                                            itemLine(QStringLiteral("d"), 1, QStringLiteral("záber"), 1)});
    const Documents d = writeAll(*invoice);
    QStringList codes;
    // The unit code sits in the unitCode attribute of each quantity element, not in its text.
    for (const XmlNode *node : d.ubl->all(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")))
        codes.append(node->attributes.value(QStringLiteral("unitCode")));
    // "záber" is not a known unit and falls back to C62.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("HUR"), QStringLiteral("H87"), QStringLiteral("DAY"),
                                  QStringLiteral("C62")}));
    const QList<const XmlNode *> cii =
        d.cii->all(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeDelivery/ram:BilledQuantity"));
    // For CII, all four quantities must be there, but only the first one's code is compared.
    ASSERT_EQ(cii.size(), 4);
    EXPECT_EQ(cii[0]->attributes.value(QStringLiteral("unitCode")), QStringLiteral("HUR"));
}

TEST(EInvoiceWriters, VatCategoryFollowsTheSeller)
{
    const InvoicePtr payer = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 100),
                                          itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 100, 0)});
    Documents d = writeAll(*payer);
    // The CII breakdown lists rates in ascending order, so the 0 % line's Z comes before the 23 %
    // S. The UBL line categories follow the lines' own order.
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:CategoryCode")),
              (QStringList{QStringLiteral("Z"), QStringLiteral("S")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cac:Item/cac:ClassifiedTaxCategory/cbc:ID")),
              (QStringList{QStringLiteral("S"), QStringLiteral("Z")}));

    // A seller outside VAT is not zero-rated: category O with its reason, no rate, no VAT numbers.
    InvoicePtr outside = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 100),
                                      itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 50, 10)});
    // Both lines, including the one typed at 10 %, must end up in the single O breakdown.
    outside->setIsVatPayer(false);
    d = writeAll(*outside);
    const QString tax = kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax");
    EXPECT_EQ(d.cii->values(tax + QStringLiteral("/ram:CategoryCode")), QStringList{QStringLiteral("O")});
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:ExemptionReasonCode")), QStringLiteral("VATEX-EU-O"));
    // 100.00 + 50.00 = 150.00 forms one base, and the second line's 10 % is ignored.
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:BasisAmount")), QStringLiteral("150.00"));
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:CalculatedAmount")), QStringLiteral("0.00"));
    EXPECT_TRUE(d.cii->all(tax + QStringLiteral("/ram:RateApplicablePercent")).isEmpty());
    EXPECT_TRUE(d.cii
                    ->all(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax/"
                                                     "ram:RateApplicablePercent"))
                    .isEmpty());
    EXPECT_TRUE(d.cii
                    ->all(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                         "ram:SellerTradeParty/ram:SpecifiedTaxRegistration"))
                    .isEmpty());
    // With the seller outside VAT, even the buyer's tax scheme block is left out of UBL.
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyTaxScheme")).isEmpty());
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReason")),
              QStringLiteral("Not subject to VAT"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("150.00"));
    // FatturaPA writes both lines at a 0.00 rate, with N2 as the summary's nature.
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/AliquotaIVA")),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Natura")),
              QStringLiteral("N2"));
    // Facturae states the same 0.00 rate at document level.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/TaxesOutputs/Tax/TaxRate")), QStringLiteral("0.00"));
}

TEST(EInvoiceWriters, CreditNoteStatesTheCreditedAmounts)
{
    // Two hours at −45.00 give −90.00; the credit note states this as a positive 90.00 + 23 % =
    // 110.70.
    InvoicePtr credit = invoiceWith({itemLine(QStringLiteral("Vrátenie"), 2, QStringLiteral("hod."), -45)});
    credit->setType(InvoiceType::creditNote);
    credit->setRelatedInvoiceNumber(QStringLiteral("F2025014"));
    const Documents d = writeAll(*credit);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:TypeCode")), QStringLiteral("381"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("110.70"));
    // The line's net price is written without its sign.
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeAgreement/ram:NetPriceProductTradePrice/"
                                                      "ram:ChargeAmount")),
              QStringLiteral("45.00"));
    EXPECT_EQ(d.ubl->name, QStringLiteral("CreditNote"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:CreditNoteTypeCode")), QStringLiteral("381"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:CreditNoteLine/cbc:CreditedQuantity")), QStringLiteral("2.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("110.70"));
    // The due date is the sample invoice's, unchanged by turning the document into a credit note.
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:PaymentMeans/cbc:PaymentDueDate")), QStringLiteral("2025-03-28"));
    // The Italian credit note ("nota di credito") states the credited amounts too.
    const QString general = QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/");
    EXPECT_EQ(d.fatturaPA->value(general + QStringLiteral("TipoDocumento")), QStringLiteral("TD04"));
    EXPECT_EQ(d.fatturaPA->value(general + QStringLiteral("ImportoTotaleDocumento")), QStringLiteral("110.70"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale")),
              QStringLiteral("90.00"));
    // Spain has no credit note: a corrective invoice by differences names the corrected document and
    // takes the credited amounts off it.
    const QString header = QStringLiteral("Invoices/Invoice/InvoiceHeader/");
    // The related invoice number set above becomes the corrected document, with correction method
    // 02 and a tax period from the first to the last day of a calendar month.
    EXPECT_EQ(d.facturae->value(header + QStringLiteral("InvoiceClass")), QStringLiteral("OR"));
    EXPECT_EQ(d.facturae->value(header + QStringLiteral("Corrective/InvoiceNumber")), QStringLiteral("F2025014"));
    EXPECT_EQ(d.facturae->value(header + QStringLiteral("Corrective/CorrectionMethod")), QStringLiteral("02"));
    EXPECT_EQ(d.facturae->value(header + QStringLiteral("Corrective/TaxPeriod/StartDate")),
              QStringLiteral("2025-03-01"));
    EXPECT_EQ(d.facturae->value(header + QStringLiteral("Corrective/TaxPeriod/EndDate")), QStringLiteral("2025-03-31"));
    // Only Facturae keeps the sign: it reads −110.70 where the other three formats write 110.70.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/InvoiceTotal")),
              QStringLiteral("-110.70"));
}

// A credit note typed with positive prices credits the same amounts as one typed with negative
// prices: every format writes the same figures for both.
TEST(EInvoiceWriters, ACreditNoteReadsTheSameWhateverSignItsLinesWereEnteredWith)
{
    // Both lines carry the same sign: two hours at the given price under the default rate, and one
    // licence at twice the price under 10 %.
    const auto creditNote = [](double price) {
        InvoicePtr credit = invoiceWith({itemLine(QStringLiteral("Vrátenie"), 2, QStringLiteral("hod."), price),
                                         itemLine(QStringLiteral("Licencia"), 1, QStringLiteral("ks"), price * 2, 10)});
        credit->setType(InvoiceType::creditNote);
        credit->setRelatedInvoiceNumber(QStringLiteral("F2025014"));
        return credit;
    };
    const InvoicePtr negative = creditNote(-45);
    const InvoicePtr positive = creditNote(45);
    // Whole documents are compared as text, so not a single element may differ between the two
    // entries.
    EXPECT_EQ(makeCIIInvoiceXML(*positive).xml(), makeCIIInvoiceXML(*negative).xml());
    EXPECT_EQ(makeUBLInvoiceXML(*positive).xml(), makeUBLInvoiceXML(*negative).xml());
    EXPECT_EQ(makeFatturaPAXML(*positive).xml(), makeFatturaPAXML(*negative).xml());
    EXPECT_EQ(makeFacturaeXML(*positive).xml(), makeFacturaeXML(*negative).xml());

    // 2 × 45 at 23 % and 90 at 10 %: 90.00 + 20.70 + 90.00 + 9.00.
    const Documents d = writeAll(*positive);
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("209.70"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("209.70"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/"
                                                "ImportoTotaleDocumento")),
              QStringLiteral("209.70"));
    // Facturae again writes the corrective amount with its minus sign.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/InvoiceTotal")),
              QStringLiteral("-209.70"));
}

TEST(EInvoiceWriters, ANegativePriceMovesItsSignToTheQuantity)
{
    // The deduction line has no unit text and a negative price.
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Práca"), 1, QStringLiteral("ks"), 1000),
                                            itemLine(QStringLiteral("Odpočet zálohy ZF1"), 1, QString(), -400)});
    const Documents d = writeAll(*invoice);
    // UBL carries the minus on the quantity, −1.00 at a price of 400.00, while the line amount
    // stays −400.00.
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")),
              (QStringList{QStringLiteral("1.00"), QStringLiteral("-1.00")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cac:Price/cbc:PriceAmount")),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("400.00")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:LineExtensionAmount")),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("-400.00")}));
    // FatturaPA has no negative quantities: there the price carries the sign.
    EXPECT_EQ(
        d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario")),
        (QStringList{QStringLiteral("1000.00"), QStringLiteral("-400.00")}));
}

TEST(EInvoiceWriters, ATaxDocumentSettledByAPaidProformaHasNothingToPay)
{
    // 10 × 40.00 = 400.00, plus 23 % makes 492.00.
    InvoicePtr settled = invoiceWith({itemLine(QStringLiteral("Animácia"), 10, QStringLiteral("hod."), 40)});
    // The related document and the paid flag together mark the whole gross as prepaid; the last
    // check below drops the related number.
    settled->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    settled->setIsPaid(true);
    const Documents d = writeAll(*settled);
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:LineTotalAmount")), QStringLiteral("400.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TaxBasisTotalAmount")), QStringLiteral("400.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TaxTotalAmount")), QStringLiteral("92.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("492.00"));
    // The prepaid amount equals the grand total, so 0.00 is due.
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TotalPrepaidAmount")), QStringLiteral("492.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")), QStringLiteral("0.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PrepaidAmount")), QStringLiteral("492.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("0.00"));
    EXPECT_EQ(
        d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ImportoPagamento")),
        QStringLiteral("0.00"));
    // Facturae names the same sum as payments on account and leaves 0.00 executable.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/TotalPaymentsOnAccount")),
              QStringLiteral("492.00"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/TotalExecutableAmount")),
              QStringLiteral("0.00"));

    // A paid invoice that names no proforma is simply paid: the amount due stays.
    settled->setRelatedInvoiceNumber(QString());
    // With the paid flag still set but no related document, the full gross of 492.00 is due again.
    EXPECT_EQ(parsed(makeCIIInvoiceXML(*settled))->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")),
              QStringLiteral("492.00"));
}

// A final invoice takes the deposit off in its deduction lines: paid, it prepaid nothing besides them.
TEST(EInvoiceWriters, APaidFinalInvoiceDeclaresNoPrepaymentBesideItsDeduction)
{
    // 1200.00 less a 600.00 deduction whose unit is a dash; with 23 % on 600.00 the grand total is
    // 738.00.
    InvoicePtr final = invoiceWith({itemLine(QStringLiteral("Strih"), 1, QStringLiteral("ks"), 1200),
                                    itemLine(QStringLiteral("Odpočet zálohy (ZF2025003)"), 1, QStringLiteral("—"), -600)});
    final->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    final->setIsPaid(true);
    const Documents d = writeAll(*final);
    // 600.00 + 23 % = 738.00
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("738.00"));
    // The element is left out rather than written as 0.00, so the due amount equals the grand
    // total even though the invoice is paid.
    EXPECT_TRUE(d.cii->all(kCiiSums + QStringLiteral("/ram:TotalPrepaidAmount")).isEmpty());
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")), QStringLiteral("738.00"));
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:LegalMonetaryTotal/cbc:PrepaidAmount")).isEmpty());
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("738.00"));
    EXPECT_TRUE(d.facturae->all(QStringLiteral("Invoices/Invoice/InvoiceTotals/TotalPaymentsOnAccount")).isEmpty());
}

// A VAT payer's 0 % line to a business with the VAT number of another member state: the buyer
// accounts for the VAT (AE, with its exemption reason). The same line at home is zero-rated (Z), and
// a buyer outside the Union or without a VAT number changes nothing either.
TEST(EInvoiceWriters, ZeroRatedSupplyToABusinessInAnotherMemberStateIsReverseCharged)
{
    // Both the document-level breakdowns and the per-line tax blocks are checked, since the
    // category must agree in both places.
    const QString breakdown = kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax");
    const QString lineTax = kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax");
    const struct {
        const char *name;
        const char *country;
        const char *vatNumber;
        const char *category;
    } cases[] = {
        {"German GmbH", "Nemecko", "DE123456789", "AE"},
        {"VAT number naming the country", "", "DE123456789", "AE"},
        {"Greek company", "Grécko", "EL094019245", "AE"},
        {"Slovak company", "SK", "SK2023456789", "Z"},
        {"Swiss company", "Švajčiarsko", "CHE-123.456.789", "Z"},
        {"German consumer", "Nemecko", "", "Z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Six hours at 55.00 under 0 % beside a licence under the default rate; only the 0 %
        // line's category depends on the buyer.
        InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Color grading"), 6, QStringLiteral("hod."), 55, 0),
                                          itemLine(QStringLiteral("Licencia"), 1, QStringLiteral("ks"), 100)});
        // An empty country leaves the VAT number's prefix as the only sign of the buyer's state.
        invoice->setBuyerCountry(QString::fromUtf8(c.country));
        invoice->setBuyerICDPH(QString::fromLatin1(c.vatNumber));
        // The buyer's tax number is cleared, so the VAT number alone identifies the buyer.
        invoice->setBuyerDIC(QString());
        const std::shared_ptr<XmlNode> cii = parsed(makeCIIInvoiceXML(*invoice));
        const QString category = QString::fromLatin1(c.category);
        // The 0 % breakdown comes first because rates are listed in ascending order, and the
        // licence stays S in every case.
        EXPECT_EQ(cii->values(breakdown + QStringLiteral("/ram:CategoryCode")), (QStringList{category, "S"}));
        EXPECT_EQ(cii->values(lineTax + QStringLiteral("/ram:CategoryCode")), (QStringList{category, "S"}));
        const bool reverse = category == QLatin1String("AE");
        // Only AE carries an exemption reason code and text; a Z breakdown carries neither.
        EXPECT_EQ(cii->values(breakdown + QStringLiteral("/ram:ExemptionReasonCode")),
                  reverse ? QStringList{"VATEX-EU-AE"} : QStringList{});
        EXPECT_EQ(cii->values(breakdown + QStringLiteral("/ram:ExemptionReason")),
                  reverse ? QStringList{"Reverse charge"} : QStringList{});
        // The first breakdown's rate, the 0 % one, is written 0.00 in every case.
        EXPECT_EQ(cii->value(breakdown + QStringLiteral("/ram:RateApplicablePercent")), QStringLiteral("0.00"));
        // The UBL checks run only for the two German reverse-charge cases.
        if (!reverse || QString::fromLatin1(c.vatNumber).startsWith(QLatin1String("EL")))
            continue;
        const std::shared_ptr<XmlNode> ubl = parsed(makeUBLInvoiceXML(*invoice));
        const QString taxCategory = QStringLiteral("cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory");
        // UBL lists the subtotal categories in the same order, and the AE reason code appears
        // once, on the AE subtotal alone.
        EXPECT_EQ(ubl->values(taxCategory + QStringLiteral("/cbc:ID")), (QStringList{"AE", "S"}));
        EXPECT_EQ(ubl->values(taxCategory + QStringLiteral("/cbc:TaxExemptionReasonCode")),
                  QStringList{"VATEX-EU-AE"});
        EXPECT_EQ(ubl->values(QStringLiteral("cac:InvoiceLine/cac:Item/cac:ClassifiedTaxCategory/cbc:ID")),
                  (QStringList{"AE", "S"}));
    }
}

// Party addresses carry what the store holds; a credit note names the invoice it corrects.
TEST(EInvoiceWriters, AddressesAndTheCorrectedInvoiceAreNamed)
{
    // A credit line typed with a negative quantity; the addresses checked below come from the
    // sample's stored address texts.
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), -1, QStringLiteral("hod."), 45)});
    invoice->setType(InvoiceType::creditNote);
    invoice->setRelatedInvoiceNumber(QStringLiteral("F2025014"));
    const std::shared_ptr<XmlNode> ubl = parsed(makeUBLInvoiceXML(*invoice));
    EXPECT_EQ(ubl->value(QStringLiteral("cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID")),
              QStringLiteral("F2025014"));
    const QString seller = QStringLiteral("cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/");
    // The stored seller address is split into street, city and postal zone.
    EXPECT_EQ(ubl->value(seller + QStringLiteral("cbc:StreetName")), QStringLiteral("Ľubovnianska 14"));
    EXPECT_EQ(ubl->value(seller + QStringLiteral("cbc:CityName")), QStringLiteral("Bratislava"));
    EXPECT_EQ(ubl->value(seller + QStringLiteral("cbc:PostalZone")), QStringLiteral("851 07"));
    const QString buyer = QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/");
    EXPECT_EQ(ubl->value(buyer + QStringLiteral("cbc:StreetName")), QStringLiteral("Dlhá 5"));
    EXPECT_EQ(ubl->value(buyer + QStringLiteral("cbc:CityName")), QStringLiteral("Košice"));
    EXPECT_EQ(ubl->value(buyer + QStringLiteral("cbc:PostalZone")), QStringLiteral("040 01"));

    const std::shared_ptr<XmlNode> cii = parsed(makeCIIInvoiceXML(*invoice));
    EXPECT_EQ(cii->value(kCiiSettlement + QStringLiteral("/ram:InvoiceReferencedDocument/ram:IssuerAssignedID")),
              QStringLiteral("F2025014"));
    const QString ciiBuyer = QStringLiteral(
        "rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/ram:BuyerTradeParty/ram:PostalTradeAddress/");
    // CII puts the street into LineOne and the postal code into PostcodeCode.
    EXPECT_EQ(cii->value(ciiBuyer + QStringLiteral("ram:LineOne")), QStringLiteral("Dlhá 5"));
    EXPECT_EQ(cii->value(ciiBuyer + QStringLiteral("ram:CityName")), QStringLiteral("Košice"));
    EXPECT_EQ(cii->value(ciiBuyer + QStringLiteral("ram:PostcodeCode")), QStringLiteral("040 01"));

    // An invoice names no corrected document, and an empty address adds no address lines.
    invoice->setType(InvoiceType::invoice);
    // Switching back to an invoice removes the billing reference, although the related number is
    // still set.
    invoice->setBuyerAddress(QString());
    const std::shared_ptr<XmlNode> plain = parsed(makeUBLInvoiceXML(*invoice));
    EXPECT_TRUE(plain->all(QStringLiteral("cac:BillingReference")).isEmpty());
    EXPECT_TRUE(plain->all(buyer + QStringLiteral("cbc:StreetName")).isEmpty());
    // The country code is still written when the address is empty.
    EXPECT_EQ(plain->value(buyer + QStringLiteral("cac:Country/cbc:IdentificationCode")), QStringLiteral("SK"));
}

TEST(EInvoiceWriters, ASettledTaxDocumentWithANegativeTotalPrepaysThatTotal)
{
    // −100.00 net at 23 %: the prepaid amount carries the total's sign, so that the grand total less
    // the prepaid amount leaves nothing due.
    InvoicePtr settled = invoiceWith({itemLine(QStringLiteral("Zľava"), 1, QStringLiteral("ks"), -100)});
    settled->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    settled->setIsPaid(true);
    const std::shared_ptr<XmlNode> cii = parsed(makeCIIInvoiceXML(*settled));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:LineTotalAmount")), QStringLiteral("-100.00"));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:TaxBasisTotalAmount")), QStringLiteral("-100.00"));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:TaxTotalAmount")), QStringLiteral("-23.00"));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("-123.00"));
    // −123.00 less −123.00 leaves 0.00 due; a positive prepaid amount would have left −246.00.
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:TotalPrepaidAmount")), QStringLiteral("-123.00"));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")), QStringLiteral("0.00"));
}

TEST(EInvoiceWriters, DatesAreTheCalendarDaysWhereTheDocumentWasIssued)
{
    const ScopedTimeZone zone("Europe/Bratislava");
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // 00:30 in Bratislava is still the previous day in UTC.
    invoice->setIssueDate(QDateTime(QDate(2025, 3, 15), QTime(0, 30), QTimeZone("Europe/Bratislava")));
    // 00:10 on the due day, which is likewise the evening before in UTC.
    invoice->setDueDate(QDateTime(QDate(2025, 3, 29), QTime(0, 10), QTimeZone("Europe/Bratislava")));
    const Documents d = writeAll(*invoice);
    // CII writes eight digits without separators; the other formats write year, month and day with
    // dashes.
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString")),
              QStringLiteral("20250315"));
    EXPECT_EQ(d.cii->value(kCiiSettlement + QStringLiteral("/ram:SpecifiedTradePaymentTerms/ram:DueDateDateTime/"
                                                           "udt:DateTimeString")),
              QStringLiteral("20250329"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:IssueDate")), QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:DueDate")), QStringLiteral("2025-03-29"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Data")),
              QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceIssueData/IssueDate")),
              QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/PaymentDetails/Installment/InstallmentDueDate")),
              QStringLiteral("2025-03-29"));
}

// Issued at 00:30 on 1 January in Bratislava and stored as that day's midday: every format written
// on a machine set to UTC still names 1 January (the moment itself is 31 December there).
TEST(EInvoiceWriters, DatesStoredAtMiddayAreTheSameDaysWhereverTheyAreWritten)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // Sets the issue time described above; the due date read below is not set in this test.
    issueJustAfterMidnightInBratislava(*invoice);
    // The zone changes only after the invoice holds its dates, so only the writing happens under
    // UTC.
    const ScopedTimeZone utc("UTC");
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString")),
              QStringLiteral("20250101"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:IssueDate")), QStringLiteral("2025-01-01"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:DueDate")), QStringLiteral("2025-01-15"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Data")),
              QStringLiteral("2025-01-01"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceIssueData/IssueDate")),
              QStringLiteral("2025-01-01"));
}

TEST(EInvoiceWriters, BuyerIsTheCompanyWhenOneIsNamedElseThePerson)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // With no company, the person's name from the sample becomes UBL's party name and Facturae's
    // corporate name.
    invoice->setBuyerCompany(QString());
    Documents d = writeAll(*invoice);
    const QString ublName = QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name");
    EXPECT_EQ(d.ubl->value(ublName), QStringLiteral("Mária Kováčová"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/LegalEntity/CorporateName")),
              QStringLiteral("Mária Kováčová"));
    // A single space counts as a company name and is written untrimmed.
    invoice->setBuyerCompany(QStringLiteral(" "));
    d = writeAll(*invoice);
    EXPECT_EQ(d.ubl->value(ublName), QStringLiteral(" "));
}

TEST(EInvoiceWriters, CountriesAreIsoCodes)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    invoice->setSellerCountry(QStringLiteral("Slovensko"));
    invoice->setBuyerCountry(QStringLiteral("Česko"));
    // A Czech buyer has no PEPPOL address that could be derived: the UBL is checked with a Belgian one.
    Documents d{parsed(makeCIIInvoiceXML(*invoice)), nullptr, parsed(makeFatturaPAXML(*invoice)),
                parsed(makeFacturaeXML(*invoice))};
    const QString agreement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/");
    EXPECT_EQ(d.cii->value(agreement + QStringLiteral("ram:SellerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("SK"));
    EXPECT_EQ(d.cii->value(agreement + QStringLiteral("ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("CZ"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Nazione")),
              QStringLiteral("CZ"));
    // Facturae uses three-letter codes and writes U as this buyer's residence type.
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/LegalEntity/OverseasAddress/CountryCode")),
              QStringLiteral("CZE"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/TaxIdentification/ResidenceTypeCode")),
              QStringLiteral("U"));

    invoice->setBuyerCountry(QStringLiteral("België"));
    // A Belgian VAT number gives the buyer an address UBL can derive, so the UBL writer accepts
    // the invoice.
    invoice->setBuyerICDPH(QStringLiteral("BE0123456749"));
    EXPECT_EQ(parsed(makeUBLInvoiceXML(*invoice))
                  ->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cac:Country/"
                                         "cbc:IdentificationCode")),
              QStringLiteral("BE"));

    // A buyer without a country is in the seller's (FatturaPA's own default is an Italian buyer).
    invoice->setBuyerCountry(QString());
    // A Slovak VAT number keeps the UBL buyer's address derivable once the country is gone.
    invoice->setBuyerICDPH(QStringLiteral("SK2023456789"));
    d = writeAll(*invoice);
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cac:Country/"
                                          "cbc:IdentificationCode")),
              QStringLiteral("SK"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Nazione")),
              QStringLiteral("IT"));
}

TEST(EInvoiceWriters, EmptyOptionalFieldsLeaveTheirBlocksOut)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // The IBAN, the variable symbol, the seller's VAT number and the buyer's company number are
    // all emptied.
    invoice->setSellerIBAN(QString());
    invoice->setVariableSymbol(QString());
    invoice->setSellerICDPH(QString());
    invoice->setBuyerICO(QString());
    const std::shared_ptr<XmlNode> cii = parsed(makeCIIInvoiceXML(*invoice));
    EXPECT_TRUE(cii->all(kCiiSettlement + QStringLiteral("/ram:SpecifiedTradeSettlementPaymentMeans")).isEmpty());
    // The payment reference element is still written, exactly once, with empty text.
    EXPECT_EQ(cii->all(kCiiSettlement + QStringLiteral("/ram:PaymentReference")).size(), 1);
    EXPECT_EQ(cii->value(kCiiSettlement + QStringLiteral("/ram:PaymentReference")), QString());
    EXPECT_TRUE(
        parsed(makeFatturaPAXML(*invoice))->all(QStringLiteral("FatturaElettronicaBody/DatiPagamento")).isEmpty());
    EXPECT_TRUE(parsed(makeFacturaeXML(*invoice))
                    ->all(QStringLiteral("Invoices/Invoice/PaymentDetails/Installment/AccountToBeCredited"))
                    .isEmpty());

    // PEPPOL asks for a buyer reference, which is the variable symbol.
    const EInvoiceResult refused = makeUBLInvoiceXML(*invoice);
    // Exactly one problem is reported, and it names the missing variable symbol in Slovak.
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused.problems().size(), 1) << refused.error().toStdString();
    EXPECT_TRUE(refused.error().contains(QStringLiteral("variabilný symbol"))) << refused.error().toStdString();
    invoice->setVariableSymbol(QStringLiteral("2025014"));
    const std::shared_ptr<XmlNode> ubl = parsed(makeUBLInvoiceXML(*invoice));
    // The empty IBAN leaves out the payment means, the empty seller VAT number the seller's tax
    // scheme, and the empty buyer number the legal entity's company ID.
    EXPECT_TRUE(ubl->all(QStringLiteral("cac:PaymentMeans")).isEmpty());
    EXPECT_TRUE(ubl->all(QStringLiteral("cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme")).isEmpty());
    EXPECT_TRUE(
        ubl->all(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID")).isEmpty());
}

TEST(EInvoiceWriters, TypeCodes)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    const struct {
        const char *raw;
        const char *code;
    } cases[] = {{"invoice", "380"}, {"proforma", "325"}, {"quote", "331"}, {"", "380"}, {"other", "380"}};
    for (const auto &c : cases) {
        invoice->setTypeRaw(QLatin1String(c.raw));
        // The Factur-X profile has no quote; FatturaPA knows invoices and credit notes only (the
        // refusals: WritersRefuseWhatTheirFormatCannotCarryAndSayWhy).
        if (QLatin1String(c.raw) != QLatin1String("quote")) {
            EXPECT_EQ(parsed(makeCIIInvoiceXML(*invoice))->value(QStringLiteral("rsm:ExchangedDocument/ram:TypeCode")),
                      QLatin1String(c.code))
                << c.raw;
        }
        // FatturaPA is checked only for the types that read as an invoice, which it writes as
        // TD01.
        if (QLatin1String(c.code) == QLatin1String("380")) {
            EXPECT_EQ(
                parsed(makeFatturaPAXML(*invoice))
                    ->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/TipoDocumento")),
                QStringLiteral("TD01"))
                << c.raw;
        }
        // PEPPOL carries no proforma.
        const EInvoiceResult ubl = makeUBLInvoiceXML(*invoice);
        // The refusal message names the proforma's type code.
        if (QLatin1String(c.raw) == QLatin1String("proforma")) {
            EXPECT_FALSE(ubl.isOk());
            EXPECT_TRUE(ubl.error().contains(QStringLiteral("325"))) << ubl.error().toStdString();
        } else {
            EXPECT_EQ(parsed(ubl)->value(QStringLiteral("cbc:InvoiceTypeCode")), QLatin1String(c.code)) << c.raw;
        }
    }
}

TEST(EInvoiceWriters, FatturaPAKeepsToItsCharacterSetAndFormats)
{
    // Two pieces at 10.00, typed with a negative quantity.
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), -2, QStringLiteral("ks"), 10)});
    invoice->setSellerName(QStringLiteral("Ján Šťastný"));
    invoice->setNumber(QStringLiteral("Faktúra č. 1"));
    invoice->setBuyerAddress(QString());
    const Documents d = writeAll(*invoice);
    const XmlNode &p = *d.fatturaPA;
    // Š and ť lose their marks, while á, a Latin-1 letter, stays.
    EXPECT_EQ(
        p.value(QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione")),
        QStringLiteral("Ján Stastný"));
    // The document number loses every mark, á and č alike, unlike the seller's name above.
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Numero")),
              QStringLiteral("Faktura c. 1"));
    // An empty buyer address is written as a single dash.
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Indirizzo")),
              QStringLiteral("-"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/IBAN")),
              QStringLiteral("SK3112000000198742637541"));
    // The sign moves from the quantity to the price: 2.00 at −10.00 gives −20.00.
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Quantita")),
              QStringLiteral("2.00"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario")),
              QStringLiteral("-10.00"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale")),
              QStringLiteral("-20.00"));
}

// A document a format's rules would refuse is not written: the writer names what is missing.
TEST(EInvoiceWriters, WritersRefuseWhatTheirFormatCannotCarryAndSayWhy)
{
    using Writer = std::function<EInvoiceResult(const Invoice &)>;
    // The writers are kept as std::function values so that each case can list them as refusing or
    // accepting.
    const Writer cii = makeCIIInvoiceXML, ubl = makeUBLInvoiceXML, fatturaPA = makeFatturaPAXML,
                 facturae = makeFacturaeXML;
    const struct {
        const char *name;
        std::function<void(Invoice &)> change;
        // Writers that must refuse with exactly one problem, and writers that must still accept
        // the changed invoice. A writer in neither list is not checked for that case.
        QList<Writer> refusing;
        QList<Writer> accepting;
        const char *problem; // part of the one problem reported
    } cases[] = {
        {"only a heading",
         [](Invoice &i) { setLines(i, {headingLine(QStringLiteral("Práce"))}); },
         {cii, ubl, fatturaPA, facturae},
         {},
         "položku s cenou"},
        {"no lines", [](Invoice &i) { setLines(i, {}); }, {cii, ubl, fatturaPA, facturae}, {}, "položku s cenou"},
        {"buyer without identifiers",
         [](Invoice &i) {
             // Both buyer identifiers are cleared; only Facturae refuses, and UBL is in neither
             // list.
             i.setBuyerICO(QString());
             i.setBuyerICDPH(QString());
         },
         {facturae},
         {cii, fatturaPA},
         "Odberateľ nemá IČO ani IČ DPH"},
        {"seller without identifiers",
         [](Invoice &i) {
             i.setSellerICO(QString());
             i.setSellerICDPH(QString());
         },
         {facturae},
         {cii, ubl, fatturaPA},
         "Dodávateľ nemá IČO ani IČ DPH"},
        {"unknown seller country",
         [](Invoice &i) { i.setSellerCountry(QStringLiteral("Poľskoo")); },
         {cii, ubl, fatturaPA, facturae},
         {},
         "Štát dodávateľa „Poľskoo“"},
        {"unknown buyer country",
         [](Invoice &i) { i.setBuyerCountry(QStringLiteral("Slovenskoo")); },
         {cii, ubl, fatturaPA, facturae},
         {},
         "Štát odberateľa „Slovenskoo“"},
        {"no seller country",
         [](Invoice &i) { i.setSellerCountry(QString()); },
         {cii, ubl, fatturaPA, facturae},
         {},
         "Štát dodávateľa nie je vyplnený"},
        {"no buyer name",
         [](Invoice &i) {
             // With neither a company nor a person's name, only Facturae still accepts the
             // invoice.
             i.setBuyerCompany(QString());
             i.setBuyerName(QString());
         },
         {cii, ubl, fatturaPA},
         {facturae},
         "firma odberateľa"},
        {"credit note naming no corrected document",
         [](Invoice &i) { i.setType(InvoiceType::creditNote); },
         {facturae},
         {cii, ubl, fatturaPA},
         "opravuje"},
        {"quote",
         [](Invoice &i) { i.setType(InvoiceType::quote); },
         {cii, fatturaPA, facturae},
         {ubl},
         "Cenovú ponuku"},
        {"proforma",
         [](Invoice &i) { i.setType(InvoiceType::proforma); },
         {ubl, fatturaPA, facturae},
         {cii},
         "Zálohovú faktúru"},
        {"foreign buyer outside PEPPOL's derivable addresses",
         [](Invoice &i) {
             // Sweden's VAT numbers have no scheme of their own in PEPPOL's list.
             i.setBuyerCountry(QStringLiteral("Švédsko"));
             // The tax number is cleared, so the Swedish VAT number is the buyer's only
             // identifier.
             i.setBuyerDIC(QString());
             i.setBuyerICDPH(QStringLiteral("SE556677889901"));
         },
         {ubl},
         {cii, fatturaPA, facturae},
         "Odberateľovi chýba elektronická adresa"},
    };
    for (const auto &c : cases) {
        // Each case starts from a fresh invoice with one priced line, so no change carries over to
        // the next case.
        InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), 2, QStringLiteral("hod."), 45)});
        c.change(*invoice);
        for (const Writer &writer : c.refusing) {
            const EInvoiceResult result = writer(*invoice);
            EXPECT_FALSE(result.isOk()) << c.name;
            // A refused document has no XML at all.
            EXPECT_TRUE(result.xml().isEmpty()) << c.name;
            ASSERT_EQ(result.problems().size(), 1) << c.name << ": " << result.error().toStdString();
            EXPECT_TRUE(result.error().contains(QString::fromUtf8(c.problem)))
                << c.name << ": " << result.error().toStdString();
        }
        // An accepting writer runs a second time only to print its error when it refuses.
        for (const Writer &writer : c.accepting)
            EXPECT_TRUE(writer(*invoice).isOk()) << c.name << ": " << writer(*invoice).error().toStdString();
    }
}

// Names in the document languages and long forms become their own codes, never a code made of
// their first letters ("Slovenská republika" was SL, Sierra Leone; "Maďarsko" MA, Morocco).
TEST(EInvoiceWriters, CountryNamesBecomeTheirIsoCodesInEveryFormat)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // The long Slovak form of the seller's country must become SK in every format.
    invoice->setSellerCountry(QStringLiteral("Slovenská republika"));
    invoice->setBuyerCountry(QStringLiteral("Maďarsko"));
    // A Hungarian VAT number, with the tax number cleared, identifies the buyer.
    invoice->setBuyerICDPH(QStringLiteral("HU12345678"));
    invoice->setBuyerDIC(QString());
    const QString agreement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/");
    const std::shared_ptr<XmlNode> cii = parsed(makeCIIInvoiceXML(*invoice));
    EXPECT_EQ(cii->value(agreement + QStringLiteral("ram:SellerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("SK"));
    EXPECT_EQ(cii->value(agreement + QStringLiteral("ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("HU"));
    const std::shared_ptr<XmlNode> fattura = parsed(makeFatturaPAXML(*invoice));
    EXPECT_EQ(fattura->value(QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/Sede/Nazione")),
              QStringLiteral("SK"));
    EXPECT_EQ(fattura->value(
                  QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdPaese")),
              QStringLiteral("SK"));
    // The Italian tax identifier is the seller's number without country letters; the country goes
    // into IdPaese.
    EXPECT_EQ(fattura->value(
                  QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/IdFiscaleIVA/IdCodice")),
              QStringLiteral("1122334455"));
    EXPECT_EQ(fattura->value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Nazione")),
              QStringLiteral("HU"));
    const std::shared_ptr<XmlNode> facturae = parsed(makeFacturaeXML(*invoice));
    // Facturae gives the seller a three-letter code too, with residence type U as for the buyer.
    EXPECT_EQ(facturae->value(QStringLiteral("Parties/SellerParty/LegalEntity/OverseasAddress/CountryCode")),
              QStringLiteral("SVK"));
    EXPECT_EQ(facturae->value(QStringLiteral("Parties/SellerParty/TaxIdentification/ResidenceTypeCode")),
              QStringLiteral("U"));
    EXPECT_EQ(facturae->value(QStringLiteral("Parties/BuyerParty/LegalEntity/OverseasAddress/CountryCode")),
              QStringLiteral("HUN"));

    // Another Slovak country name, checked in CII only.
    invoice->setBuyerCountry(QStringLiteral("Poľsko"));
    EXPECT_EQ(parsed(makeCIIInvoiceXML(*invoice))
                  ->value(agreement + QStringLiteral("ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("PL"));
}

// A lower-case IBAN pasted with spaces and no-break spaces reaches every format as banks read it.
TEST(EInvoiceWriters, TheIbanIsWrittenUpperCaseWithoutBlanks)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 10)});
    // The pasted IBAN is lower case and holds a no-break space, a narrow no-break space and a tab
    // besides ordinary spaces.
    invoice->setSellerIBAN(QStringLiteral("sk31 1200\u00a00000\u202f1987 4263\t7541"));
    const Documents d = writeAll(*invoice);
    const QString iban = QStringLiteral("SK3112000000198742637541");
    EXPECT_EQ(d.cii->value(kCiiSettlement + QStringLiteral("/ram:SpecifiedTradeSettlementPaymentMeans/"
                                                           "ram:PayeePartyCreditorFinancialAccount/ram:IBANID")),
              iban);
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:PaymentMeans/cac:PayeeFinancialAccount/cbc:ID")), iban);
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/IBAN")), iban);
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/PaymentDetails/Installment/AccountToBeCredited/IBAN")),
              iban);
}

// Each party's PEPPOL address comes from its stored data under a scheme the rule set accepts.
TEST(EInvoiceWriters, PeppolAddressesAreDerivedFromTheStoredTaxNumbers)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 10)});
    invoice->setBuyerDIC(QString()); // the buyer's comes from its VAT number SK2023456789
    std::shared_ptr<XmlNode> ubl = parsed(makeUBLInvoiceXML(*invoice));
    const QString seller = QStringLiteral("cac:AccountingSupplierParty/cac:Party/cbc:EndpointID");
    const QString buyer = QStringLiteral("cac:AccountingCustomerParty/cac:Party/cbc:EndpointID");
    // The seller's address is its Slovak tax number under scheme 0245.
    EXPECT_EQ(ubl->value(seller), QStringLiteral("1122334455"));
    // all() with the fallback node reads the schemeID attribute even when no EndpointID is found.
    EXPECT_EQ(ubl->all(seller).value(0, &kNoNode)->attributes.value(QStringLiteral("schemeID")),
              QStringLiteral("0245"));
    EXPECT_EQ(ubl->value(buyer), QStringLiteral("2023456789"));
    EXPECT_EQ(ubl->all(buyer).value(0, &kNoNode)->attributes.value(QStringLiteral("schemeID")), QStringLiteral("0245"));

    invoice->setBuyerCountry(QStringLiteral("Belgicko"));
    // Dots and spaces are removed, leaving ten digits under 0208 without the BE prefix.
    invoice->setBuyerICDPH(QStringLiteral("BE 0123.456.749"));
    ubl = parsed(makeUBLInvoiceXML(*invoice));
    EXPECT_EQ(ubl->value(buyer), QStringLiteral("0123456749"));
    EXPECT_EQ(ubl->all(buyer).value(0, &kNoNode)->attributes.value(QStringLiteral("schemeID")), QStringLiteral("0208"));

    // A German buyer is reached by its VAT number.
    invoice->setBuyerCountry(QStringLiteral("Nemecko"));
    invoice->setBuyerICDPH(QStringLiteral("DE 123456789"));
    ubl = parsed(makeUBLInvoiceXML(*invoice));
    // Here the identifier keeps its DE prefix, under 9930.
    EXPECT_EQ(ubl->value(buyer), QStringLiteral("DE123456789"));
    EXPECT_EQ(ubl->all(buyer).value(0, &kNoNode)->attributes.value(QStringLiteral("schemeID")), QStringLiteral("9930"));

    // A seller without a Slovak tax or VAT number has no address PEPPOL takes.
    invoice->setSellerDIC(QString());
    // With both Slovak numbers of the seller emptied, the refusal names the seller's missing
    // electronic address.
    invoice->setSellerICDPH(QString());
    const EInvoiceResult refused = makeUBLInvoiceXML(*invoice);
    EXPECT_FALSE(refused.isOk());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("Dodávateľovi chýba elektronická adresa")))
        << refused.error().toStdString();
}

// Which stored data gives which PEPPOL address. Check digits worked out by hand: Belgian
// 01234567 mod 97 = 48, 97 - 48 = 49; Greek 0,9,4,2,5,9,2,1 weighted 256…2 sum to 1634,
// 1634 mod 11 = 6.
TEST(EInvoiceWriters, PeppolAddressSchemes)
{
    // The identifiers are the numbers cleaned of spaces, dots and lower case. The country prefix
    // is kept for DE, AT, FR, NL, HU, ES, DK, CZ and the Belgian VAT fallback, and dropped for SK,
    // BE under 0208, IT and GR. A Czech number typed without a prefix gains CZ.
    const struct {
        const char *country;
        const char *taxNumber;
        const char *vatNumber;
        const char *scheme; // empty: no address
        const char *identifier;
    } cases[] = {
        {"SK", "1122334455", "SK1122334455", "0245", "1122334455"},
        {"SK", "", "sk 2023 456 789", "0245", "2023456789"},
        {"SK", "", "", "", ""},
        {"BE", "", "BE 0123.456.749", "0208", "0123456749"},
        {"BE", "", "BE0123456748", "9925", "BE0123456748"}, // check digits wrong: the VAT scheme
        {"DE", "", "de 123 456 789", "9930", "DE123456789"},
        {"AT", "", "ATU12345678", "9914", "ATU12345678"},
        {"CZ", "", "12345678", "9929", "CZ12345678"}, // typed without its country letters
        {"FR", "", "FR 40 303 265 045", "9957", "FR40303265045"},
        {"NL", "", "NL123456789B01", "9944", "NL123456789B01"},
        {"HU", "", "HU12345678", "9910", "HU12345678"},
        {"ES", "", "ESB12345678", "9920", "ESB12345678"},
        {"IT", "", "IT 01234567890", "0211", "01234567890"},
        {"DK", "", "DK12345678", "0184", "DK12345678"},
        {"GR", "", "EL094259216", "9933", "094259216"},
        {"GR", "", "EL094259217", "", ""}, // check digit wrong
        {"SE", "", "SE556677889901", "", ""},
        {"FI", "", "FI12345678", "", ""},
        {"US", "", "12-3456789", "", ""},
        {"DE", "", "DE", "", ""},
    };
    for (const auto &c : cases) {
        EInvoiceParty party;
        party.countryCode = QString::fromLatin1(c.country);
        party.taxNumber = QString::fromUtf8(c.taxNumber);
        party.vatNumber = QString::fromUtf8(c.vatNumber);
        // Only the country, tax number and VAT number are set; every other field of the party
        // keeps its default.
        const std::optional<PeppolEndpoint> endpoint = peppolEndpoint(party);
        // An empty expected scheme means no address may be derived.
        if (*c.scheme == 0) {
            EXPECT_FALSE(endpoint.has_value()) << c.vatNumber << " gave " << endpoint->scheme.toStdString();
            continue;
        }
        ASSERT_TRUE(endpoint.has_value()) << c.vatNumber;
        // Scheme and identifier are compared together, as one value.
        EXPECT_EQ(*endpoint, (PeppolEndpoint{QString::fromLatin1(c.scheme), QString::fromLatin1(c.identifier)}))
            << c.vatNumber << " gave " << endpoint->scheme.toStdString() << " " << endpoint->identifier.toStdString();
    }
}

// The Italian exchange refuses a rate of 0 % without the reason: a VAT payer's zero-rated line gets
// one (exempt at home, not subject across a border), as does a seller outside VAT.
TEST(EInvoiceWriters, FatturaPAZeroRatesNameTheirNature)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 100),
                                      itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 50, 0)});
    const QString lines = QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Natura");
    const QString summary = QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Natura");
    invoice->setBuyerCountry(QString()); // an Italian buyer
    std::shared_ptr<XmlNode> p = parsed(makeFatturaPAXML(*invoice));
    // Only the 0 % line carries a nature, and the summary holds one nature for its single 0 %
    // block.
    EXPECT_EQ(p->values(lines), QStringList{QStringLiteral("N2")});
    EXPECT_EQ(p->values(summary), QStringList{QStringLiteral("N2")});
    invoice->setBuyerCountry(QStringLiteral("Slovensko"));
    p = parsed(makeFatturaPAXML(*invoice));
    // With a Slovak buyer, the same line takes N4 instead of N2.
    EXPECT_EQ(p->values(lines), QStringList{QStringLiteral("N4")});
    EXPECT_EQ(p->values(summary), QStringList{QStringLiteral("N4")});
}

// The CII names the profile that the Factur-X PDF's metadata declares (EN 16931).
TEST(EInvoiceWriters, CiiNamesTheEn16931Profile)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // The CII document context names the profile by this identifier.
    EXPECT_EQ(parsed(makeCIIInvoiceXML(*invoice))
                  ->value(QStringLiteral("rsm:ExchangedDocumentContext/ram:GuidelineSpecifiedDocumentContextParameter/"
                                         "ram:ID")),
              QStringLiteral("urn:cen.eu:en16931:2017"));
}
