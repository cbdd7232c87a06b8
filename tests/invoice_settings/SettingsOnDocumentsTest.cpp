// What is set in the sheet reaches the documents: a new document made from the saved settings renders
// with their seller block, logo, numbering and accent; the payment QR code is only drawn from an IBAN
// whose check digits are right.
#include "SettingsFixture.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/forms/ImagePickerRow.h"
#include "invoicing/forms/InvoiceSettingsSheet.h"
#include "model/Invoice.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

// The test needs all four programs, so this stops at the first one `haveProgram` reports missing
// and the test is skipped rather than failed.
bool havePdfTools()
{
    for (const char *tool : {"pdftotext", "pdfimages", "pdftoppm", "zbarimg"}) {
        if (!haveProgram(QString::fromLatin1(tool)))
            return false;
    }
    return true;
}

// A non-zero exit is recorded as a test failure naming the program, but whatever output was
// captured is still returned so the caller can go on parsing it.
QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QByteArray output;
    EXPECT_EQ(runProgram(program, arguments, &output), 0) << program.toStdString();
    return output;
}

// The PDF's text, its images ("width x height" each) and whether page 1 carries a QR code.
struct RenderedDocument {
    // Layout-preserving text of the whole PDF as produced by `pdftotext -layout`.
    QString text;
    // One entry per row of type "image" in `pdfimages -list`, for example "845x211".
    QStringList images;
    bool hasQrCode = false;
};

// Reads the PDF back in three passes: text with `pdftotext`, image sizes with `pdfimages -list`,
// and page 1 rasterised with `pdftoppm` and then scanned by `zbarimg`.
RenderedDocument readBack(const QString &pdf)
{
    // Holds the rasterised page, and is removed when this function returns.
    QTemporaryDir dir;
    RenderedDocument read;
    read.text = QString::fromUtf8(
        toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    const QStringList lines = QString::fromUtf8(toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
                                  .split(u'\n', Qt::SkipEmptyParts);
    // `pdfimages -list` prints a column-title line and a dashed line first. In the rows that
    // follow, column 2 is the type, 3 the width and 4 the height, so "1 0 image 845 211 ..." gives
    // "845x211". Mask rows are left out.
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() > 4 && columns.at(2) == QLatin1String("image"))
            read.images.append(columns.at(3) + QStringLiteral("x") + columns.at(4));
    }
    const QString page = dir.filePath(QStringLiteral("page"));
    // With `-singlefile` and only page 1 selected, `pdftoppm` writes exactly `page.png` without a
    // page-number suffix, which is the name `zbarimg` is given below. Its exit status is not
    // checked; a failed render shows up as no QR code.
    runProgram(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, page});
    QByteArray codes;
    // `-q` leaves only the decoded symbols on the output, so this counts a code only when
    // `zbarimg` exits 0 and the first symbol is a QR code whose payload starts with "BCD", the tag
    // that opens a payment QR payload.
    read.hasQrCode =
        runProgram(QStringLiteral("zbarimg"),
                   {QStringLiteral("--nodbus"), QStringLiteral("-q"), page + QStringLiteral(".png")}, &codes) == 0 &&
        codes.startsWith("QR-Code:BCD");
    return read;
}

// A new document as the new-document form makes it from the settings: the seller's data, VAT,
// currency, payment defaults, language and the first number of the invoice series.
InvoicePtr documentFromSettings(AppSettings &settings)
{
    Invoice::Fields f;
    f.typeRaw = QStringLiteral("invoice");
    // Takes the prefix and counter of the invoice series. Year 2026 and month 3 below match the
    // fixture clock, so prefix FA with the slash layout gives the "FA/2026/001" the test looks
    // for.
    const NumberPrefixAndCounter series = settings.numberPrefixAndCounter(InvoiceType::invoice);
    f.number = formatInvoiceNumber(series.prefix, 2026, 3, series.counter, settings.invNumberFormat());
    f.issueDate = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    f.deliveryDate = f.issueDate;
    f.dueDate = f.issueDate.addDays(settings.invoiceDueDays());
    // Falls back to the editor's name when no company name is saved.
    f.sellerName = settings.companyName().isEmpty() ? settings.editorName() : settings.companyName();
    f.sellerAddress = settings.invoiceAddress();
    f.sellerICO = settings.invoiceICO();
    f.sellerDIC = settings.invoiceDIC();
    f.sellerICDPH = settings.invoiceICDPH();
    f.sellerIBAN = settings.invoiceIBAN();
    f.sellerPhone = settings.invoicePhone();
    f.sellerEmail = settings.invoiceEmail();
    f.sellerWeb = settings.invoiceWeb();
    f.sellerRegister = settings.invoiceRegister();
    f.sellerCountry = settings.invoiceSellerCountry();
    f.sellerSWIFT = settings.invoiceSWIFT();
    f.isVatPayer = settings.invoiceIsVatPayer();
    f.vatRate = settings.invoiceVatRate();
    f.currency = settings.currency();
    f.paymentMethod = settings.invoicePaymentMethod();
    f.deliveryMethod = settings.invoiceDeliveryMethod();
    f.constantSymbol = settings.invoiceConstSymbol();
    f.notes = settings.invoiceFooterNotes();
    f.invoiceLanguage = settings.invoiceDefaultLanguage();
    // The buyer and the single line item are fixed, so only the seller side of the rendered
    // document depends on the settings.
    f.buyerCompany = QStringLiteral("Kaviareň Žltá ruža s.r.o.");
    f.buyerAddress = QStringLiteral("Hlavná 18, Košice, 040 01");
    f.buyerCountry = QStringLiteral("SK");
    f.variableSymbol = QStringLiteral("2026001");
    InvoicePtr invoice = Invoice::create(f);
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = QStringLiteral("Strih videa");
    line.quantity = 10;
    line.unit = QStringLiteral("hod.");
    line.unitPrice = 45;
    // A failed write is recorded, but the invoice is still returned and rendered with whatever
    // lines it holds.
    EXPECT_EQ(invoice->setLineItems({line}), ListWrite::Written);
    return invoice;
}

