// Rendered invoice PDFs, checked with poppler's tools and zbar as a reader of the file would.
#include "InvoicePdfFixture.h"
#include "QStringPrinting.h"

#include "invoicing/documents/EpcPayload.h"
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/documents/InvoicePdfRenderer.h"
#include "model/DocumentDates.h"
#include "model/ScopedSharedAppSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

using namespace tolm;
using namespace tolm::test;

namespace {

class InvoicePdfTest : public InvoicePdfFixture {};

// A simple image of the given size, as PNG bytes.
QByteArray pngImage(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, width, height), height / 4.0, height / 4.0);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The amount of a money text such as "€1234.50" or "1234,50 Kč".
double amountIn(const QString &money)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+[.,]\\d\\d"));
    return number.match(money).captured(0).replace(u',', u'.').toDouble();
}

// The decimal mark a document in the language prints its numbers with.
QChar decimalMark(const QString &languageCode)
{
    static const QStringList pointLanguages{QStringLiteral("en"), QStringLiteral("en_US"), QStringLiteral("ja")};
    return pointLanguages.contains(languageCode) ? u'.' : u',';
}

// The money text at the end of the first text line that starts with the label.
QString moneyAfter(const QString &text, const QString &label)
{
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label))
            return trimmed.mid(label.size()).trimmed();
    }
    return {};
}

// Text extraction gives no-break spaces back as plain ones.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

} // namespace

TEST_F(InvoicePdfTest, EveryLanguagePrintsItsLabels)
{
    for (const QString &code : invoiceLanguageCodes()) {
        const std::shared_ptr<Invoice> invoice = studioInvoice(code);
        const QString file = render(*invoice, QStringLiteral("invoice-%1.pdf").arg(code));
        const InvoiceL10n labels = makeInvoiceL10n(code);

        EXPECT_EQ(pdfPageCount(file), 1) << code;
        EXPECT_EQ(pdfPageSize(file), QStringLiteral("595 x 842 pts (A4)")) << code;
        QStringList fonts;
        EXPECT_EQ(fontsNotEmbedded(file, &fonts), QStringList()) << code;
        EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << code << fonts.join(u',');

        const QString text = pdfText(file);
        const QChar mark = decimalMark(code);
        for (const QString &expected : {labels.invoiceTitle.toUpper(),
                                        labels.supplierLabel,
                                        labels.customerLabel,
                                        labels.datesLabel,
                                        labels.issueDateLabel + u':',
                                        labels.descHeader,
                                        labels.priceExclVatHeader(),
                                        labels.totalInclVatHeader(),
                                        labels.taxBase,
                                        labels.vatLabel + QStringLiteral(" 10") + mark + QStringLiteral("5 %"),
                                        QStringLiteral("1440") + mark + QStringLiteral("00"),
                                        labels.totalWithVat,
                                        labels.signatureLabel,
                                        labels.varSymStrip,
                                        labels.amountStrip,
                                        labels.pageLabel + QStringLiteral(" 1"),
                                        plainSpaces(mediumDocumentDate(invoice->issueDate(), labels.dateLocaleId)),
                                        labels.deliveryMethodLabel() + u':',
                                        labels.regNumLabel + u':',
                                        labels.dueDateLabel + u':',
                                        labels.bankTransferMethod,
                                        labels.electronicDelivery,
                                        QStringLiteral("Slovensko")})
            EXPECT_TRUE(text.contains(expected)) << code << ": " << expected;
        // The methods, stored as the Slovak presets, read in the document's language.
        EXPECT_EQ(text.contains(QStringLiteral("Bankový prevod")), code == QStringLiteral("sk")) << code;
        EXPECT_EQ(text.contains(QStringLiteral("Elektronicky")),
                  code == QStringLiteral("sk") || code == QStringLiteral("cs"))
            << code;
        EXPECT_FALSE(text.contains(labels.pageLabel + QStringLiteral(" 1/"))) << code;
        // The VAT word heads its narrow column whole ("Sales Tax" too), and labels the two VAT rows.
        EXPECT_GE(text.count(labels.vatLabel), 3) << code;
        // Long labels and values keep their ends: the IBAN reads whole in its row and in the strip.
        EXPECT_EQ(text.count(invoice->sellerIBAN()), 2) << code;
    }
}

