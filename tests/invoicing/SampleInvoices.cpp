/*
 * Builds the test documents: single lines, a Slovak invoice without lines that has both parties
 * filled, and a set of named variants for the validators. Every variant starts from its own
 * slovakInvoice() and changes only what its case needs, so no change leaks between samples. Lines
 * go through setLines, which records a refused write as a test failure and lets the test carry on.
 * issueJustAfterMidnightInBratislava sets the dates under a temporary time zone.
 */
#include "SampleInvoices.h"

#include "model/DocumentDate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace tolm::test {

// Each line gets a fresh random id, so two lines with the same text are still different lines. A
// VAT rate that was not given is left unset here.
InvoiceLineItem itemLine(const QString &description, double quantity, const QString &unit, double unitPrice,
                         std::optional<double> vatRate)
{
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = description;
    line.quantity = quantity;
    line.unit = unit;
    line.unitPrice = unitPrice;
    line.vatRate = vatRate;
    return line;
}

InvoiceLineItem headingLine(const QString &text)
{
    // A heading has no quantity, unit or price; only isHeader tells it apart from an item.
    InvoiceLineItem line = itemLine(text, 0, QString(), 0);
    line.isHeader = true;
    return line;
}

void setLines(Invoice &invoice, const QList<InvoiceLineItem> &items)
{
    // A refused write fails the calling test, which then carries on.
    EXPECT_EQ(invoice.setLineItems(items), ListWrite::Written);
}

InvoicePtr slovakInvoice()
{
    // All fields go to Invoice::create at once; the variants below change them afterwards through
    // setters.
    Invoice::Fields f;
    f.typeRaw = QStringLiteral("invoice");
    f.number = QStringLiteral("F2025014");
    // Both dates are at noon, fourteen days apart, and delivery falls on the issue date.
    f.issueDate = QDateTime(QDate(2025, 3, 14), QTime(12, 0));
    f.dueDate = QDateTime(QDate(2025, 3, 28), QTime(12, 0));
    f.deliveryDate = f.issueDate;
    f.sellerName = QStringLiteral("Ján Šťastný – strih a postprodukcia");
    f.sellerAddress = QStringLiteral("Ľubovnianska 14, Bratislava, 851 07");
    f.sellerICO = QStringLiteral("53124567");
    f.sellerDIC = QStringLiteral("1122334455");
    f.sellerICDPH = QStringLiteral("SK1122334455");
    f.sellerIBAN = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    // The seller's country is a name and the buyer's is the code "SK", so the samples carry both
    // spellings.
    f.sellerCountry = QStringLiteral("Slovensko");
    f.buyerName = QStringLiteral("Mária Kováčová");
    f.buyerCompany = QStringLiteral("Žltý kôň, s.r.o.");
    f.buyerAddress = QStringLiteral("Dlhá 5, Košice, 040 01");
    f.buyerICO = QStringLiteral("47100200");
    f.buyerDIC = QStringLiteral("2023456789");
    f.buyerICDPH = QStringLiteral("SK2023456789");
    f.buyerCountry = QStringLiteral("SK");
    f.isVatPayer = true;
    f.vatRate = 23;
    f.currency = QStringLiteral("EUR");
    f.paymentMethod = QStringLiteral("Bankový prevod");
    f.variableSymbol = QStringLiteral("2025014");
    return Invoice::create(f);
}

void issueJustAfterMidnightInBratislava(Invoice &invoice)
{
    // ScopedTimeZone sets the zone only for this scope, and every date below is derived while it
    // holds.
    const ScopedTimeZone bratislava("Europe/Bratislava");
    // 00:30 local on 1 January is 23:30 UTC on 31 December, so a conversion through UTC would land
    // on the previous day and year.
    const QDateTime issuedAt(QDate(2025, 1, 1), QTime(0, 30));
    invoice.setIssueDate(documentDateAtMidday(issuedAt));
    invoice.setDeliveryDate(documentDateAtMidday(issuedAt));
    // The due date counts 14 days from the issue date stored just above, so setIssueDate must come
    // first.
    invoice.setDueDate(documentDateDaysLater(invoice.issueDate(), 14));
}

