// What the four writers put into their documents, read back from the XML.
#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/FacturaeWriter.h"
#include "invoicing/documents/FatturaPAWriter.h"
#include "invoicing/documents/InvoiceTotals.h"
#include "invoicing/documents/UblInvoiceWriter.h"

#include "SampleInvoices.h"
#include "support/TestSupport.h"
#include "XmlTree.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <functional>

using namespace tolm;
using namespace tolm::test;

namespace {

const QString kCiiSettlement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeSettlement");
const QString kCiiLines = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:IncludedSupplyChainTradeLineItem");
const QString kCiiSums = kCiiSettlement + QStringLiteral("/ram:SpecifiedTradeSettlementHeaderMonetarySummation");

std::shared_ptr<XmlNode> parsed(const QString &text)
{
    QString error;
    std::shared_ptr<XmlNode> root = parseXml(text, &error);
    EXPECT_TRUE(root) << error.toStdString() << "\n" << text.toStdString();
    return root ? root : std::make_shared<XmlNode>();
}

struct Documents {
    std::shared_ptr<XmlNode> cii, ubl, fatturaPA, facturae;
};

Documents writeAll(const Invoice &invoice)
{
    return {parsed(makeCIIInvoiceXML(invoice)), parsed(makeUBLInvoiceXML(invoice)), parsed(makeFatturaPAXML(invoice)),
            parsed(makeFacturaeXML(invoice))};
}

InvoicePtr invoiceWith(const QList<InvoiceLineItem> &lines)
{
    InvoicePtr invoice = slovakInvoice();
    setLines(*invoice, lines);
    return invoice;
}

} // namespace

TEST(EInvoiceWriters, EveryDocumentStartsWithTheDeclarationAndEndsWithTheRoot)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), 1, QStringLiteral("hod."), 10)});
    const std::function<QString(const Invoice &)> writers[] = {makeCIIInvoiceXML, makeUBLInvoiceXML, makeFatturaPAXML,
                                                               makeFacturaeXML};
    const char *roots[] = {"</rsm:CrossIndustryInvoice>", "</Invoice>", "</p:FatturaElettronica>", "</fe:Facturae>"};
    for (int i = 0; i < 4; ++i) {
        const QString text = writers[i](*invoice);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))) << roots[i];
        EXPECT_TRUE(text.endsWith(QLatin1String(roots[i]))) << roots[i];
        EXPECT_TRUE(parseXml(text)) << roots[i];
    }
}

TEST(EInvoiceWriters, TextsComeBackExactlyWhateverCharactersTheyHold)
{
    const QString description = QStringLiteral("Strih & <b>final</b> \"cut\" 'A' &amp; ďakujem");
    const QString buyer = QStringLiteral("Žltý kôň & <syn> \"s.r.o.\"");
    InvoicePtr invoice = invoiceWith({itemLine(description, 1, QStringLiteral("ks"), 10)});
    invoice->setBuyerCompany(buyer);
    invoice->setSellerICDPH(QStringLiteral("SK<1>&2"));
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")), description);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                          "ram:BuyerTradeParty/ram:Name")),
              buyer);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                          "ram:SellerTradeParty/ram:SpecifiedTaxRegistration/ram:ID")),
              QStringLiteral("SK<1>&2"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:InvoiceLine/cac:Item/cbc:Description")), description);
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:InvoiceLine/cac:Item/cbc:Name")), description);
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName")),
              buyer);
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/ItemDescription")), description);
    // Italian invoices carry Latin-1 letters only.
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione")),
              QStringLiteral("Strih & <b>final</b> \"cut\" 'A' &amp; dakujem"));
}

TEST(EInvoiceWriters, CharactersXmlCannotCarryAreDropped)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih\u0001\u001F videa\uFFFF"), 1, QStringLiteral("ks"), 10)});
    invoice->setBuyerCompany(QStringLiteral("Firma\u0007"));
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")), QStringLiteral("Strih videa"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name")),
              QStringLiteral("Firma"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/ItemDescription")),
              QStringLiteral("Strih videa"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Descrizione")),
              QStringLiteral("Strih videa"));
}

