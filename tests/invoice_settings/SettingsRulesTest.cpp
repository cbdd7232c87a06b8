// The rules behind the invoice settings sheet: picked accent colours, numbering example and clashes,
// the seller's identifiers and the changes a cancel puts back.
#include "SettingsFixture.h"

#include "ui/AccentColor.h"
#include "invoicing/forms/InvoiceSettingsChanges.h"
#include "invoicing/forms/NumberingPreview.h"
#include "invoicing/forms/SellerIdChecks.h"

using namespace tolm;
using namespace tolm::test;

TEST(AccentColor, PickedColoursAreStoredInUpperCaseWithoutOpacity)
{
    const struct {
        QColor color;
        const char *hex;
    } cases[] = {
        {QColor(26, 43, 60), "#1A2B3C"},
        {QColor(26, 43, 60, 100), "#1A2B3C"},
        {QColor::fromRgbF(0.5f, 0.0f, 1.0f), "#8000FF"},
        {QColor::fromHsv(0, 0, 255), "#FFFFFF"},
        {QColor::fromCmykF(0, 0, 0, 1), "#000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexFromColor(c.color), u(c.hex)) << c.hex;
}

// Two stems clash when one is the other followed by digits, since the sequence can supply those
// digits. For example, "F" with sequence 2001 and "F2" with 001 both read F2001. A letter after
// the shared part ("FA") or a different start ("ZF") can never be reached. An empty stem clashes
// only with an all-digit stem.
TEST(NumberingPreview, StemsClashWhenOneSeriesCanReachTheOthersNumbers)
{
    const struct {
        const char *first;
        const char *second;
        bool clash;
    } cases[] = {
        {"F2026", "F2026", true},
        {"2026", "2026", true},
        {"F", "ZF", false},
        {"F2026", "ZF2026", false},
        // F + 2001 and F2 + 001 are both F2001.
        {"F", "F2", true},
        {"F2", "F", true},
        {"F", "F25", true},
        // The sequence of F is never written with a leading zero past three digits.
        {"F", "F0", false},
        {"F", "FA", false},
        {"F/2026/", "F/2026/", true},
        {"F/2026/", "ZF/2026/", false},
        {"", "F", false},
        {"", "12", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberStemsClash(u(c.first), u(c.second)), c.clash) << c.first << " / " << c.second;
}

using NumberingSettingsTest = SettingsFixture;

// Year 2026 and month 03 come from the fixture clock. Only the invoice prefix feeds the example;
// an empty prefix is shown as "F" while the stored setting stays empty.
TEST_F(NumberingSettingsTest, ExampleFollowsTheLayoutAndTheInvoicePrefixOnly)
{
    EXPECT_EQ(numberingExample(settings), u("F2026001"));
    settings.invZFPrefix.set(u("Z-"));
    EXPECT_EQ(numberingExample(settings), u("F2026001"));
    settings.invFPrefix.set(u("FA"));
    EXPECT_EQ(numberingExample(settings), u("FA2026001"));
    settings.invFPrefix.set(QString());
    EXPECT_EQ(numberingExample(settings), u("F2026001"));
    EXPECT_EQ(settings.invFPrefix(), QString());

    // An unknown layout name falls back to the example of PREFIX_YEAR_NUM.
    const struct {
        const char *raw;
        const char *example;
    } layouts[] = {
        {"PREFIX_NUM", "F001"},
        {"PREFIX_YEAR_NUM", "F2026001"},
        {"PREFIX_YEAR_MONTH_NUM", "F202603001"},
        {"YEAR_NUM", "2026001"},
        {"PREFIX_SLASH_YEAR_SLASH_NUM", "F/2026/001"},
        {"SOMETHING_ELSE", "F2026001"},
    };
    for (const auto &layout : layouts) {
        settings.invNumberFormatRaw.set(u(layout.raw));
        EXPECT_EQ(numberingExample(settings), u(layout.example)) << layout.raw;
    }
    EXPECT_TRUE(numberingExampleLine(settings).contains(u("F2026001")));
}

// With the default prefixes no series clash. Giving credit notes the invoice prefix "F" makes them
// one group, listed with the invoice first.
TEST_F(NumberingSettingsTest, SeriesThatCanGiveTheSameNumbersAreWarnedAbout)
{
    EXPECT_TRUE(numberSeriesClashes(settings).isEmpty());
    EXPECT_EQ(numberSeriesClashWarning(settings), QString());

    settings.invDBPrefix.set(u("F"));
    EXPECT_EQ(numberSeriesClashes(settings),
              (QList<QList<InvoiceType>>{{InvoiceType::invoice, InvoiceType::creditNote}}));
    EXPECT_TRUE(numberSeriesClashWarning(settings).contains(displayName(InvoiceType::creditNote)));

    // Two separate pairs.
    settings.invCPPrefix.set(u("ZF"));
    // Setting the CP prefix to "ZF" adds a second group, proforma with quote. The warning has one
    // line per group, hence one line break for two groups.
    EXPECT_EQ(numberSeriesClashes(settings), (QList<QList<InvoiceType>>{{InvoiceType::invoice, InvoiceType::creditNote},
                                                                        {InvoiceType::proforma, InvoiceType::quote}}));
    EXPECT_EQ(numberSeriesClashWarning(settings).count(u'\n'), 1);

    // Without a prefix in the layout every series gives the same numbers.
    settings.invCPPrefix.set(u("CP"));
    settings.invDBPrefix.set(u("DB"));
    // YEAR_NUM leaves the prefix out of the number, so all four types fall into a single group
    // even with distinct prefixes.
    settings.invNumberFormatRaw.set(u("YEAR_NUM"));
    const QList<InvoiceType> everyType{InvoiceType::invoice, InvoiceType::proforma, InvoiceType::quote,
                                       InvoiceType::creditNote};
    EXPECT_EQ(numberSeriesClashes(settings), QList<QList<InvoiceType>>{everyType});
    EXPECT_FALSE(numberSeriesClashWarning(settings).isEmpty());

    // "F" and "F2" only clash where the layout puts the sequence right after the prefix.
    settings.invNumberFormatRaw.set(u("PREFIX_NUM"));
    settings.invZFPrefix.set(u("F2"));
    EXPECT_EQ(numberSeriesClashes(settings),
              (QList<QList<InvoiceType>>{{InvoiceType::invoice, InvoiceType::proforma}}));
    settings.invNumberFormatRaw.set(u("PREFIX_SLASH_YEAR_SLASH_NUM"));
    EXPECT_TRUE(numberSeriesClashes(settings).isEmpty());
}

// An IČO warns unless it has exactly 8 digits; spaces inside and around it are ignored, and empty
// is allowed. An IBAN warns only when it is non-blank and its check digits fail, here from one
// changed last digit.
TEST(SellerIds, WarningsForIcoAndIban)
{
    const struct {
        const char *ico;
        bool warned;
    } icos[] = {
        {"", false},       {"53124567", false}, {"53 124 567", false}, {" 53124567 ", false},
        {"5312456", true}, {"531245678", true}, {"5312456A", true},    {"HRB 123456", true},
    };
    for (const auto &c : icos)
        EXPECT_EQ(!icoWarning(u(c.ico)).isEmpty(), c.warned) << c.ico;

    EXPECT_EQ(ibanWarning(QString()), QString());
    EXPECT_EQ(ibanWarning(u("  ")), QString());
    EXPECT_EQ(ibanWarning(u("SK31 1200 0000 1987 4263 7541")), QString());
    EXPECT_FALSE(ibanWarning(u("SK31 1200 0000 1987 4263 7542")).isEmpty());
}

using SettingsChangesTest = SettingsFixture;

TEST_F(SettingsChangesTest, RevertPutsBackEveryChangedValueAndOnlyThose)
{
    settings.companyName.set(u("Pôvodná firma"));
    settings.invoiceDueDays.set(30);
    // Snapshot of the keys before any change, used below to check that keys added by the changes
    // are removed again.
    const QStringList keysBefore = preferences.keys();

    InvoiceSettingsChanges changes(settings);
    changes.set(settings.companyName, u("Nová"));
    // Setting a value twice still reverts to the first one, "Pôvodná firma", not to "Nová".
    changes.set(settings.companyName, u("Novšia"));
    changes.set(settings.invoiceDueDays, qint64(7));
    changes.set(settings.showPaymentQR, false);
    changes.setSellerAddress({u("Hlavná 1"), QString(), u("811 01")});
    changes.setCurrencySymbolPosition(CurrencySymbolPosition::after);
    // The address parts are joined with ", " and an empty middle part is kept, giving the double
    // separator.
    EXPECT_EQ(settings.invoiceAddress(), u("Hlavná 1, , 811 01"));
    EXPECT_TRUE(changes.hasChanges());
    // Changed elsewhere meanwhile: not the sheet's to put back.
    settings.editorName.set(u("Z okna nastavení"));

    changes.revert();
    EXPECT_FALSE(changes.hasChanges());
    EXPECT_EQ(settings.companyName(), u("Pôvodná firma"));
    EXPECT_EQ(settings.invoiceDueDays(), 30);
    EXPECT_TRUE(settings.showPaymentQR());
    EXPECT_EQ(settings.invoiceAddress(), QString());
    EXPECT_EQ(settings.currencySymbolPosition(), CurrencySymbolPosition::before);
    EXPECT_EQ(settings.editorName(), u("Z okna nastavení"));
    // Keys that held nothing hold nothing again.
    QStringList keysAfter = preferences.keys();
    // `editorName`'s key was written outside the tracked changes, so it is the only new key that
    // may remain.
    keysAfter.removeAll(settings.editorName.key());
    keysAfter.sort();
    QStringList expected = keysBefore;
    expected.sort();
    EXPECT_EQ(keysAfter, expected);

    changes.set(settings.companyName, u("Uložená"));
    // `keep` commits what was set, so a later `revert` has nothing to put back.
    changes.keep();
    changes.revert();
    EXPECT_EQ(settings.companyName(), u("Uložená"));
}

TEST_F(SettingsChangesTest, RevertBringsImagesBackUnderTheirKeys)
{
    const QByteArray formerLogo("former logo bytes");
    // The logo sits under the former key before the sheet touches it.
    preferences.setValue(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey), formerLogo);
    const QByteArray stamp("stamp bytes");
    settings.setInvoiceStampData(stamp);

    InvoiceSettingsChanges changes(settings);
    int imageSignals = 0;
    QObject::connect(&settings, &AppSettings::imagesChanged, [&imageSignals] { ++imageSignals; });
    changes.setCompanyLogo(QByteArray("new logo"));
    changes.setInvoiceStamp(std::nullopt);
    // Setting a new logo removes the former key, and setting the stamp to `nullopt` clears it.
    EXPECT_FALSE(preferences.contains(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey)));
    EXPECT_FALSE(settings.invoiceStampData().has_value());
    // The counter is reset so only signals sent by `revert` are counted; one signal covers both
    // images.
    imageSignals = 0;

    changes.revert();
    EXPECT_EQ(imageSignals, 1);
    EXPECT_EQ(settings.invoiceStampData(), stamp);
    // Reverting removes the new logo key and puts the bytes back under the former key, which
    // `companyLogoData` reads from.
    EXPECT_FALSE(preferences.contains(QString::fromLatin1(AppSettings::kCompanyLogoKey)));
    EXPECT_TRUE(preferences.contains(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey)));
    EXPECT_EQ(settings.companyLogoData(), formerLogo);
}