QList<SampleInvoice> sampleInvoices()
{
    QList<SampleInvoice> samples;

    InvoicePtr mixed = slovakInvoice();
    // Headings sit between the items. Some lines have no rate of their own and others have 19, 5
    // and 0 %. A quantity of 12.5 and a price of 33.333 leave fractions to round.
    setLines(*mixed, {headingLine(QStringLiteral("Postprodukcia")),
                         itemLine(QStringLiteral("Strih videa, farebné korekcie"), 12.5, QStringLiteral("hod."), 45),
                         itemLine(QStringLiteral("Licencia hudby"), 1, QStringLiteral("ks"), 80, 19),
                         headingLine(QStringLiteral("Ostatné")),
                         itemLine(QStringLiteral("Cestovné Bratislava – Trnava"), 96, QStringLiteral("km"), 0.35, 5),
                         itemLine(QStringLiteral("Archivácia projektu"), 1, QStringLiteral("paušál"), 20, 0),
                         itemLine(QStringLiteral("Titulky"), 3, QStringLiteral("hod."), 33.333)});
    samples.append({QStringLiteral("vat-payer-mixed-rates"), mixed});

    InvoicePtr outside = slovakInvoice();
    outside->setNumber(QStringLiteral("2025/007"));
    // Not a VAT payer: the rate is 0 and the seller has no IČ DPH. The buyer has a foreign VAT
    // number, a company number in another form, and units in other languages.
    outside->setIsVatPayer(false);
    outside->setVatRate(0);
    outside->setSellerICDPH(QString());
    outside->setBuyerCompany(QStringLiteral("Müller & Söhne Filmproduktion GmbH"));
    outside->setBuyerAddress(QStringLiteral("Hauptstraße 3, Berlin, 10115"));
    outside->setBuyerCountry(QStringLiteral("Nemecko"));
    outside->setBuyerICO(QStringLiteral("HRB 123456"));
    outside->setBuyerICDPH(QStringLiteral("DE123456789"));
    setLines(*outside, {itemLine(QStringLiteral("Color grading"), 6, QStringLiteral("hours"), 55),
                           itemLine(QStringLiteral("Export DCP"), 2, QStringLiteral("Tage"), 300)});
    samples.append({QStringLiteral("not-vat-payer-foreign-buyer"), outside});

    InvoicePtr belgian = slovakInvoice();
    belgian->setNumber(QStringLiteral("2025/008"));
    belgian->setIsVatPayer(false);
    belgian->setVatRate(0);
    belgian->setSellerICDPH(QString());
    belgian->setBuyerCompany(QStringLiteral("Studio Lumière SPRL"));
    belgian->setBuyerAddress(QStringLiteral("Rue de la Loi 16, Bruxelles, 1000"));
    belgian->setBuyerCountry(QStringLiteral("Belgicko"));
    // This buyer has only a VAT number, because ICO and DIC are cleared.
    belgian->setBuyerICO(QString());
    belgian->setBuyerDIC(QString());
    belgian->setBuyerICDPH(QStringLiteral("BE0123456749"));
    setLines(*belgian, {itemLine(QStringLiteral("Motion design"), 12.25, QStringLiteral("hod."), 48.5)});
    samples.append({QStringLiteral("not-vat-payer-belgian-buyer"), belgian});

    InvoicePtr credit = slovakInvoice();
    credit->setType(InvoiceType::creditNote);
    credit->setNumber(QStringLiteral("DB2025002"));
    credit->setRelatedInvoiceNumber(QStringLiteral("F2025014"));
    // The credit note's prices are negative, and it names the invoice it corrects.
    setLines(*credit, {itemLine(QStringLiteral("Dobropis: strih videa"), 2, QStringLiteral("hod."), -45),
                          itemLine(QStringLiteral("Dobropis: licencia hudby"), 1, QStringLiteral("ks"), -80, 19)});
    samples.append({QStringLiteral("credit-note"), credit});

    InvoicePtr proforma = slovakInvoice();
    proforma->setType(InvoiceType::proforma);
    proforma->setNumber(QStringLiteral("ZF2025003"));
    // 2.3333 hours at 40 gives 93.332, which has to be rounded to cents.
    setLines(*proforma, {itemLine(QStringLiteral("Záloha na animáciu"), 2.3333, QStringLiteral("hod"), 40),
                            itemLine(QStringLiteral("Konzultácia"), 0.5, QStringLiteral("h"), 33.33),
                            itemLine(QStringLiteral("Drobný materiál"), 7, QStringLiteral("ks"), 0.15)});
    samples.append({QStringLiteral("proforma-fractional-hours"), proforma});

    InvoicePtr foreign = slovakInvoice();
    foreign->setCurrency(QStringLiteral("CZK"));
    // Czech crowns at 21 %. With the company cleared, the buyer is a person named alone. The
    // negative line with no unit deducts an earlier deposit: 12000 − 5000 = 7000.
    foreign->setVatRate(21);
    foreign->setBuyerCompany(QString());
    foreign->setBuyerName(QStringLiteral("Jiří Dvořák"));
    foreign->setBuyerAddress(QStringLiteral("Náměstí Míru 8, Brno, 602 00"));
    foreign->setBuyerCountry(QStringLiteral("Česko"));
    foreign->setBuyerICO(QStringLiteral("87654321"));
    foreign->setBuyerICDPH(QStringLiteral("CZ8001011234"));
    setLines(*foreign, {itemLine(QStringLiteral("Ozvučenie podujatia"), 1, QStringLiteral("deň"), 12000),
                           itemLine(QStringLiteral("Odpočet zálohy ZF2025001"), 1, QString(), -5000)});
    samples.append({QStringLiteral("foreign-buyer-deposit-deducted"), foreign});

    InvoicePtr settled = slovakInvoice();
    settled->setNumber(QStringLiteral("F2025015"));
    settled->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    // 10 × 40 = 400, marked paid and linked to the proforma as its related document.
    setLines(*settled, {itemLine(QStringLiteral("Animácia loga"), 10, QStringLiteral("hod."), 40)});
    settled->setIsPaid(true);
    samples.append({QStringLiteral("tax-document-settled-by-deposit"), settled});

    // Marked paid, a final invoice is paid by its own payment: the deduction lines took the deposit off.
    InvoicePtr final = slovakInvoice();
    final->setNumber(QStringLiteral("F2025016"));
    final->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    // 20 × 40 = 800, less the 400 deposit line at 23 %, leaves 400 before VAT.
    setLines(*final, {itemLine(QStringLiteral("Animácia loga"), 20, QStringLiteral("hod."), 40),
                      itemLine(QStringLiteral("Odpočet zálohy (ZF2025003)"), 1, QStringLiteral("—"), -400, 23)});
    final->setIsPaid(true);
    samples.append({QStringLiteral("final-invoice-paid"), final});

    // A VAT payer's 0 % service to a business in another member state: the buyer accounts for the VAT.
    InvoicePtr reverse = slovakInvoice();
    reverse->setNumber(QStringLiteral("F2025017"));
    reverse->setBuyerCompany(QStringLiteral("Filmhaus Spree GmbH"));
    reverse->setBuyerAddress(QStringLiteral("Friedrichstraße 12, Berlin, 10117"));
    reverse->setBuyerCountry(QStringLiteral("Nemecko"));
    reverse->setBuyerICO(QString());
    reverse->setBuyerDIC(QString());
    reverse->setBuyerICDPH(QStringLiteral("DE123456789"));
    // Both lines carry an explicit 0 % rate while the seller stays a VAT payer, and the buyer has
    // only a German VAT number.
    setLines(*reverse, {itemLine(QStringLiteral("Color grading"), 6, QStringLiteral("hod."), 55, 0),
                        itemLine(QStringLiteral("Export DCP"), 2, QStringLiteral("ks"), 300, 0)});
    samples.append({QStringLiteral("reverse-charge-german-gmbh"), reverse});

    InvoicePtr sparse = slovakInvoice();
    sparse->setSellerIBAN(QString());
    sparse->setVariableSymbol(QString());
    sparse->setBuyerAddress(QString());
    sparse->setBuyerICDPH(QString());
    // The single line has no unit, which is one more optional field left empty.
    setLines(*sparse, {itemLine(QStringLiteral("Fotografovanie produktov"), 1, QString(), 250)});
    samples.append({QStringLiteral("empty-optional-fields"), sparse});

    // Addresses with empty places as the forms store them: a buyer without a street, a seller without
    // a city.
    InvoicePtr placesLeftEmpty = slovakInvoice();
    // Each empty place keeps its comma: the seller's city and the buyer's street are empty, and
    // the other parts keep their positions.
    placesLeftEmpty->setSellerAddress(QStringLiteral("Šancová 42, , 831 04"));
    placesLeftEmpty->setBuyerAddress(QStringLiteral(", Bratislava, 811 01"));
    setLines(*placesLeftEmpty, {itemLine(QStringLiteral("Strih videa"), 3, QStringLiteral("hod."), 45)});
    samples.append({QStringLiteral("address-without-street"), placesLeftEmpty});

    // Every free text carries the characters XML must escape.
    const QString marks = QStringLiteral(" & <b> \"q\" 'a'");
    InvoicePtr marked = slovakInvoice();
    // The number and the identifiers also carry the marks, so escaping is checked in code-like
    // fields as well as in names.
    marked->setNumber(QStringLiteral("F<1>&'2'"));
    marked->setSellerName(marked->sellerName() + marks);
    marked->setSellerAddress(QStringLiteral("Hlavná <1> & \"2\", Nitra 'SK', 949 01"));
    marked->setSellerICO(QStringLiteral("531&<24>"));
    marked->setSellerICDPH(QStringLiteral("SK11<22>&33"));
    marked->setBuyerCompany(marked->buyerCompany() + marks);
    marked->setBuyerAddress(QStringLiteral("Dlhá <5> & 'dvor', Košice, 040 01"));
    marked->setBuyerICO(QStringLiteral("4710&<02>"));
    marked->setBuyerICDPH(QStringLiteral("SK20<23>&4"));
    marked->setVariableSymbol(QStringLiteral("20<25>&14"));
    // The heading, the description and the unit carry marks too.
    setLines(*marked, {headingLine(QStringLiteral("Časť <A> & \"B\"")),
                          itemLine(QStringLiteral("Strih <final> & \"director's cut\""), 4, QStringLiteral("hod.<&>"), 45)});
    samples.append({QStringLiteral("markup-characters"), marked});

    return samples;
}

} // namespace tolm::test