TEST(EInvoiceWriters, HeadingsAreLeftOutAndTakeNoLineNumber)
{
    const InvoicePtr invoice = invoiceWith({headingLine(QStringLiteral("Časť A")),
                                            itemLine(QStringLiteral("Prvá"), 1, QStringLiteral("ks"), 10),
                                            headingLine(QStringLiteral("Časť B")),
                                            itemLine(QStringLiteral("Druhá"), 2, QStringLiteral("ks"), 20)});
    const Documents d = writeAll(*invoice);
    const QStringList numbers{QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:AssociatedDocumentLineDocument/ram:LineID")), numbers);
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:SpecifiedTradeProduct/ram:Name")),
              (QStringList{QStringLiteral("Prvá"), QStringLiteral("Druhá")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:ID")), numbers);
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/NumeroLinea")),
              numbers);
    EXPECT_EQ(d.facturae->values(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/IssuerContractReference")), numbers);
}

TEST(EInvoiceWriters, AmountsAreThoseOfTheInvoicePdf)
{
    // Rounded per line and per rate: 3 × 33.333 is 100.00 (not 99.999), the 23 % of 100.00 + 0.05
    // is charged once on the rate's base, the 5 % line has its own breakdown.
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Titulky"), 3, QStringLiteral("hod."), 33.333),
                                            itemLine(QStringLiteral("Drobnosť"), 1, QStringLiteral("ks"), 0.05),
                                            itemLine(QStringLiteral("Cestovné"), 10, QStringLiteral("km"), 0.35, 5)});
    const DocumentTotals pdf = documentTotals(*invoice);
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeSettlement/"
                                                        "ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount")),
              (QStringList{QStringLiteral("100.00"), QStringLiteral("0.05"), QStringLiteral("3.50")}));
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:RateApplicablePercent")),
              (QStringList{QStringLiteral("5.00"), QStringLiteral("23.00")}));
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:BasisAmount")),
              (QStringList{QStringLiteral("3.50"), QStringLiteral("100.05")}));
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
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/InvoiceTotal")), QStringLiteral("126.74"));
    // The line taxes of Facturae add up to the rate's tax.
    EXPECT_EQ(d.facturae->values(QStringLiteral("Invoices/Invoice/Items/InvoiceLine/TaxesOutputs/Tax/TaxAmount/TotalAmount")),
              (QStringList{QStringLiteral("23.00"), QStringLiteral("0.01"), QStringLiteral("0.18")}));
}

