// The invoice settings sheet driven as a user drives it: fields typed into, pickers chosen, images
// picked, then "Zrušiť" or "Uložiť", and the stored settings read back.
#include "SettingsFixture.h"

#include "ui/FormSectionCard.h"
#include "invoicing/forms/ImagePickerRow.h"
#include "invoicing/forms/InvoiceSettingsSheet.h"
#include "invoicing/forms/MethodPickerWidget.h"
#include "model/KeyText.h"
#include "ui/SegmentedControlWidget.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <QBuffer>
#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

namespace {

// Opens the invoice settings sheet over the fixture's settings. The helpers find widgets by object
// name; a widget that is missing fails the test.
struct SheetTest : SettingsFixture {
    std::unique_ptr<InvoiceSettingsSheet> sheet;

    InvoiceSettingsSheet &open()
    {
        // Assigning a new sheet destroys the previous one, so each call starts from a freshly
        // built sheet.
        sheet = std::make_unique<InvoiceSettingsSheet>(settings);
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return *sheet;
    }
    template <typename T> T *find(const char *name)
    {
        T *widget = sheet->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void type(const char *name, const QString &text) { replaceText(find<QLineEdit>(name), text); }
    // Return ends editing in the field. The VAT-rate and due-day tests press it before reading the
    // stored value back.
    void commit(QWidget *field) { QTest::keyClick(field, Qt::Key_Return); }
    void choose(const char *comboName, const QString &data)
    {
        auto *box = find<QComboBox>(comboName);
        const int index = box->findData(data);
        ASSERT_GE(index, 0) << comboName;
        box->setCurrentIndex(index);
        // `setCurrentIndex` by itself does not emit `activated`, which Qt sends only for a user's
        // choice. The signal is emitted by hand so the sheet reacts as it would to a pick.
        emit box->activated(index);
    }
    // Visibility is taken relative to the sheet, so it reflects whether the sheet shows the row,
    // not whether the window is on screen.
    bool rowShown(QWidget *widget) { return widget->isVisibleTo(sheet.get()); }
    // Answers the sheet's question whether to drop the changes.
    void answer(const QString &buttonText)
    {
        QMessageBox *question = sheet->question();
        ASSERT_TRUE(question) << "the sheet did not ask";
        EXPECT_EQ(question->text(), u("Zahodiť neuložené zmeny?"));
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                // Lets the sheet handle the answer, closing itself or staying open, before the
                // test looks again.
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString();
    }
};

// A transparent ARGB picture with a rounded rectangle filling it and corner radius a quarter of
// the height. No pen is used, so no outline is drawn.
QString writeImage(const QTemporaryDir &dir, const char *name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), size.height() / 4, size.height() / 4);
    painter.end();
    const QString path = dir.filePath(QLatin1String(name));
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST_F(SheetTest, ShowsTheTenSectionsInOrder)
{
    open();
    const char *titles[] = {"Moje fakturačné údaje",
                            "Kontaktné údaje dodávateľa",
                            "Logo a pečiatka",
                            "Mena",
                            "DPH",
                            "Číslovanie",
                            "Platobné podmienky",
                            "Jazyk faktúr",
                            "Pätička (poznámky na faktúre)",
                            "e-Faktúra"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sheet->section(i)->title(), u(titles[i]));
    EXPECT_EQ(sheet->windowTitle(), u("Nastavenia faktúr"));
}

TEST_F(SheetTest, CancelPutsBackEveryValueTheSheetChanged)
{
    settings.companyName.set(u("Štúdio Ďurčo s.r.o."));
    settings.invoiceAddress.set(u("Šancová 42, Bratislava, 831 04"));
    settings.invoiceIBAN.set(u("SK31 1200 0000 1987 4263 7541"));
    settings.invoiceVatRate.set(23.0);
    settings.invoiceIsVatPayer.set(true);
    // Records every stored key and value before the sheet opens. This lets the test check both
    // that values come back and that no new key is left behind.
    const QStringList keysBefore = preferences.keys();
    QMap<QString, QVariant> before;
    for (const QString &key : keysBefore)
        before.insert(key, preferences.value(key));

    open();
    type("companyName", u("Iná firma"));
    // The city is the middle part of the stored address, so "Bratislava" in "Šancová 42,
    // Bratislava, 831 04" is replaced by "Košice".
    type("addrCity", u("Košice"));
    type("invoiceIBAN", u("SK00 1234"));
    type("invoiceICO", u("123"));
    type("editorName", u("Ján"));
    type("invoiceAccentColorHex", u("#336699"));
    type("invFPrefix", u("FA"));
    type("invoiceConstSymbol", u("0308"));
    find<QPlainTextEdit>("invoiceFooterNotes")->setPlainText(u("Ďakujem.\nSplatné do 14 dní."));
    find<QPlainTextEdit>("invoiceRegister")->setPlainText(u("OR MS BA III"));
    choose("currency", u("CZK"));
    choose("invNumberFormat", u("PREFIX_SLASH_YEAR_SLASH_NUM"));
    choose("invoiceDefaultLanguage", u("de"));
    choose("eInvoiceFormat", u("PEPPOL_UBL"));
    find<SegmentedControlWidget>("currencySymbolPosition")->segment(1)->click();
    find<QCheckBox>("showPaymentQR")->click();
    auto *rate = find<QLineEdit>("invoiceVatRate");
    // The rate is typed in the locale's own notation; in Slovak, for example, that is "19,5". This
    // shows the field reads locale text.
    type("invoiceVatRate", QLocale().toString(19.5));
    commit(rate);
    auto *days = find<QSpinBox>("invoiceDueDays");
    days->setFocus();
    // Selecting everything first makes "30" replace the default 14 instead of adding digits to it.
    days->selectAll();
    typeText(days, u("30"));
    commit(days);
    // The second payment segment is "Hotovosť". The fourth delivery segment enables the free-text
    // field, whose text "Kuriér" becomes the stored method.
    find<MethodPickerWidget>("invoicePaymentMethod")->segments()->segment(1)->click();
    find<MethodPickerWidget>("invoiceDeliveryMethod")->segments()->segment(3)->click();
    typeText(find<MethodPickerWidget>("invoiceDeliveryMethod")->customField(), u("Kuriér"));
    find<QCheckBox>("invoiceIsVatPayer")->click();

    // Every change is stored at once while the sheet is open.
    EXPECT_EQ(settings.companyName(), u("Iná firma"));
    EXPECT_EQ(settings.invoiceAddress(), u("Šancová 42, Košice, 831 04"));
    EXPECT_EQ(settings.invoiceVatRate(), 19.5);
    EXPECT_EQ(settings.invoiceDueDays(), 30);
    EXPECT_EQ(settings.currency(), u("CZK"));
    EXPECT_EQ(settings.currencySymbolPositionRaw(), u("AFTER"));
    EXPECT_EQ(settings.invoicePaymentMethod(), u("Hotovosť"));
    EXPECT_EQ(settings.invoiceDeliveryMethod(), u("Kuriér"));
    EXPECT_FALSE(settings.showPaymentQR());
    EXPECT_FALSE(settings.invoiceIsVatPayer());
    EXPECT_EQ(settings.invoiceFooterNotes(), u("Ďakujem.\nSplatné do 14 dní."));

    // The first press only asks the question; the values are restored only after "Zahodiť".
    sheet->cancelButton()->click();
    EXPECT_TRUE(sheet->isVisible()) << "typed work is not dropped without asking";
    answer(u("Zahodiť"));
    EXPECT_FALSE(sheet->isVisible());
    // Equal key counts show the sheet also removed the keys it created, not just reset the values
    // it touched.
    EXPECT_EQ(preferences.keys().size(), keysBefore.size());
    for (const QString &key : keysBefore)
        EXPECT_EQ(preferences.value(key), before.value(key)) << key.toStdString();
}

TEST_F(SheetTest, SaveKeepsTheChanges)
{
    open();
    type("companyName", u("Štúdio Ďurčo s.r.o."));
    type("addrStreet", u("Šancová 42"));
    type("addrPostal", u("831 04"));
    type("invoiceSellerCountry", u("SK"));
    choose("eInvoiceFormat", u("ZUGFERD"));
    find<QCheckBox>("invoiceIsVatPayer")->click();
    // Saving does not ask, and the sheet closes with every change kept.
    sheet->saveButton()->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(settings.companyName(), u("Štúdio Ďurčo s.r.o."));
    // The city was left empty: it keeps its empty place, so the postal code reads back as one.
    EXPECT_EQ(settings.invoiceAddress(), u("Šancová 42, , 831 04"));
    EXPECT_EQ(settings.invoiceSellerCountry(), u("SK"));
    EXPECT_EQ(settings.eInvoiceFormatRaw(), u("ZUGFERD"));
    EXPECT_TRUE(settings.invoiceIsVatPayer());
}

TEST_F(SheetTest, EscapeAndClosingTheWindowCountAsCancel)
{
    open();
    type("invoicePhone", u("+421 905 123 456"));
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    ASSERT_TRUE(sheet->question());
    // Keeping on editing is the default and what Escape chooses.
    EXPECT_EQ(sheet->question()->defaultButton()->text(), u("Pokračovať v úprave"));
    // Escape inside the question picks its default, so the sheet stays open. The typed phone
    // number is already stored, because changes are stored at once.
    QTest::keyClick(sheet->question(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(settings.invoicePhone(), u("+421 905 123 456"));
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    answer(u("Zahodiť"));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(settings.invoicePhone(), QString());

    open();
    type("invoiceWeb", u("durco.sk"));
    // Closing the window goes through the same question as "Zrušiť", and "Pokračovať v úprave"
    // keeps the sheet open.
    sheet->close();
    EXPECT_TRUE(sheet->isVisible());
    answer(u("Pokračovať v úprave"));
    EXPECT_TRUE(sheet->isVisible());
    sheet->close();
    answer(u("Zahodiť"));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(settings.invoiceWeb(), QString());
}

TEST_F(SheetTest, AnUnchangedSheetClosesWithoutAsking)
{
    settings.invoiceWeb.set(u("durco.sk"));
    // Whether the sheet asks depends on the values at cancel time, not on whether anything was
    // edited. Typing and then erasing, or changing a value and changing it back, count as
    // unchanged.
    const struct {
        const char *name;
        std::function<void(SheetTest &)> edit;
    } cases[] = {
        {"nothing touched", [](SheetTest &) {}},
        {"typed and erased", [](SheetTest &t) { t.type("invoicePhone", u("0905")), t.type("invoicePhone", QString()); }},
        {"changed and changed back", [](SheetTest &t) { t.type("invoiceWeb", u("x.sk")), t.type("invoiceWeb", u("durco.sk")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round opens a new sheet, because `open` replaces the previous one.
        open();
        c.edit(*this);
        sheet->cancelButton()->click();
        EXPECT_FALSE(sheet->question());
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST_F(SheetTest, TheNumberLayoutsShowThisMonthsNumbers)
{
    QObject owner;
    ASSERT_EQ(installTranslations(&owner, {u("sk")}, QStringLiteral(TOLM_TRANSLATIONS_DIR)), u("sk"));
    // On 3 December 2026, the layout with year and month reads F + 2026 + 12 + 001, giving
    // "F202612001".
    clock.set(QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    open();
    auto *layouts = find<QComboBox>("invNumberFormat");
    QStringList shown;
    for (int i = 0; i < layouts->count(); ++i)
        shown.append(layouts->itemText(i));
    EXPECT_EQ(shown, (QStringList{u("Predpona + číslo (F001)"), u("Predpona + rok + číslo (F2026001)"),
                                  u("Predpona + rok + mesiac + číslo (F202612001)"), u("Rok + číslo (2026001)"),
                                  u("Predpona/rok/číslo (F/2026/001)")}));
    choose("invNumberFormat", u("PREFIX_YEAR_MONTH_NUM"));
    // The part of the chosen item's text between "(" and ")" (for this layout "F202612001") must
    // appear in the example label.
    EXPECT_TRUE(find<QLabel>("numberingExample")->text().contains(layouts->currentText().section(u'(', 1).chopped(1)))
        << "the example and the chosen layout name the same number";
    // The invoice prefix shows in every layout that has one.
    type("invFPrefix", u("FA"));
    EXPECT_EQ(layouts->itemText(2), u("Predpona + rok + mesiac + číslo (FA202612001)"));
    sheet->cancelButton()->click();
    answer(u("Zahodiť"));
}

TEST_F(SheetTest, AddressFieldsAreFilledByPositionAndWrittenOnlyWhenEdited)
{
    // The stored parts are split on commas and trimmed, so the stray spaces around "Bratislava"
    // and "811 01" do not reach the fields.
    settings.invoiceAddress.set(u("Hlavná 1,Bratislava ,  811 01"));
    open();
    EXPECT_EQ(find<QLineEdit>("addrStreet")->text(), u("Hlavná 1"));
    EXPECT_EQ(find<QLineEdit>("addrCity")->text(), u("Bratislava"));
    EXPECT_EQ(find<QLineEdit>("addrPostal")->text(), u("811 01"));
    // Opening does not rewrite the stored text.
    EXPECT_EQ(settings.invoiceAddress(), u("Hlavná 1,Bratislava ,  811 01"));

    // A street with a comma in it survives being read back.
    settings.invoiceAddress.set(u("Hlavná 1, byt 5, Bratislava, 811 01"));
    EXPECT_EQ(find<QLineEdit>("addrStreet")->text(), u("Hlavná 1, byt 5"));
    type("addrCity", u("Trnava"));
    EXPECT_EQ(settings.invoiceAddress(), u("Hlavná 1, byt 5, Trnava, 811 01"));

    // Emptying all three fields stores an empty address, not ", , ".
    for (const char *field : {"addrStreet", "addrCity", "addrPostal"})
        type(field, QString());
    EXPECT_EQ(settings.invoiceAddress(), QString());
}

TEST_F(SheetTest, IcoAndIbanGetAWarningButAreKeptAsTyped)
{
    open();
    auto *icoWarning = find<QLabel>("icoWarning");
    auto *ibanWarning = find<QLabel>("ibanWarning");
    EXPECT_FALSE(rowShown(icoWarning));
    EXPECT_FALSE(rowShown(ibanWarning));

    type("invoiceICO", u("5312456"));
    EXPECT_TRUE(rowShown(icoWarning));
    EXPECT_EQ(settings.invoiceICO(), u("5312456"));
    // Typing an eighth digit after "5312456" makes the IČO "53124567", which removes the warning.
    typeText(find<QLineEdit>("invoiceICO"), u("7"));
    EXPECT_FALSE(rowShown(icoWarning));

    // This IBAN differs from the accepted one only in its last digit. It draws a warning but is
    // stored exactly as typed.
    type("invoiceIBAN", u("SK31 1200 0000 1987 4263 7542"));
    EXPECT_TRUE(rowShown(ibanWarning));
    EXPECT_EQ(settings.invoiceIBAN(), u("SK31 1200 0000 1987 4263 7542"));
    type("invoiceIBAN", u("SK31 1200 0000 1987 4263 7541"));
    EXPECT_FALSE(rowShown(ibanWarning));
}

TEST_F(SheetTest, NumberingShowsItsExampleAndWarnsOfClashingSeries)
{
    open();
    auto *example = find<QLabel>("numberingExample");
    auto *clash = find<QLabel>("numberingClash");
    EXPECT_TRUE(example->text().contains(u("F2026001")));
    EXPECT_FALSE(rowShown(clash));

    choose("invNumberFormat", u("PREFIX_SLASH_YEAR_SLASH_NUM"));
    EXPECT_TRUE(example->text().contains(u("F/2026/001")));
    type("invFPrefix", u("FA"));
    EXPECT_TRUE(example->text().contains(u("FA/2026/001")));
    type("invZFPrefix", u("Z"));
    EXPECT_TRUE(example->text().contains(u("FA/2026/001")));
    // An empty prefix is stored empty, while the example falls back to "F".
    type("invFPrefix", QString());
    EXPECT_TRUE(example->text().contains(u("F/2026/001")));
    EXPECT_EQ(settings.invFPrefix(), QString());

    type("invFPrefix", u("F"));
    // The invoice and credit-note ("Dobropis") prefixes are the same, so their numbers could
    // collide.
    type("invDBPrefix", u("F"));
    EXPECT_TRUE(rowShown(clash));
    EXPECT_TRUE(clash->text().contains(u("Dobropis")));
    type("invDBPrefix", u("DB"));
    EXPECT_FALSE(rowShown(clash));
    // The year-and-number layout shows no prefix, so the series clash again even though their
    // prefixes now differ.
    choose("invNumberFormat", u("YEAR_NUM"));
    EXPECT_TRUE(example->text().contains(u("2026001")));
    EXPECT_FALSE(example->text().contains(u("F2026001")));
    EXPECT_TRUE(rowShown(clash));
}

TEST_F(SheetTest, VatRateRowFollowsTheSwitchAndRefusesWhatIsNoNumber)
{
    settings.invoiceVatRate.set(23.0);
    open();
    auto *rate = find<QLineEdit>("invoiceVatRate");
    // The rate row is hidden until the VAT-payer box is ticked.
    EXPECT_FALSE(rowShown(rate));
    find<QCheckBox>("invoiceIsVatPayer")->click();
    EXPECT_TRUE(rowShown(rate));
    EXPECT_EQ(rate->text(), QLocale().toString(23));

    // Text that is not a number is refused when editing ends: the stored 23 stays, and the field
    // shows it again.
    type("invoiceVatRate", u("dvadsať"));
    commit(rate);
    EXPECT_EQ(settings.invoiceVatRate(), 23.0);
    EXPECT_EQ(rate->text(), QLocale().toString(23));

    // Unticking hides the row but leaves the stored rate as it was.
    find<QCheckBox>("invoiceIsVatPayer")->click();
    EXPECT_FALSE(rowShown(rate));
    EXPECT_EQ(settings.invoiceVatRate(), 23.0);
}

TEST_F(SheetTest, DueDaysBelowZeroAreRefused)
{
    open();
    auto *days = find<QSpinBox>("invoiceDueDays");
    EXPECT_EQ(days->value(), 14);
    days->setFocus();
    days->selectAll();
    // The spin box's minimum of 0 keeps "-5" from being stored; 0 itself is accepted.
    typeText(days, u("-5"));
    commit(days);
    EXPECT_GE(settings.invoiceDueDays(), 0);
    days->selectAll();
    typeText(days, u("0"));
    commit(days);
    EXPECT_EQ(settings.invoiceDueDays(), 0);
    EXPECT_EQ(days->minimum(), 0);
}

TEST_F(SheetTest, EInvoiceHintOnlyForAFormat)
{
    open();
    auto *hintLabel = find<QLabel>("eInvoiceHint");
    EXPECT_FALSE(rowShown(hintLabel));
    choose("eInvoiceFormat", u("FATTURA_PA"));
    EXPECT_TRUE(rowShown(hintLabel));
    EXPECT_EQ(hintLabel->text(), keyText("einvoice_hint_fattura_pa"));
    choose("eInvoiceFormat", u("NONE"));
    EXPECT_FALSE(rowShown(hintLabel));
    // An unknown stored format selects nothing and shows no hint.
    settings.eInvoiceFormatRaw.set(u("XRECHNUNG"));
    EXPECT_EQ(find<QComboBox>("eInvoiceFormat")->currentIndex(), -1);
    EXPECT_FALSE(rowShown(hintLabel));
}

TEST_F(SheetTest, CurrencyPickerAndItsRegions)
{
    open();
    auto *currency = find<QComboBox>("currency");
    EXPECT_EQ(currency->count(), 15);
    EXPECT_EQ(currency->itemText(0), u("EUR  €  –  Euro"));
    EXPECT_EQ(find<QLabel>("currencyRegion")->text(), u("SK · CZ · DE · FR · ES · IT"));
    choose("currency", u("CZK"));
    EXPECT_EQ(find<QLabel>("currencyRegion")->text(), u("Czech Republic"));
    // An unknown stored currency clears the selection and hides the region label.
    settings.currency.set(u("XYZ"));
    EXPECT_EQ(currency->currentIndex(), -1);
    EXPECT_FALSE(rowShown(find<QLabel>("currencyRegion")));
}

TEST_F(SheetTest, LogoAndStampArePickedShownAndRemoved)
{
    QTemporaryDir dir;
    const QString bigLogo = writeImage(dir, "logo.png", {2400, 800}, QColor(20, 90, 200));
    const QString notImage = dir.filePath(QStringLiteral("notes.png"));
    {
        QFile file(notImage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    // A logo kept under the former key shows and moves to the current key.
    QImage formerLogo(40, 20, QImage::Format_RGB32);
    formerLogo.fill(Qt::darkGreen);
    QByteArray formerBytes;
    {
        QBuffer buffer(&formerBytes);
        buffer.open(QIODevice::WriteOnly);
        formerLogo.save(&buffer, "PNG");
    }
    // A logo kept only under the former key is moved to the current key when the sheet opens, and
    // the former key is removed.
    preferences.setValue(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey), formerBytes);

    open();
    ImagePickerRow *logo = sheet->logoRow();
    ImagePickerRow *stamp = sheet->stampRow();
    EXPECT_TRUE(logo->showsPreview());
    EXPECT_FALSE(preferences.contains(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey)));
    EXPECT_FALSE(stamp->showsPreview());
    EXPECT_TRUE(stamp->chooseButton()->isVisibleTo(sheet.get()));

    // The chooser replaces the file dialog with a function returning a fixed path. A file that is
    // not a picture shows an error and stores nothing.
    stamp->setFileChooser([&](QWidget *) { return notImage; });
    stamp->chooseButton()->click();
    EXPECT_FALSE(stamp->errorText().isEmpty());
    EXPECT_FALSE(settings.invoiceStampData().has_value());

    stamp->setFileChooser([&](QWidget *) { return bigLogo; });
    stamp->chooseButton()->click();
    EXPECT_TRUE(stamp->errorText().isEmpty());
    EXPECT_TRUE(stamp->showsPreview());
    // The 2400 × 800 picture scaled into the stamp box: width limits at 542/2400, and 800 ×
    // 542/2400 = 180.7 gives 180.
    EXPECT_EQ(QImage::fromData(settings.invoiceStampData().value_or(QByteArray())).size(), QSize(542, 180));

    logo->removeButton()->click();
    EXPECT_FALSE(logo->showsPreview());
    EXPECT_FALSE(settings.companyLogoData().has_value());
    logo->setFileChooser([&](QWidget *) { return bigLogo; });
    logo->chooseButton()->click();
    // For the logo box, height limits: 800 → 250 gives 750 × 250.
    EXPECT_EQ(QImage::fromData(settings.companyLogoData().value_or(QByteArray())).size(), QSize(750, 250));
    // Cancelling the file dialog changes nothing.
    logo->setFileChooser([](QWidget *) { return QString(); });
    logo->removeButton()->click();
    logo->chooseButton()->click();
    EXPECT_FALSE(settings.companyLogoData().has_value());

    // "Zrušiť" (once the changes are given up) brings the former logo back and removes the stamp.
    sheet->cancelButton()->click();
    answer(u("Zahodiť"));
    // Discarding brings back the logo bytes from before opening, now under the current key, and
    // removes the stamp added meanwhile.
    EXPECT_EQ(settings.companyLogoData(), formerBytes);
    EXPECT_FALSE(settings.invoiceStampData().has_value());
}

TEST_F(SheetTest, ValuesChangedElsewhereShowAtOnce)
{
    open();
    settings.companyName.set(u("Z okna nastavení"));
    settings.showPaymentQR.set(false);
    settings.invoicePaymentMethod.set(u("Bank transfer"));
    EXPECT_EQ(find<QLineEdit>("companyName")->text(), u("Z okna nastavení"));
    EXPECT_FALSE(find<QCheckBox>("showPaymentQR")->isChecked());
    auto *payment = find<MethodPickerWidget>("invoicePaymentMethod");
    // "Bank transfer" matches no segment, so the picker switches to the fourth segment and puts
    // the text into its field.
    EXPECT_EQ(payment->segments()->currentIndex(), 3);
    EXPECT_EQ(payment->customField()->text(), u("Bank transfer"));
    EXPECT_TRUE(payment->customField()->isEnabled());
    // Not the sheet's changes: cancelling keeps them.
    sheet->cancelButton()->click();
    // The sheet keeps only the changes it made itself, so cancelling leaves values set from
    // outside.
    EXPECT_EQ(settings.companyName(), u("Z okna nastavení"));
}

TEST_F(SheetTest, MethodPickerSegmentsAndCustomField)
{
    settings.invoiceDeliveryMethod.set(u("Poštou"));
    open();
    auto *delivery = find<MethodPickerWidget>("invoiceDeliveryMethod");
    EXPECT_EQ(delivery->segments()->currentIndex(), 2);
    EXPECT_FALSE(delivery->customField()->isEnabled());
    // Choosing the custom segment stores an empty method and enables the field for typing one.
    delivery->segments()->segment(3)->click();
    EXPECT_EQ(settings.invoiceDeliveryMethod(), QString());
    EXPECT_TRUE(delivery->customField()->isEnabled());
    EXPECT_EQ(delivery->customField()->placeholderText(), u("Vlastný spôsob dodania…"));
    // Typed text equal to a segment's method switches to that segment and disables the field
    // again.
    typeText(delivery->customField(), u("Osobne"));
    EXPECT_EQ(settings.invoiceDeliveryMethod(), u("Osobne"));
    EXPECT_EQ(delivery->segments()->currentIndex(), 1);
    EXPECT_FALSE(delivery->customField()->isEnabled());
}

TEST_F(SheetTest, PictureOfTheFilledSheet)
{
    settings.companyName.set(u("Štúdio Ďurčo s.r.o."));
    settings.invoiceAddress.set(u("Šancová 42, Bratislava, 831 04"));
    settings.invoiceICO.set(u("5123456"));
    settings.invoiceDIC.set(u("2120987654"));
    settings.invoiceICDPH.set(u("SK2120987654"));
    settings.invoiceIBAN.set(u("SK31 1200 0000 1987 4263 7541"));
    settings.invoiceSWIFT.set(u("TATRSKBX"));
    settings.invoiceRegister.set(u("Mestský súd Bratislava III, oddiel Sro, vložka č. 145678/B"));
    settings.editorName.set(u("Ján Ďurčo"));
    settings.invoicePhone.set(u("+421 905 123 456"));
    settings.invoiceEmail.set(u("studio@durco.sk"));
    settings.invoiceWeb.set(u("durco.sk"));
    settings.invoiceIsVatPayer.set(true);
    settings.invoiceVatRate.set(23.0);
    settings.invoiceDeliveryMethod.set(u("Kuriér DPD"));
    settings.eInvoiceFormatRaw.set(u("ZUGFERD"));
    settings.invoiceFooterNotes.set(u("Ďakujem za spoluprácu.\nFaktúra slúži aj ako dodací list."));
    QImage logo(600, 200, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x1A, 0x5F, 0xB4));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRect(0, 0, 600, 200), 40, 40);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    settings.setCompanyLogoData(bytes);

    // The credit-note prefix is the same as the default invoice prefix, so the picture includes
    // the clash warning.
    settings.invDBPrefix.set(u("F"));
    const QString folder = artifactsDir(QStringLiteral("invoice_settings"));
    // One pair of pictures per language, each taken from a sheet opened after its translations are
    // installed.
    for (const char *language : {"sk", "en"}) {
        QObject owner;
        ASSERT_EQ(installTranslations(&owner, {QLatin1String(language)}, QStringLiteral(TOLM_TRANSLATIONS_DIR)),
                  QLatin1String(language));
        open();
        const QString name = folder + QStringLiteral("/invoice-settings-") + QLatin1String(language);
        EXPECT_TRUE(sheet->grab().save(name + QStringLiteral("-sheet.png")));
        // Nothing is wider than the sheet: the form never scrolls sideways.
        auto *scroll = find<QScrollArea>("form");
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << language;
        // The whole form, every section, as it scrolls.
        auto *content = find<QWidget>("formContent");
        // The content is resized to its full preferred height so the picture covers every section,
        // not just what the scroll area shows.
        content->resize(content->width(), content->sizeHint().height());
        EXPECT_TRUE(content->grab().save(name + QStringLiteral("-form.png")));
        // The sheet is destroyed while this round's translations are still installed, and the next
        // language opens a new one.
        sheet.reset();
    }
}
