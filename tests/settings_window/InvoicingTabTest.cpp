// The invoicing tab: names, logo, rate and currency, symbol position, QR code, accent colour and the
// electronic-invoice format, each stored the moment it changes.
#include "SettingsWindowFixture.h"

#include "ui/NumberFieldWidget.h"
#include "settings/InvoicingTabView.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/SwitchWidget.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tolm;
using namespace tolm::test;

namespace {

// The image chooser returns chosenFile instead of opening a dialog. The files live in a temporary
// directory that is removed with the fixture.
struct InvoicingTab : SettingsWindowFixture {
    QTemporaryDir dir;
    QString chosenFile;

    InvoicingTab()
    {
        services.chooseImageFile = [this](QWidget *) { return chosenFile; };
    }
    // Null whenever another tab is current.
    InvoicingTabView *tab() const { return qobject_cast<InvoicingTabView *>(window->currentTab()); }
    InvoicingTabView &openTab()
    {
        open();
        showTab(SettingsTab::invoicing);
        return *tab();
    }
    // Writes the bytes into the temporary directory and returns the full path. A failed open is
    // recorded as a failure, but the path is still returned.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Fills the image with one colour and paints a white rectangle over its middle half, then
    // encodes it as PNG. For example, 4000 by 1000 gives a 2000 by 500 rectangle at 1000, 250.
    static QByteArray logoPng(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(0x20, 0x60, 0xC0));
        QPainter(&image).fillRect(QRect(width / 4, height / 4, width / 2, height / 2), Qt::white);
        return pngBytes(image);
    }
    // setCurrentIndex alone does not emit activated, so it is emitted here to run the handler tied
    // to a user's pick.
    void choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

// Each change is checked right after it is made, with no save call or wait, so every store must be
// immediate. Index 2 is CZK; segment 1 stores AFTER and segment 0 BEFORE.
TEST_F(InvoicingTab, NamesRateCurrencyPositionAndQrAreStoredAsTheUserChangesThem)
{
    openTab();
    replaceText(tab()->companyName(), u("Štúdio Breza s.r.o."));
    EXPECT_EQ(settings.companyName(), u("Štúdio Breza s.r.o."));
    replaceText(tab()->editorName(), u("Ján Kováč"));
    EXPECT_EQ(preferences.value(QStringLiteral("editorName")).toString(), u("Ján Kováč"));
    replaceText(tab()->hourlyRate(), QStringLiteral("45"));
    EXPECT_EQ(preferences.value(QStringLiteral("defaultHourlyRate")).toDouble(), 45.0);

    choose(tab()->currencyPicker(), 2);
    EXPECT_EQ(settings.currency(), QStringLiteral("CZK"));
    click(tab()->symbolPosition()->segment(1));
    EXPECT_EQ(preferences.value(QStringLiteral("currencySymbolPosition")).toString(), QStringLiteral("AFTER"));
    click(tab()->symbolPosition()->segment(0));
    EXPECT_EQ(preferences.value(QStringLiteral("currencySymbolPosition")).toString(), QStringLiteral("BEFORE"));
    click(tab()->qrSwitch());
    EXPECT_FALSE(preferences.boolValue(QStringLiteral("inv.showQR"), true));
}

// A stored currency missing from the four offered leaves the picker with no current item (index
// -1) and is not overwritten on opening.
TEST_F(InvoicingTab, ACurrencyThePickerDoesNotOfferLeavesItEmptyAndStored)
{
    settings.currency.set(QStringLiteral("CHF"));
    openTab();
    EXPECT_EQ(tab()->currencyPicker()->currentIndex(), -1);
    EXPECT_EQ(settings.currency(), QStringLiteral("CHF"));
    QStringList offered;
    for (int i = 0; i < tab()->currencyPicker()->count(); ++i)
        offered << tab()->currencyPicker()->itemText(i);
    EXPECT_EQ(offered, QStringList({u("€ EUR"), u("$ USD"), u("Kč CZK"), u("£ GBP")}));
}

// The field stores the typed text exactly, blanks included. The well trims it and accepts one
// leading # with six hex digits in either case, while a double # or non-hex letters show the
// fallback. The fallback's float fractions equal its 8-bit values after rounding (0.07 × 255
// rounds to 0x12), so only rgb() is compared.
TEST_F(InvoicingTab, TheHexFieldStoresWhatIsTypedAndTheWellShowsItsColourOrTheFallback)
{
    openTab();
    EXPECT_EQ(tab()->colourWell()->property("shownColor").value<QColor>(), QColor(0x12, 0x14, 0x21));
    struct Case {
        const char *typed;
        QColor shown;
    };
    for (const Case &c :
         {Case{"  #1a2B3c  ", QColor(0x1A, 0x2B, 0x3C)}, Case{"##ABCDEF", QColor::fromRgbF(0.07f, 0.08f, 0.13f)},
          Case{"GGGGGG", QColor::fromRgbF(0.07f, 0.08f, 0.13f)}}) {
        replaceText(tab()->accentHex(), QString::fromLatin1(c.typed));
        EXPECT_EQ(settings.invoiceAccentColorHex(), QString::fromLatin1(c.typed));
        EXPECT_EQ(tab()->colourWell()->property("shownColor").value<QColor>().rgb(), c.shown.rgb()) << c.typed;
    }
    // A colour picked in the well replaces the text with upper-case "#RRGGBB".
    tab()->setColourPicker([](const QColor &, QWidget *) { return QColor(0xAB, 0x0C, 0x7F); });
    click(tab()->colourWell());
    EXPECT_EQ(settings.invoiceAccentColorHex(), QStringLiteral("#AB0C7F"));
    // Focus is cleared and the tab shown again so the field is refilled from the stored value,
    // which must read in upper case.
    tab()->accentHex()->clearFocus();
    showTab(SettingsTab::invoicing);
    EXPECT_EQ(tab()->accentHex()->text(), QStringLiteral("#AB0C7F"));
}

// A stored format the picker does not know opens on item 0 with the hint hidden. Item 3 stores
// PEPPOL_UBL and shows the hint; item 0 stores NONE and hides it.
TEST_F(InvoicingTab, TheEInvoiceHintShowsForEveryFormatButNone)
{
    settings.eInvoiceFormatRaw.set(QStringLiteral("SOMETHING_ELSE"));
    openTab();
    EXPECT_EQ(tab()->eInvoicePicker()->currentIndex(), 0);
    EXPECT_TRUE(tab()->eInvoiceHint()->isHidden());
    choose(tab()->eInvoicePicker(), 3);
    EXPECT_EQ(settings.eInvoiceFormatRaw(), QStringLiteral("PEPPOL_UBL"));
    EXPECT_FALSE(tab()->eInvoiceHint()->isHidden());
    choose(tab()->eInvoicePicker(), 0);
    EXPECT_EQ(settings.eInvoiceFormatRaw(), QStringLiteral("NONE"));
    EXPECT_TRUE(tab()->eInvoiceHint()->isHidden());
}

// A 4000 by 1000 logo is stored as a PNG no larger than 845 by 250. Once a logo is stored, the
// thumbnail shows and the button text changes.
TEST_F(InvoicingTab, ALogoIsScaledAndStoredAsPngAndARefusedFileKeepsTheStoredOne)
{
    openTab();
    EXPECT_EQ(tab()->chooseLogoButton()->text(), u("Vybrať…"));
    EXPECT_TRUE(tab()->logoThumbnail()->isHidden());

    chosenFile = writeFile(QStringLiteral("logo.png"), logoPng(4000, 1000));
    click(tab()->chooseLogoButton());
    const std::optional<QByteArray> stored = settings.companyLogoData();
    ASSERT_TRUE(stored);
    const QImage image = QImage::fromData(*stored, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 845);
    EXPECT_LE(image.height(), 250);
    EXPECT_FALSE(tab()->logoThumbnail()->isHidden());
    EXPECT_EQ(tab()->chooseLogoButton()->text(), u("Zmeniť"));
    savePicture(QStringLiteral("invoicing"));

    // A file that cannot be decoded leaves the stored bytes unchanged and shows the logo error.
    // Removing the logo then clears the data, the thumbnail and the error.
    chosenFile = writeFile(QStringLiteral("notes.png"), "not a picture at all");
    click(tab()->chooseLogoButton());
    EXPECT_EQ(settings.companyLogoData(), stored);
    EXPECT_FALSE(tab()->logoError()->isHidden());

    click(tab()->removeLogoButton());
    EXPECT_FALSE(settings.companyLogoData());
    EXPECT_TRUE(tab()->logoThumbnail()->isHidden());
    EXPECT_TRUE(tab()->logoError()->isHidden());
}

// Undecodable stored bytes hide the thumbnail and the remove button. The choose button still reads
// as a change because data is stored.
TEST_F(InvoicingTab, StoredLogoBytesThatAreNoImageShowNoThumbnailButOfferAChange)
{
    settings.setCompanyLogoData(QByteArray("garbage"));
    openTab();
    EXPECT_TRUE(tab()->logoThumbnail()->isHidden());
    EXPECT_TRUE(tab()->removeLogoButton()->isHidden());
    EXPECT_EQ(tab()->chooseLogoButton()->text(), u("Zmeniť"));
}

} // namespace
