// What the invoice PDF does with texts that do not fit their places: long names and addresses,
// wide numbers and units, characters the document faces lack. Nothing a buyer's accountant needs
// may be cut or lost.
#include "ExternalChecks.h"
#include "InvoicePdfFixture.h"

#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "pdf/DocumentFonts.h"
#include "invoicing/documents/FacturXPdf.h"
#include "pdf/PdfTextMeasure.h"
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

// The documents the PDF draws: the four types, and the tax document for a payment received on a
// proforma (an invoice settled by it).
enum class DocumentKind { invoice, proforma, quote, creditNote, paymentTaxDocument };
constexpr DocumentKind kDocumentKinds[] = {DocumentKind::invoice, DocumentKind::proforma, DocumentKind::quote,
                                           DocumentKind::creditNote, DocumentKind::paymentTaxDocument};

const char *kindName(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::invoice:
        return "invoice";
    case DocumentKind::proforma:
        return "proforma";
    case DocumentKind::quote:
        return "quote";
    case DocumentKind::creditNote:
        return "credit note";
    case DocumentKind::paymentTaxDocument:
        return "payment tax document";
    }
    return "";
}

// How the seller's VAT shows: charged by rate, not charged (the seller is no VAT payer), or left
// to the buyer (reverse charge).
enum class VatCase { charged, notCharged, reverseCharge };
constexpr VatCase kVatCases[] = {VatCase::charged, VatCase::notCharged, VatCase::reverseCharge};
constexpr const char *kVatCaseNames[] = {"VAT charged", "no VAT", "reverse charge"};

std::shared_ptr<Invoice> documentOf(DocumentKind kind, VatCase vat, const QString &language)
{
    std::shared_ptr<Invoice> document =
        kind == DocumentKind::creditNote ? studioCreditNote(language) : studioInvoice(language);
    // Every optional row of the dates and payment column.
    document->setConstantSymbol(QStringLiteral("0308"));
    document->setPaymentLink(QStringLiteral("https://pay.durco.sk/F2024017"));
    switch (kind) {
    case DocumentKind::proforma:
        document->setType(InvoiceType::proforma);
        break;
    case DocumentKind::quote:
        document->setType(InvoiceType::quote);
        break;
    case DocumentKind::paymentTaxDocument:
        document->setIsPaid(true);
        document->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
        break;
    case DocumentKind::invoice:
    case DocumentKind::creditNote:
        break;
    }
    if (vat == VatCase::notCharged) {
        document->setIsVatPayer(false);
        document->setSellerICDPH(QString());
    } else if (vat == VatCase::reverseCharge) {
        document->setBuyerCountry(QStringLiteral("DE"));
        document->setBuyerICDPH(QStringLiteral("DE123456789"));
        const double price = kind == DocumentKind::creditNote ? -55 : 55;
        setLines(*document, {itemLine(QStringLiteral("Color grading"), 6, QStringLiteral("hod."), price, 0)});
    }
    return document;
}

// Every text of a document's pages that is, or carries, a text of its label set, in the place the
// drawing sets it: the title, the column headings, the labels of the information rows with their
// values, the reference line, the table headers, the totals with the sentences beside and under
// them, the signature caption, the payment strip, and the page texts and header of later pages.
QList<PlacedText> labelledTexts(const InvoicePdfContent &content, const InvoiceLayoutPlan &plan)
{
    using namespace invoicePage;
    QList<PlacedText> texts = {
        {content.title, plan.title.title},
        {content.number, plan.title.number},
        {continuationTitleText(content.title, content.number), continuationTitlePlace()},
        {content.labels.supplierLabel, infoColumnTitlePlace(kSellerColumnX, kPartyColumnWidth)},
        {content.labels.customerLabel, infoColumnTitlePlace(kBuyerColumnX, kPartyColumnWidth)},
        {content.labels.datesLabel, infoColumnTitlePlace(kDatesColumnX, kDatesColumnWidth)},
        {content.signatureLabel, signatureLabelPlace(kLowestTableRow)},
        {pageText(content.labels, 10, 12), pageTextPlace()},
    };
    const struct {
        const InfoColumnLayout &layout;
        double x;
        double width;
    } columns[] = {{plan.sellerColumn, kSellerColumnX, kPartyColumnWidth},
                   {plan.buyerColumn, kBuyerColumnX, kPartyColumnWidth},
                   {plan.datesColumn, kDatesColumnX, kDatesColumnWidth}};
    for (const auto &column : columns) {
        for (const InfoRowLayout &row : column.layout.rows) {
            if (row.row.label.isEmpty())
                continue;
            const LabelledRowTexts labelled = labelledRowTexts(row, column.x, kColumnsTop, column.width);
            texts << labelled.label << labelled.value;
        }
    }
    if (plan.relatedTop)
        texts.append({content.relatedDocumentLine, relatedLinePlace(*plan.relatedTop)});
    for (TableColumn column : kTableColumns) {
        if (hasTableColumn(content.isVatPayer, column)) {
            texts.append({tableHeaderLabel(content.labels, content.isVatPayer, column),
                          tableHeaderPlace(content.isVatPayer, column, plan.tableHeaders[0].top)});
        }
    }
    const TotalsLayout &totals = plan.totalsBlock;
    QList<TotalsLayout::Row> rows = totals.rows;
    rows.append(totals.grandTotal);
    if (totals.settlement)
        rows.append(*totals.settlement);
    for (const TotalsLayout::Row &row : rows)
        texts << row.label << row.value;
    if (totals.vatNote)
        texts.append(*totals.vatNote);
    if (totals.settlementNote)
        texts.append(*totals.settlementNote);
    if (content.strip) {
        for (int i = 0; i < kStripCells; ++i) {
            const StripCellPlaces places = stripCellPlaces(i);
            texts.append({(*content.strip)[size_t(i)].label, places.label});
            texts.append({(*content.strip)[size_t(i)].value, places.value});
        }
    }
    return texts;
}

} // namespace