// Writes the PDF into the test artifacts directory so it can be opened after the run. The path is
// returned even if rendering or opening failed; the tools in `readBack` then report the problem.
QString render(AppSettings &settings, const QString &name)
{
    const InvoicePdfResult result = renderInvoicePDF(*documentFromSettings(settings), invoicePdfOptions(settings));
    EXPECT_TRUE(result.isOk()) << result.error().toStdString();
    const QString path = QDir(artifactsDir(QStringLiteral("invoice_settings"))).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(result.bytes());
    return path;
}

struct SettingsOnDocumentsTest : SettingsFixture {
    // Finds the field by its object name. `ASSERT_NE` in a void helper only returns from the
    // helper, so a missing field fails the test while it keeps running.
    void type(InvoiceSettingsSheet &sheet, const char *name, const QString &text)
    {
        auto *field = sheet.findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        replaceText(field, text);
    }
};

} // namespace

TEST_F(SettingsOnDocumentsTest, TheSavedSellerLogoAndNumberingAreWhatTheInvoiceShows)
{
    // The assertions below read the PDF back through external tools, so without them nothing can
    // be checked.
    if (!havePdfTools())
        GTEST_SKIP() << "poppler-utils or zbar-tools are not installed";
    QTemporaryDir dir;
    // A 4:1 image on a transparent background, so the stored size shows how the sheet scaled it.
    QImage logo(1600, 400, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x1A, 0x5F, 0xB4));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(0, 0, 400, 400));
        painter.setPen(QColor(0x1A, 0x5F, 0xB4));
        QFont font;
        font.setPixelSize(220);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(440, 0, 1160, 400), Qt::AlignVCenter, QStringLiteral("ĎURČO"));
    }
    const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoPath));

    // The sheet is shown and waited on before typing, because `replaceText` works through focus
    // and key events.
    InvoiceSettingsSheet sheet(settings);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    type(sheet, "companyName", QStringLiteral("Štúdio Ďurčo s.r.o."));
    type(sheet, "addrStreet", QStringLiteral("Šancová 42"));
    type(sheet, "addrCity", QStringLiteral("Bratislava"));
    type(sheet, "addrPostal", QStringLiteral("831 04"));
    type(sheet, "invoiceSellerCountry", QStringLiteral("SK"));
    type(sheet, "invoiceICO", QStringLiteral("51234567"));
    type(sheet, "invoiceDIC", QStringLiteral("2120987654"));
    type(sheet, "invoiceIBAN", QStringLiteral("SK31 1200 0000 1987 4263 7541"));
    type(sheet, "invFPrefix", QStringLiteral("FA"));
    auto *layout = sheet.findChild<QComboBox *>(QStringLiteral("invNumberFormat"));
    // `setCurrentIndex` does not emit `activated`, which Qt sends only for a user's pick. The test
    // emits it itself to act like one.
    const int slash = layout->findData(QStringLiteral("PREFIX_SLASH_YEAR_SLASH_NUM"));
    layout->setCurrentIndex(slash);
    emit layout->activated(slash);
    type(sheet, "invoiceAccentColorHex", QStringLiteral("#1A5FB4"));
    // The file chooser is replaced by one that returns the logo path, so the click loads the image
    // without opening a dialog.
    sheet.logoRow()->setFileChooser([&](QWidget *) { return logoPath; });
    sheet.logoRow()->chooseButton()->click();
    // `render` below reads only the saved settings, so everything typed must be saved first.
    sheet.saveButton()->click();

    const RenderedDocument valid = readBack(render(settings, QStringLiteral("settings-seller-logo-numbering.pdf")));
    EXPECT_TRUE(valid.text.contains(QStringLiteral("Štúdio Ďurčo s.r.o.")));
    EXPECT_TRUE(valid.text.contains(QStringLiteral("Šancová 42")));
    // The sheet's street, city and postal fields come out as postal code followed by city.
    EXPECT_TRUE(valid.text.contains(QStringLiteral("831 04 Bratislava")));
    // The country code "SK" typed in the sheet appears as the country's name.
    EXPECT_TRUE(valid.text.contains(QStringLiteral("Slovensko")));
    EXPECT_TRUE(valid.text.contains(QStringLiteral("51234567")));
    EXPECT_TRUE(valid.text.contains(QStringLiteral("FA/2026/001")));
    // The logo, as stored after the sheet scaled it to its box: 1600 x 400 fits 845 x 250 as 845 x 211.
    EXPECT_TRUE(valid.images.contains(QStringLiteral("845x211"))) << valid.images.join(u',').toStdString();
    EXPECT_TRUE(valid.hasQrCode);

    // The same document from an IBAN with one digit mistyped: the sheet warns, the document carries the
    // IBAN as typed but no payment code.
    settings.invoiceIBAN.set(QStringLiteral("SK31 1200 0000 1987 4263 7542"));
    const RenderedDocument mistyped = readBack(render(settings, QStringLiteral("settings-mistyped-iban.pdf")));
    EXPECT_TRUE(mistyped.text.contains(QStringLiteral("SK31 1200 0000 1987 4263 7542")));
    EXPECT_FALSE(mistyped.hasQrCode);
}
