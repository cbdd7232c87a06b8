// What the invoice PDF does with texts that do not fit their places: long names and addresses,
// wide numbers and units, characters the document faces lack. Nothing a buyer's accountant needs
// may be cut or lost.
#include "ExternalChecks.h"
#include "InvoicePdfFixture.h"

#include "invoicing/documents/CiiInvoiceWriter.h"
#include "pdf/DocumentFonts.h"
#include "invoicing/documents/FacturXPdf.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace tolm;
using namespace tolm::test;

namespace {

class InvoicePdfFitTest : public InvoicePdfFixture {};

// The words of a page whose boxes lie between two x positions, in reading order.
QStringList wordsBetween(const QList<PdfWord> &words, double left, double right)
{
    QStringList found;
    for (const PdfWord &word : words) {
        if (word.box.left() >= left - 0.5 && word.box.right() <= right + 0.5)
            found.append(word.text);
    }
    return found;
}

} // namespace

// A 34-character company name keeps its legal form, a long address its postal code and city, and
// an address typed on several lines every line; the table moves down to make room.
TEST_F(InvoicePdfFitTest, PartyNamesAndAddressesAreNeverCut)
{
    const std::shared_ptr<Invoice> plain = studioInvoice();
    const QList<PdfWord> plainWords = pdfWords(render(*plain, QStringLiteral("fit-plain.pdf")), 1);

    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setBuyerCompany(QStringLiteral("Müller & Söhne Filmproduktion GmbH"));
    invoice->setBuyerAddress(QStringLiteral("Kurfürstendamm-Nebenstraße 214, Hinterhaus, 3. Obergeschoss, Berlin-"
                                            "Charlottenburg-Wilmersdorf, 10719"));
    invoice->setBuyerCountry(QStringLiteral("DE"));
    invoice->setSellerName(QStringLiteral("Ateliér pre audiovizuálnu tvorbu a postprodukciu Ďurčo & Partneri, "
                                          "komanditná spoločnosť"));
    invoice->setSellerAddress(QStringLiteral("Hlavná 18\nBudova C, 2. poschodie\n040 01 Košice"));
    const QList<PdfWord> words = pdfWords(render(*invoice, QStringLiteral("fit-long-parties.pdf")), 1);

    const QString buyer = wordsBetween(words, 213, 372).join(u' ');
    for (const char *expected : {"Müller & Söhne Filmproduktion GmbH", "Kurfürstendamm-Nebenstraße 214", "Hinterhaus",
                                 "3. Obergeschoss", "10719 Berlin-Charlottenburg-Wilmersdorf", "Deutschland"})
        EXPECT_TRUE(buyer.contains(QString::fromUtf8(expected))) << expected << " in: " << buyer;
    const QString seller = wordsBetween(words, 44, 203).join(u' ');
    for (const char *expected : {"Ďurčo & Partneri,", "komanditná spoločnosť", "Hlavná 18", "Budova C", "2. poschodie",
                                 "040 01 Košice", "Slovensko"})
        EXPECT_TRUE(seller.contains(QString::fromUtf8(expected))) << expected << " in: " << seller;

    // The item table starts lower than on the document with short names.
    const PdfWord *header = findWord(words, QStringLiteral("POPIS"));
    const PdfWord *plainHeader = findWord(plainWords, QStringLiteral("POPIS"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(plainHeader, nullptr);
    EXPECT_GT(header->box.top(), plainHeader->box.top() + 15);
    // No text of the columns runs into the table.
    for (const PdfWord &word : words) {
        if (word.box.left() < 372 && word.box.top() < header->box.top() - 20) {
            EXPECT_LT(word.box.bottom(), header->box.top() - 2) << word.text;
        }
    }
}

// A name far too long for three lines is set smaller and still printed whole.
TEST_F(InvoicePdfFitTest, AVeryLongNameShrinksRatherThanLoseWords)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    QStringList parts;
    for (int i = 1; i <= 14; ++i)
        parts.append(QStringLiteral("Spoločník%1").arg(i));
    invoice->setBuyerCompany(parts.join(u' '));
    const QList<PdfWord> words = pdfWords(render(*invoice, QStringLiteral("fit-very-long-name.pdf")), 1);
    const QStringList buyer = wordsBetween(words, 213, 372);
    for (const QString &part : parts)
        EXPECT_TRUE(buyer.contains(part)) << part;
}

// Quantities and prices print with the decimals they have and are never cut; a long unit shrinks
// and then ends with an ellipsis.
TEST_F(InvoicePdfFitTest, NumbersAreNeverCutAndRowsMultiplyOut)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    setLines(*invoice, {itemLine(QStringLiteral("Strih"), 1234.75, QStringLiteral("hod."), 45),
                        itemLine(QStringLiteral("Konzultácia"), 0.333, QStringLiteral("človekodeň"), 1.005),
                        itemLine(QStringLiteral("Licencia"), 1, QStringLiteral("Pauschale"), 120),
                        itemLine(QStringLiteral("Archív"), 2, QStringLiteral("mesačný paušál za úschovu"), 9.5)});
    const QString file = render(*invoice, QStringLiteral("fit-numbers.pdf"));
    const QString text = pdfText(file, 1);
    // 1234.75 × 45 = 55 563.75 and 20 % VAT: 66 676.50.
    for (const char *expected : {"1234,75", "€66676,50", "0,333", "€1,005", "človekodeň", "Pauschale"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text;
    EXPECT_TRUE(text.contains(QStringLiteral("…"))) << text; // the unit that does not fit even when smaller
    // Every number of the table stays inside its column.
    const QList<PdfWord> words = pdfWords(file, 1);
    const PdfWord *quantity = findWord(words, QStringLiteral("1234,75"));
    ASSERT_NE(quantity, nullptr);
    EXPECT_GE(quantity->box.left(), 44 + 192.66);
    EXPECT_LE(quantity->box.right(), 44 + 228.66);
}

// A character none of the document faces has is set in an installed font that has it, embedded, and
// reads back as itself; one that no font has prints as a visible substitute the embedded face has.
TEST_F(InvoicePdfFitTest, CharactersTheDocumentFacesLackFallBackOrAreSubstituted)
{
    if (!documentText(QStringLiteral("🚀"), documentFont(9)).font.families().contains(QStringLiteral("Symbola")))
        GTEST_SKIP() << "no installed outline font with U+1F680 (Debian package fonts-symbola)";
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setBuyerCompany(QStringLiteral("Raketa 🚀 s.r.o."));
    invoice->setBuyerName(QString());
    invoice->setNotes(QStringLiteral("Ďakujeme 🥳"));
    const QString file = render(*invoice, QStringLiteral("fit-emoji.pdf"));
    const QString text = pdfText(file, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Raketa 🚀 s.r.o."))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Ďakujeme \uFFFD"))) << text;
    QStringList fonts;
    EXPECT_TRUE(fontsNotEmbedded(file, &fonts).isEmpty());
    EXPECT_TRUE(fonts.join(u' ').contains(QStringLiteral("Symbola"))) << fonts.join(u' ');
}