// Every label and title of every kind of document, in each of the eleven languages, measured in
// the face and size the page sets it in, fits the box the page draws it in: whole on one line where
// it may be set smaller to stay on one, on the lines its box holds where it wraps.
TEST(InvoiceLabelsFit, EveryLabelAndTitleFitsItsPlaceInEveryLanguage)
{
    const ScopedSharedAppSettings settings;
    documentFontFamilies();
    const PdfTextMeasure measure;
    for (const QString &language : invoiceLanguageCodes()) {
        const InvoiceL10n labels = makeInvoiceL10n(language);
        for (DocumentKind kind : kDocumentKinds) {
            for (VatCase vat : kVatCases) {
                const std::shared_ptr<Invoice> document = documentOf(kind, vat, language);
                const InvoicePdfContent content = invoicePdfContent(*document, labels, true);
                const InvoiceLayoutPlan plan = planInvoiceLayout(content, measure);
                // A title on two lines keeps the number under it above the rule.
                EXPECT_GE(plan.title.number.box.y, invoicePage::kTitleRuleY) << language << ", " << kindName(kind);
                for (const PlacedText &placed : labelledTexts(content, plan)) {
                    EXPECT_TRUE(textFits(placed.text, placed.place, measure))
                        << language << ", " << kindName(kind) << ", " << kVatCaseNames[int(vat)]
                        << ": \"" << placed.text << "\" at " << placed.place.font.pointSizeF() << " pt"
                        << (placed.place.font.bold() ? " bold" : "")
                        << (placed.place.smallestSize > 0
                                ? QStringLiteral(", no smaller than %1 pt,").arg(placed.place.smallestSize)
                                : QString())
                        << " is "
                        << measure.width(placed.text, placed.place.font) << " wide, its box "
                        << placed.place.box.width << " × " << placed.place.box.height;
                }
            }
        }
    }
}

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

// As a reader sees them: a German credit note states its "Gutgeschriebener Betrag" whole, on the
// line of the amount and clear of it; a Brazilian tax document for a received payment prints its
// whole title, on two lines, with the number under them and above the rule.
TEST_F(InvoicePdfFitTest, LongLabelsAndTitlesPrintWhole)
{
    const std::shared_ptr<Invoice> credit = studioCreditNote(QStringLiteral("de"));
    const QString creditFile = render(*credit, QStringLiteral("labels-de-credit-note.pdf"));
    EXPECT_TRUE(pdfText(creditFile, 1).contains(QStringLiteral("Gutgeschriebener Betrag")));
    const QList<PdfWord> creditWords = pdfWords(creditFile, 1);
    const PdfWord *label = findWord(creditWords, QStringLiteral("Betrag"));
    const PdfWord *amount = findWord(creditWords, QStringLiteral("€3114,34"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(label->box.top(), amount->box.top(), 1);
    EXPECT_LT(label->box.right(), amount->box.left());

    const std::shared_ptr<Invoice> receipt = studioInvoice(QStringLiteral("pt-BR"));
    receipt->setIsPaid(true);
    receipt->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
    const QString receiptFile = render(*receipt, QStringLiteral("labels-pt-BR-payment-tax-document.pdf"));
    const QList<PdfWord> words = pdfWords(receiptFile, 1);
    const PdfWord *first = findWord(words, QStringLiteral("DOCUMENTO"));
    const PdfWord *last = findWord(words, QStringLiteral("RECEBIDO"));
    const PdfWord *number = findWord(words, QStringLiteral("F2024017"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(number, nullptr);
    for (const char *word : {"DOCUMENTO", "FISCAL", "DE", "ADIANTAMENTO", "RECEBIDO"}) {
        const PdfWord *found = findWord(words, QString::fromUtf8(word));
        ASSERT_NE(found, nullptr) << word;
        EXPECT_LE(found->box.right(), 551.5) << word;
        EXPECT_LT(found->box.bottom(), number->box.top()) << word;
    }
    EXPECT_GT(last->box.top(), first->box.bottom()); // the second line
    // pdftotext measures from the top: the rule under the header is at 842 − 724.
    EXPECT_LT(number->box.bottom(), 842 - 724);
}