TEST(EInvoiceWriters, QuantitiesKeepTheDecimalsTheyNeed)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 2, QStringLiteral("hod."), 40),
                                            itemLine(QStringLiteral("b"), 1.5, QStringLiteral("hod."), 40),
                                            itemLine(QStringLiteral("c"), 2.3333, QStringLiteral("hod."), 40)});
    const Documents d = writeAll(*invoice);
    const QStringList quantities{QStringLiteral("2.00"), QStringLiteral("1.50"), QStringLiteral("2.3333")};
    EXPECT_EQ(d.cii->values(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeDelivery/ram:BilledQuantity")), quantities);
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")), quantities);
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
    for (const XmlNode *node : d.ubl->all(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")))
        codes.append(node->attributes.value(QStringLiteral("unitCode")));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("HUR"), QStringLiteral("H87"), QStringLiteral("DAY"), QStringLiteral("C62")}));
    const QList<const XmlNode *> cii = d.cii->all(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeDelivery/ram:BilledQuantity"));
    ASSERT_EQ(cii.size(), 4);
    EXPECT_EQ(cii[0]->attributes.value(QStringLiteral("unitCode")), QStringLiteral("HUR"));
}

TEST(EInvoiceWriters, VatCategoryFollowsTheSeller)
{
    const InvoicePtr payer = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 100),
                                          itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 100, 0)});
    Documents d = writeAll(*payer);
    EXPECT_EQ(d.cii->values(kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax/ram:CategoryCode")),
              (QStringList{QStringLiteral("Z"), QStringLiteral("S")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cac:Item/cac:ClassifiedTaxCategory/cbc:ID")),
              (QStringList{QStringLiteral("S"), QStringLiteral("Z")}));

    // A seller outside VAT is not zero-rated: category O with its reason, no rate, no VAT numbers.
    InvoicePtr outside = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 100),
                                      itemLine(QStringLiteral("b"), 1, QStringLiteral("ks"), 50, 10)});
    outside->setIsVatPayer(false);
    d = writeAll(*outside);
    const QString tax = kCiiSettlement + QStringLiteral("/ram:ApplicableTradeTax");
    EXPECT_EQ(d.cii->values(tax + QStringLiteral("/ram:CategoryCode")), QStringList{QStringLiteral("O")});
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:ExemptionReasonCode")), QStringLiteral("VATEX-EU-O"));
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:BasisAmount")), QStringLiteral("150.00"));
    EXPECT_EQ(d.cii->value(tax + QStringLiteral("/ram:CalculatedAmount")), QStringLiteral("0.00"));
    EXPECT_TRUE(d.cii->all(tax + QStringLiteral("/ram:RateApplicablePercent")).isEmpty());
    EXPECT_TRUE(d.cii->all(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax/"
                                                       "ram:RateApplicablePercent"))
                    .isEmpty());
    EXPECT_TRUE(d.cii->all(QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
                                          "ram:SellerTradeParty/ram:SpecifiedTaxRegistration"))
                    .isEmpty());
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyTaxScheme")).isEmpty());
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:TaxExemptionReason")),
              QStringLiteral("Not subject to VAT"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("150.00"));
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/AliquotaIVA")),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DatiRiepilogo/Natura")),
              QStringLiteral("N2"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/TaxesOutputs/Tax/TaxRate")), QStringLiteral("0.00"));
}

TEST(EInvoiceWriters, CreditNoteStatesTheCreditedAmounts)
{
    InvoicePtr credit = invoiceWith({itemLine(QStringLiteral("Vrátenie"), 2, QStringLiteral("hod."), -45)});
    credit->setType(InvoiceType::creditNote);
    const Documents d = writeAll(*credit);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:TypeCode")), QStringLiteral("381"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("110.70"));
    EXPECT_EQ(d.cii->value(kCiiLines + QStringLiteral("/ram:SpecifiedLineTradeAgreement/ram:NetPriceProductTradePrice/"
                                                       "ram:ChargeAmount")),
              QStringLiteral("45.00"));
    EXPECT_EQ(d.ubl->name, QStringLiteral("CreditNote"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:CreditNoteTypeCode")), QStringLiteral("381"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:CreditNoteLine/cbc:CreditedQuantity")), QStringLiteral("2.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("110.70"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:PaymentMeans/cbc:PaymentDueDate")), QStringLiteral("2025-03-28"));
    // The Italian and Spanish invoices stay invoices of a negative amount.
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/TipoDocumento")),
              QStringLiteral("TD01"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/"
                                                "ImportoTotaleDocumento")),
              QStringLiteral("-110.70"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/InvoiceTotal")), QStringLiteral("-110.70"));
}