TEST_F(InvoicePdfTest, JapaneseTextReadsAsWritten)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice(QStringLiteral("ja"));
    const QString file = render(*invoice, QStringLiteral("invoice-ja-text.pdf"));
    QStringList fonts;
    EXPECT_EQ(fontsNotEmbedded(file, &fonts), QStringList());
    EXPECT_TRUE(fonts.join(u',').contains(QStringLiteral("NotoSansCJKjp"))) << fonts.join(u',');
    const QString text = pdfText(file);
    // 日 and 金 share their glyphs with Kangxi radicals, ・ with the hyphenation point.
    for (const char *expected : {"日付と支払い", "品目・サービス", "金額", "支払期限"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QChar(0x2F47)));
}

TEST_F(InvoicePdfTest, MultiPageDocumentNumbersItsPages)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    QList<InvoiceLineItem> items;
    for (int week = 1; week <= 60; ++week) {
        if (week % 10 == 1)
            items.append(headingLine(QStringLiteral("Mesiac %1").arg(week / 10 + 1)));
        items.append(itemLine(QStringLiteral("Správa sociálnych sietí, týždeň %1").arg(week), 6.5,
                              QStringLiteral("hod."), 38.5, week % 4 == 0 ? std::optional<double>(10) : std::nullopt));
    }
    setLines(*invoice, items);
    invoice->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
    const QString file = render(*invoice, QStringLiteral("invoice-multipage.pdf"));
    ASSERT_EQ(pdfPageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfText(file, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Strana %1/3").arg(page))) << page;
        if (page > 1) {
            // The continuation header, and the table header again where the table goes on.
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("DAŇOVÝ DOKLAD K PRIJATEJ PLATBE\\s+F2024017")))) << page;
            EXPECT_FALSE(text.contains(QStringLiteral("DODÁVATEĽ"))) << page;
        }
        EXPECT_EQ(text.contains(QStringLiteral("Celkom s DPH")), page == 3) << page;
        EXPECT_EQ(text.contains(QStringLiteral("durco.sk")), page == 3) << page; // contact line of the last page
    }
    EXPECT_TRUE(pdfText(file, 2).contains(QStringLiteral("POPIS TOVARU / SLUŽBY")));
    EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Daňový doklad k zálohovej faktúre č. ZF2024003")));
    // Every row was drawn exactly once.
    const QString all = pdfText(file);
    for (int week = 1; week <= 60; ++week)
        EXPECT_EQ(all.count(QStringLiteral("týždeň %1 ").arg(week)), 1) << week;
    EXPECT_EQ(decodeQrCodes(file, 3).size(), 1);
    EXPECT_TRUE(decodeQrCodes(file, 1).isEmpty());
}

TEST_F(InvoicePdfTest, PageCountAgreesWithThePagesDrawn)
{
    // Columns of every row kind, a register line and a related number move the table down.
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setBuyerCompany(QString());
    invoice->setRelatedInvoiceNumber(QStringLiteral("F2024001"));
    invoice->setType(InvoiceType::creditNote);
    for (int count : {0, 9, 10, 11, 12, 30, 31, 32, 44, 45, 64, 65}) {
        QList<InvoiceLineItem> items;
        for (int i = 0; i < count; ++i)
            items.append(i % 7 == 0 ? headingLine(QStringLiteral("Časť %1").arg(i))
                                    : itemLine(QStringLiteral("Položka %1").arg(i), 1, QStringLiteral("ks"), -10));
        setLines(*invoice, items);
        const InvoicePdfResult result = renderInvoicePDF(*invoice, {});
        ASSERT_TRUE(result.isOk()) << result.error();
        const QString file = keepSample(QStringLiteral("page-count.pdf"), result.bytes());
        const int pages = pdfPageCount(file);
        EXPECT_EQ(pages, countInvoicePages(*invoice, makeInvoiceL10n(QStringLiteral("sk")))) << count << " items";
        EXPECT_TRUE(pdfText(file, pages)
                        .contains(pages > 1 ? QStringLiteral("Strana %1/%1").arg(pages) : QStringLiteral("Strana 1")))
            << count << " items";
    }
}