// A credit note asks nobody to pay: no payment QR code, whatever sign its lines were entered with.
TEST_F(InvoicePdfFitTest, ACreditNoteCarriesNoPaymentCode)
{
    for (double price : {-45.0, 45.0}) {
        const std::shared_ptr<Invoice> credit = studioInvoice();
        credit->setType(InvoiceType::creditNote);
        credit->setRelatedInvoiceNumber(QStringLiteral("F2024017"));
        setLines(*credit, {itemLine(QStringLiteral("Vrátenie"), 2, QStringLiteral("hod."), price)});
        InvoicePdfOptions options;
        options.showPaymentQR = true;
        const QString file =
            render(*credit, QStringLiteral("credit-note-%1.pdf").arg(price < 0 ? "negative" : "positive"), options);
        EXPECT_TRUE(decodeQrCodes(file, 1).isEmpty()) << price;
    }
}

// Issued at 00:30 on 1 January in Bratislava, drawn on a machine set to UTC: the PDF prints 1 January.
TEST_F(InvoicePdfFitTest, DatesPrintTheDayTheDocumentWasIssued)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    issueJustAfterMidnightInBratislava(*invoice);
    const ScopedTimeZone utc("UTC");
    QString text = pdfText(render(*invoice, QStringLiteral("dates-utc.pdf")), 1);
    text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("1. 1. 2025"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("15.01.2025"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("31. 12. 2024"))) << text;
}

// The archival Factur-X file of a document with such characters references no missing glyph.
TEST_F(InvoicePdfFitTest, FacturXStaysArchivalWithCharactersTheFacesLack)
{
    if (!havePdfAPreflight())
        GTEST_SKIP() << "PDFBox preflight is not installed";
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    invoice->setBuyerCompany(QStringLiteral("Raketa 🚀 🥳 𓀀 s.r.o."));
    const InvoicePdfResult rendered = renderInvoicePDF(*invoice, {});
    ASSERT_TRUE(rendered.isOk());
    const EInvoiceResult cii = makeCIIInvoiceXML(*invoice);
    ASSERT_TRUE(cii.isOk()) << cii.error().toStdString();
    const FacturXPdf facturX =
        embedFacturXInPDF(cii.xml(), rendered.bytes(), QDateTime(QDate(2025, 3, 14), QTime(9, 30), QTimeZone(3600)));
    ASSERT_TRUE(facturX.ok()) << facturX.error.toStdString();
    const QString path = QDir(artifactsDir(QStringLiteral("einvoices"))).filePath(QStringLiteral("factur-x-emoji.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(facturX.pdf);
    file.close();

    const PdfAFindings findings = pdfAFindings(path);
    EXPECT_TRUE(findings.kept.isEmpty()) << findings.kept.join(u'\n').toStdString();

    // Its invoice passes the schemas, like every sample left with the e-invoices.
    if (validatorsCanRun()) {
        QTemporaryDir dir;
        const QString xml = dir.filePath(QStringLiteral("factur-x.xml"));
        QFile xmlFile(xml);
        ASSERT_TRUE(xmlFile.open(QIODevice::WriteOnly));
        xmlFile.write(cii.xml().toUtf8());
        xmlFile.close();
        for (const CheckRun &run : runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("cii")},
                                                       {QStringLiteral("validate-xsd"), QStringLiteral("facturx")}},
                                                      {xml}))
            EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
    }
}