TEST(EInvoiceWriters, ANegativePriceMovesItsSignToTheQuantity)
{
    const InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Práca"), 1, QStringLiteral("ks"), 1000),
                                            itemLine(QStringLiteral("Odpočet zálohy ZF1"), 1, QString(), -400)});
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:InvoicedQuantity")),
              (QStringList{QStringLiteral("1.00"), QStringLiteral("-1.00")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cac:Price/cbc:PriceAmount")),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("400.00")}));
    EXPECT_EQ(d.ubl->values(QStringLiteral("cac:InvoiceLine/cbc:LineExtensionAmount")),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("-400.00")}));
    // FatturaPA has no negative quantities: there the price carries the sign.
    EXPECT_EQ(d.fatturaPA->values(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario")),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("-400.00")}));
}

TEST(EInvoiceWriters, ATaxDocumentSettledByAPaidProformaHasNothingToPay)
{
    InvoicePtr settled = invoiceWith({itemLine(QStringLiteral("Animácia"), 10, QStringLiteral("hod."), 40)});
    settled->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    settled->setIsPaid(true);
    const Documents d = writeAll(*settled);
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:LineTotalAmount")), QStringLiteral("400.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TaxBasisTotalAmount")), QStringLiteral("400.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TaxTotalAmount")), QStringLiteral("92.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:GrandTotalAmount")), QStringLiteral("492.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:TotalPrepaidAmount")), QStringLiteral("492.00"));
    EXPECT_EQ(d.cii->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")), QStringLiteral("0.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PrepaidAmount")), QStringLiteral("492.00"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:LegalMonetaryTotal/cbc:PayableAmount")), QStringLiteral("0.00"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/ImportoPagamento")),
              QStringLiteral("0.00"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/TotalPaymentsOnAccount")),
              QStringLiteral("492.00"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceTotals/TotalExecutableAmount")),
              QStringLiteral("0.00"));

    // A paid invoice that names no proforma is simply paid: the amount due stays.
    settled->setRelatedInvoiceNumber(QString());
    EXPECT_EQ(parsed(makeCIIInvoiceXML(*settled))->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")),
              QStringLiteral("492.00"));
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
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:TotalPrepaidAmount")), QStringLiteral("-123.00"));
    EXPECT_EQ(cii->value(kCiiSums + QStringLiteral("/ram:DuePayableAmount")), QStringLiteral("0.00"));
}

TEST(EInvoiceWriters, DatesAreTheCalendarDaysWhereTheDocumentWasIssued)
{
    const ScopedTimeZone zone("Europe/Bratislava");
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    // 00:30 in Bratislava is still the previous day in UTC.
    invoice->setIssueDate(QDateTime(QDate(2025, 3, 15), QTime(0, 30), QTimeZone("Europe/Bratislava")));
    invoice->setDueDate(QDateTime(QDate(2025, 3, 29), QTime(0, 10), QTimeZone("Europe/Bratislava")));
    const Documents d = writeAll(*invoice);
    EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString")),
              QStringLiteral("20250315"));
    EXPECT_EQ(d.cii->value(kCiiSettlement + QStringLiteral("/ram:SpecifiedTradePaymentTerms/ram:DueDateDateTime/"
                                                            "udt:DateTimeString")),
              QStringLiteral("20250329"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:IssueDate")), QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:DueDate")), QStringLiteral("2025-03-29"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Data")),
              QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/InvoiceIssueData/IssueDate")), QStringLiteral("2025-03-15"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Invoices/Invoice/PaymentDetails/Installment/InstallmentDueDate")),
              QStringLiteral("2025-03-29"));
}