TEST_F(InvoicePdfTest, SellerWithoutVat)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setIsVatPayer(false);
    invoice->setSellerICDPH(QString());
    const QString file = render(*invoice, QStringLiteral("invoice-non-vat-payer.pdf"));
    const QString text = pdfText(file);
    for (const char *expected : {"Nie som platca DPH.", "CENA/JED.", "SPOLU", "Celkom na úhradu"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    for (const char *absent : {"DPH 20 %", "CENA BEZ DPH", "Celkom s DPH", "20%"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    // 1200 + 14.5 × 45 + 12 × 55 + 89.90, nothing added.
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Základ DPH")), QStringLiteral("€2602,40"));
    EXPECT_EQ(decodeQrCodes(file, 1), QList<QByteArray>{epcQRPayload(*invoice).toUtf8()});
    EXPECT_TRUE(epcQRPayload(*invoice).contains(QStringLiteral("\nEUR2602.40\n")));
}

// A buyer stored without a street prints "postal code city" as the address's one line; a seller without
// a city prints the street and the postal code.
TEST_F(InvoicePdfTest, AddressesWithEmptyPlacesPrintTheirFilledParts)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setSellerAddress(QStringLiteral("Šancová 42, , 831 04"));
    invoice->setBuyerAddress(QStringLiteral(", Bratislava, 811 01"));
    const QString file = render(*invoice, QStringLiteral("invoice-address-without-street.pdf"));
    const QString text = pdfText(file, 1);
    for (const char *expected : {"Šancová 42", "831 04", "811 01 Bratislava"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text;
    EXPECT_FALSE(text.contains(QStringLiteral(", Bratislava"))) << text;
}

TEST_F(InvoicePdfTest, DocumentSettledByDepositAsksForNothing)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setIsPaid(true);
    invoice->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
    const QString file = render(*invoice, QStringLiteral("invoice-deposit-settled.pdf"));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Daňový doklad k zálohovej faktúre č. ZF2024003")));
    // The proforma is named once, by the reference line; the note says how the document was paid.
    EXPECT_EQ(text.count(QStringLiteral("ZF2024003")), 1) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Uhradené zálohou")));
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Na úhradu")), QStringLiteral("€0,00"));
    EXPECT_NE(moneyAfter(text, QStringLiteral("Celkom s DPH")), QStringLiteral("€0,00"));
    // Its date is the day the payment was received, not a delivery.
    EXPECT_TRUE(text.contains(QStringLiteral("Prijatie platby:"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("Dodanie:"))) << text;
    // Nothing is due: no payment code to scan and no payment strip.
    EXPECT_TRUE(epcQRPayload(*invoice).isEmpty());
    EXPECT_TRUE(decodeQrCodes(file, 1).isEmpty());
    for (const char *strip : {"SUMA NA ÚHRADU", "DÁTUM SPLATNOSTI", "VARIABILNÝ SYMBOL"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(strip))) << strip;
}

// A quote offers a price until its last date; the buyer is asked for nothing: no payment code, no
// payment strip, no account to pay to, no due date.
TEST_F(InvoicePdfTest, QuoteIsAnOfferValidUntilItsLastDate)
{
    const std::shared_ptr<Invoice> quote = studioInvoice();
    quote->setType(InvoiceType::quote);
    quote->setNumber(QStringLiteral("CP2024005"));
    const QString file = render(*quote, QStringLiteral("quote.pdf"));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("CENOVÁ PONUKA"))) << text;
    EXPECT_EQ(moneyAfter(plainSpaces(text), QStringLiteral("Platná do:")), QStringLiteral("26. 3. 2024")) << text;
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Celkom s DPH")), QStringLiteral("€3114,34"));
    for (const char *absent : {"Splatnosť", "SUMA NA ÚHRADU", "DÁTUM SPLATNOSTI", "Na úhradu", "SK31 1200"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(decodeQrCodes(file, 1).isEmpty());
}

// A credit note states the amount credited to the buyer; it asks nobody to pay it to the seller.
TEST_F(InvoicePdfTest, CreditNoteStatesTheAmountCredited)
{
    const std::shared_ptr<Invoice> credit = studioCreditNote();
    credit->setNotes(QStringLiteral("Dobropis k faktúre F2024017"));
    const QString file = render(*credit, QStringLiteral("credit-note.pdf"));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Dobropis k dokladu č. F2024017"))) << text;
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Celkom s DPH")), QStringLiteral("-€3114,34"));
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Dobropisovaná suma")), QStringLiteral("€3114,34")) << text;
    for (const char *absent : {"Splatnosť", "SUMA NA ÚHRADU", "DÁTUM SPLATNOSTI", "Na úhradu", "SK31 1200"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(decodeQrCodes(file, 1).isEmpty());
}

// The tax document for a received payment: its own title, the proforma named once (not again by
// the note it was issued with), and no due date, as it asks for nothing.
TEST_F(InvoicePdfTest, TaxDocumentForAPaymentHasItsTitleOneReferenceAndNoDueDate)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setIsPaid(true);
    invoice->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
    invoice->setNotes(QStringLiteral("Daňový doklad k zálohovej faktúre ZF2024003\nĎakujeme."));
    const QString text = pdfText(render(*invoice, QStringLiteral("invoice-tax-document.pdf")));
    // The title is too long for one line at its size: it reads whole over two.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("DAŇOVÝ DOKLAD K PRIJATEJ PLATBE"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("FAKTÚRA"))) << text;
    EXPECT_EQ(text.count(QStringLiteral("Daňový doklad k zálohov")), 1) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Ďakujeme."))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("Splatnosť"))) << text;
}

// A final invoice takes its deposit off in its deduction lines; marked paid, it was paid by its own
// payment: it asks the total of its lines like any paid invoice, and says nothing of the deposit's
// tax document.
TEST_F(InvoicePdfTest, PaidFinalInvoiceIsNotTakenForItsDepositsTaxDocument)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    setLines(*invoice, {itemLine(QStringLiteral("Strih"), 1, QStringLiteral("ks"), 1200),
                        itemLine(QStringLiteral("Odpočet zálohy (ZF2024003)"), 1, QStringLiteral("—"), -600, 20)});
    invoice->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
    invoice->setIsPaid(true);
    const QString file = render(*invoice, QStringLiteral("invoice-final-paid.pdf"));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("FAKTÚRA"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("Uhradené zálohou"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("Daňový doklad"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Splatnosť"))) << text;
    EXPECT_EQ(moneyAfter(text, QStringLiteral("Celkom s DPH")), QStringLiteral("€720,00"));
    EXPECT_TRUE(moneyAfter(text, QStringLiteral("Na úhradu")).isEmpty()) << text;
    EXPECT_TRUE(epcQRPayload(*invoice).contains(QStringLiteral("\nEUR720.00\n"))) << epcQRPayload(*invoice);
    EXPECT_EQ(decodeQrCodes(file, 1), QList<QByteArray>{epcQRPayload(*invoice).toUtf8()});
}

// A VAT payer's 0 % supply to a business in another member state: the buyer accounts for the VAT,
// and the invoice says so in its language; a domestic 0 % line says nothing of the kind.
TEST_F(InvoicePdfTest, ReverseChargeIsStatedInTheDocumentLanguage)
{
    const struct {
        const char *language;
        const char *buyerCountry;
        const char *buyerVat;
        const char *statement; // empty: none
    } cases[] = {
        {"sk", "Nemecko", "DE123456789", "Prenesenie daňovej povinnosti"},
        {"de", "DE", "DE123456789", "Steuerschuldnerschaft des Leistungsempfängers"},
        {"en", "Deutschland", "DE123456789", "Reverse charge"},
        {"sk", "SK", "SK2023456789", ""},
        {"sk", "Švajčiarsko", "CHE123456789", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.buyerVat);
        const std::shared_ptr<Invoice> invoice = studioInvoice(QString::fromLatin1(c.language));
        invoice->setBuyerCountry(QString::fromUtf8(c.buyerCountry));
        invoice->setBuyerICDPH(QString::fromLatin1(c.buyerVat));
        setLines(*invoice, {itemLine(QStringLiteral("Color grading"), 6, QStringLiteral("hod."), 55, 0)});
        const QString text = pdfText(render(*invoice, QStringLiteral("invoice-reverse-charge-%1-%2.pdf")
                                                          .arg(QLatin1String(c.language), QLatin1String(c.buyerVat))));
        const QString statement = QString::fromUtf8(c.statement);
        if (statement.isEmpty()) {
            for (const char *other : {"Prenesenie", "Reverse charge", "Steuerschuldnerschaft"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << text;
        } else {
            EXPECT_TRUE(text.contains(statement)) << text;
        }
    }
}

TEST_F(InvoicePdfTest, PaymentQrCodeCarriesThePayloadByteForByte)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    const QString file = render(*invoice, QStringLiteral("invoice-qr.pdf"));
    const QByteArray payload = epcQRPayload(*invoice).toUtf8();
    ASSERT_TRUE(payload.contains("\nŠtúdio Ďurčo s.r.o.\nSK3112000000198742637541\n"));
    EXPECT_EQ(decodeQrCodes(file, 1), QList<QByteArray>{payload});

    // The code asks for the printed total due.
    const QString text = pdfText(file);
    const QString total = moneyAfter(text, QStringLiteral("Celkom s DPH"));
    EXPECT_TRUE(payload.contains("\nEUR" + QString::number(amountIn(total), 'f', 2).toUtf8() + "\n")) << total;

    // No code when the setting is off, for another currency, or for a credit note.
    InvoicePdfOptions off;
    off.showPaymentQR = false;
    EXPECT_TRUE(decodeQrCodes(render(*invoice, QStringLiteral("qr-off.pdf"), off), 1).isEmpty());
    invoice->setCurrency(QStringLiteral("CZK"));
    EXPECT_TRUE(decodeQrCodes(render(*invoice, QStringLiteral("qr-czk.pdf")), 1).isEmpty());
    invoice->setCurrency(QStringLiteral("EUR"));
    invoice->setType(InvoiceType::creditNote);
    setLines(*invoice, {itemLine(QStringLiteral("Vrátenie zálohy"), 1, QStringLiteral("ks"), -150)});
    EXPECT_TRUE(decodeQrCodes(render(*invoice, QStringLiteral("qr-credit-note.pdf")), 1).isEmpty());
}

TEST_F(InvoicePdfTest, PaymentQrCodeRefersToTheVariableSymbolElseTheNumber)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    setLines(*invoice, {itemLine(QStringLiteral("Návrh loga"), 1, QStringLiteral("ks"), 1000)}); // 1000 + 20 % VAT
    const QByteArray head = "BCD\n002\n1\nSCT\n\nŠtúdio Ďurčo s.r.o.\nSK3112000000198742637541\nEUR1200.00\n\n\n";
    EXPECT_EQ(decodeQrCodes(render(*invoice, QStringLiteral("qr-variable-symbol.pdf")), 1),
              QList<QByteArray>{head + "2024017"});
    invoice->setVariableSymbol(QString());
    EXPECT_EQ(decodeQrCodes(render(*invoice, QStringLiteral("qr-document-number.pdf")), 1),
              QList<QByteArray>{head + "F2024017"});
}

TEST_F(InvoicePdfTest, PrintedAmountsAddUp)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    // Amounts whose unrounded sums and products would print a cent off.
    setLines(*invoice, {itemLine(QStringLiteral("Konzultácia"), 0.333, QStringLiteral("hod."), 10),
                        itemLine(QStringLiteral("Konzultácia"), 0.333, QStringLiteral("hod."), 10),
                        itemLine(QStringLiteral("Konzultácia"), 0.333, QStringLiteral("hod."), 10),
                        itemLine(QStringLiteral("Tlač"), 3, QStringLiteral("ks"), 0.35, 10.5),
                        itemLine(QStringLiteral("Tlač"), 1, QStringLiteral("ks"), 0.35, 10.5)});
    const QString text = pdfText(render(*invoice, QStringLiteral("amounts.pdf")));
    const double net = amountIn(moneyAfter(text, QStringLiteral("Základ DPH")));
    const double vat20 = amountIn(moneyAfter(text, QStringLiteral("DPH 20 %")));
    const double vat105 = amountIn(moneyAfter(text, QStringLiteral("DPH 10,5 %")));
    const double total = amountIn(moneyAfter(text, QStringLiteral("Celkom s DPH")));
    EXPECT_DOUBLE_EQ(net, 11.39);   // 3 × 3.33 + 1.05 + 0.35
    EXPECT_DOUBLE_EQ(vat20, 2.00);  // 9.99 × 20 %
    EXPECT_DOUBLE_EQ(vat105, 0.15); // 1.40 × 10.5 %
    EXPECT_DOUBLE_EQ(total, 13.54);
    EXPECT_EQ(qRound64((net + vat20 + vat105) * 100), qRound64(total * 100));
    EXPECT_TRUE(text.contains(QStringLiteral("10,5%")));
    EXPECT_TRUE(text.contains(QStringLiteral("0,33")));
}

TEST_F(InvoicePdfTest, FirstPageGeometry)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    const QString file = render(*invoice, QStringLiteral("geometry.pdf"));
    const QList<PdfWord> words = pdfWords(file, 1);
    // pdftotext measures from the top left; the layout from the bottom left of an 842-point page.
    const PdfWord *title = findWord(words, QStringLiteral("FAKTÚRA"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->box.right(), 551, 1.5);
    EXPECT_NEAR(title->box.top(), 842 - 798, 3);
    const PdfWord *number = findWord(words, QStringLiteral("F2024017"));
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->box.right(), 551, 1.5);
    const PdfWord *supplier = findWord(words, QStringLiteral("DODÁVATEĽ"));
    ASSERT_NE(supplier, nullptr);
    EXPECT_NEAR(supplier->box.left(), 44, 1);
    EXPECT_NEAR(supplier->box.top(), 842 - 708, 2.5);
    const PdfWord *customer = findWord(words, QStringLiteral("ODBERATEĽ"));
    ASSERT_NE(customer, nullptr);
    EXPECT_NEAR(customer->box.left(), 213, 1);
    const PdfWord *dates = findWord(words, QStringLiteral("DÁTUMY"));
    ASSERT_NE(dates, nullptr);
    EXPECT_NEAR(dates->box.left(), 382, 1);
    // The line totals end at 543, the amounts of the totals block too.
    const PdfWord *lineTotal = findWord(words, QStringLiteral("€1440,00"));
    ASSERT_NE(lineTotal, nullptr);
    EXPECT_NEAR(lineTotal->box.right(), 543, 1.5);
    const PdfWord *page = findWord(words, QStringLiteral("Strana"));
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->box.top(), 842 - 24, 3);
    // The payment strip's captions, at fixed places on the last page.
    const PdfWord *iban = findWord(words, QStringLiteral("SUMA"));
    ASSERT_NE(iban, nullptr);
    EXPECT_NEAR(iban->box.left(), 44 + 400.53 + 10, 1);
    EXPECT_NEAR(iban->box.top(), 842 - 81, 3);
}

TEST_F(InvoicePdfTest, TextsAreSetAtTheirOwnSizes)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice(QStringLiteral("en_US"));
    const QList<PdfWord> words = pdfWords(render(*invoice, QStringLiteral("text-sizes.pdf")), 1);
    // A word's box is as high as its font's ascent and descent: the same multiple of the size for
    // every word of one face. The 9-point net row gives the multiple.
    const PdfWord *subtotal = findWord(words, QStringLiteral("Subtotal"));
    ASSERT_NE(subtotal, nullptr);
    const double heightPerPoint = subtotal->box.height() / 9;
    const struct {
        const char *word;
        double size;
    } cases[] = {
        {"DATES", 6.5},     // column title
        {"Payment:", 7.5},  // information row
        {"Licencia", 8.5},  // table cell
        {"26.03.2024", 10.5}, // payment strip value
    };
    for (const auto &c : cases) {
        const PdfWord *word = findWord(words, QString::fromUtf8(c.word));
        ASSERT_NE(word, nullptr) << c.word;
        EXPECT_NEAR(word->box.height() / heightPerPoint, c.size, 0.1) << c.word;
    }
    // The VAT column's narrow header holds the whole of "Sales Tax", set smaller.
    bool headerWhole = false;
    for (const PdfWord &word : words) {
        if (word.text == QLatin1String("Tax") && word.box.left() > 44 + 332.66 && word.box.right() < 44 + 366.66)
            headerWhole = true;
    }
    EXPECT_TRUE(headerWhole);
}

TEST_F(InvoicePdfTest, LogoAndStampComeFromTheCaller)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setSellerLogoData(pngImage(40, 40, Qt::red)); // the document's own copy is not drawn
    InvoicePdfOptions options;
    options.logo = pngImage(811, 120, QColor(0x1f, 0x3a, 0x5f));
    options.stamp = pngImage(300, 300, QColor(0x2a, 0x5d, 0xb0, 160));
    options.accentColorHex = QStringLiteral(" #1f3A5F ");
    const QString file = render(*invoice, QStringLiteral("invoice-logo-stamp.pdf"), options);
    QByteArray listing;
    ASSERT_EQ(runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &listing), 0);
    const QStringList lines = QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QList<int> widths;
    for (const QString &line : lines) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() > 4 && columns[2] == QLatin1String("image"))
            widths.append(columns[3].toInt());
    }
    // The logo at its own 811 pixels (288 dpi in 202.8 points) and the stamp, brought down from
    // 300 pixels to about 300 dpi in its 60 points; no image of the stored logo.
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0], 811);
    EXPECT_NEAR(widths[1], 250, 1);

    // Bytes that are no image leave the place empty and the document whole.
    options.logo = QByteArray("not an image");
    options.stamp = QByteArray(16, '\0');
    const InvoicePdfResult result = renderInvoicePDF(*invoice, options);
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(pdfPageCount(keepSample(QStringLiteral("invoice-broken-logo.pdf"), result.bytes())), 1);
}

TEST_F(InvoicePdfTest, ContentDrawsOnAWorkerThread)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice(QStringLiteral("ja"));
    const InvoicePdfContent content = invoicePdfContent(*invoice, makeInvoiceL10n(QStringLiteral("ja")), true);
    QFuture<InvoicePdfResult> rendering = QtConcurrent::run([content] { return renderInvoicePdfContent(content, {}); });
    const InvoicePdfResult result = rendering.result();
    ASSERT_TRUE(result.isOk()) << result.error();
    const QString file = keepSample(QStringLiteral("worker-thread.pdf"), result.bytes());
    EXPECT_EQ(pdfPageCount(file), 1);
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("日付と支払い")));
    EXPECT_EQ(decodeQrCodes(file, 1), QList<QByteArray>{epcQRPayload(*invoice).toUtf8()});
}