TEST(EInvoiceWriters, BuyerIsTheCompanyWhenOneIsNamedElseThePerson)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    invoice->setBuyerCompany(QString());
    Documents d = writeAll(*invoice);
    const QString ublName = QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name");
    EXPECT_EQ(d.ubl->value(ublName), QStringLiteral("Mária Kováčová"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/LegalEntity/CorporateName")), QStringLiteral("Mária Kováčová"));
    invoice->setBuyerCompany(QStringLiteral(" "));
    d = writeAll(*invoice);
    EXPECT_EQ(d.ubl->value(ublName), QStringLiteral(" "));
}

TEST(EInvoiceWriters, CountriesAreIsoCodes)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("a"), 1, QStringLiteral("ks"), 1)});
    invoice->setSellerCountry(QStringLiteral("Slovensko"));
    invoice->setBuyerCountry(QStringLiteral("Česko"));
    Documents d = writeAll(*invoice);
    const QString agreement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/");
    EXPECT_EQ(d.cii->value(agreement + QStringLiteral("ram:SellerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("SK"));
    EXPECT_EQ(d.cii->value(agreement + QStringLiteral("ram:BuyerTradeParty/ram:PostalTradeAddress/ram:CountryID")),
              QStringLiteral("CZ"));
    EXPECT_EQ(d.ubl->value(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/cac:Country/"
                                          "cbc:IdentificationCode")),
              QStringLiteral("CZ"));
    EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Nazione")),
              QStringLiteral("CZ"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/LegalEntity/OverseasAddress/CountryCode")),
              QStringLiteral("CZE"));
    EXPECT_EQ(d.facturae->value(QStringLiteral("Parties/BuyerParty/TaxIdentification/ResidenceTypeCode")),
              QStringLiteral("U"));

    invoice->setBuyerCountry(QString());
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
    invoice->setSellerIBAN(QString());
    invoice->setVariableSymbol(QString());
    invoice->setSellerICDPH(QString());
    invoice->setBuyerICO(QString());
    const Documents d = writeAll(*invoice);
    EXPECT_TRUE(d.cii->all(kCiiSettlement + QStringLiteral("/ram:SpecifiedTradeSettlementPaymentMeans")).isEmpty());
    EXPECT_EQ(d.cii->all(kCiiSettlement + QStringLiteral("/ram:PaymentReference")).size(), 1);
    EXPECT_EQ(d.cii->value(kCiiSettlement + QStringLiteral("/ram:PaymentReference")), QString());
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:PaymentMeans")).isEmpty());
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cbc:BuyerReference")).isEmpty());
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme")).isEmpty());
    EXPECT_TRUE(d.ubl->all(QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID")).isEmpty());
    EXPECT_TRUE(d.fatturaPA->all(QStringLiteral("FatturaElettronicaBody/DatiPagamento")).isEmpty());
    EXPECT_TRUE(d.facturae->all(QStringLiteral("Invoices/Invoice/PaymentDetails/Installment/AccountToBeCredited")).isEmpty());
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
        const Documents d = writeAll(*invoice);
        EXPECT_EQ(d.cii->value(QStringLiteral("rsm:ExchangedDocument/ram:TypeCode")), QLatin1String(c.code)) << c.raw;
        EXPECT_EQ(d.ubl->value(QStringLiteral("cbc:InvoiceTypeCode")), QLatin1String(c.code)) << c.raw;
        EXPECT_EQ(d.fatturaPA->value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/TipoDocumento")),
                  QStringLiteral("TD01"))
            << c.raw;
    }
}

TEST(EInvoiceWriters, FatturaPAKeepsToItsCharacterSetAndFormats)
{
    InvoicePtr invoice = invoiceWith({itemLine(QStringLiteral("Strih"), -2, QStringLiteral("ks"), 10)});
    invoice->setSellerName(QStringLiteral("Ján Šťastný"));
    invoice->setNumber(QStringLiteral("Faktúra č. 1"));
    invoice->setBuyerAddress(QString());
    const Documents d = writeAll(*invoice);
    const XmlNode &p = *d.fatturaPA;
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/DatiAnagrafici/Anagrafica/Denominazione")),
              QStringLiteral("Ján Stastný"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/Numero")),
              QStringLiteral("Faktura c. 1"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/Indirizzo")), QStringLiteral("-"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/IBAN")),
              QStringLiteral("SK3112000000198742637541"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/Quantita")), QStringLiteral("2.00"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoUnitario")),
              QStringLiteral("-10.00"));
    EXPECT_EQ(p.value(QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/DettaglioLinee/PrezzoTotale")),
              QStringLiteral("-20.00"));
}
