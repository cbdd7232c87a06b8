/*
 * Tests for AppSettings, a settings object over a preferences store; each test builds it over a
 * fresh in-memory MemoryPreferences. The tests check the ordered table of stored preferences with
 * their keys and defaults, and that reads write nothing. Writes land in the store at once and are
 * announced by key, and raw-text settings have typed views that fall back to defaults on unknown
 * text. Further tests cover out-of-range minutes, currency lookup, the shared instance that
 * ScopedSharedAppSettings swaps in and restores, navigation state kept only in memory, image moves
 * from former keys, and refusal of non-finite reals.
 */
#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/MemoryPreferences.h"
#include "model/ScopedSharedAppSettings.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Members are built in declaration order, so preferences exists before settings binds to it; every
// test gets a new empty store, so nothing written in one test is seen by another.
struct SettingsFixture : ::testing::Test {
    MemoryPreferences preferences;
    AppSettings settings{preferences};
};

using AppSettingsTest = SettingsFixture;

} // namespace

// The rows follow the order storedSettings() returns, and comparing by index checks that order as
// well as each name, key and default.
TEST_F(AppSettingsTest, EveryStoredPreferenceHasItsKeyAndDefaultAndReadingWritesNothing)
{
    struct Row {
        const char *name;
        const char *key;
        QVariant defaultValue;
    };
    const Row rows[] = {
        {"idleThresholdMinutes", "idleThresholdMinutes", qint64(2)},
        {"fcpGracePeriodMinutes", "fcpGracePeriodMinutes", qint64(5)},
        {"defaultHourlyRate", "defaultHourlyRate", 0.0},
        {"showTimerInMenuBar", "showTimerInMenuBar", true},
        {"currency", "currency", QStringLiteral("EUR")},
        {"notificationsEnabled", "notificationsEnabled", true},
        {"untitledReminderEnabled", "reminder.untitled.enabled", true},
        {"onboardingComplete", "onboardingComplete", false},
        {"showGoalBar", "goal.showBar", false},
        {"annualGoalTarget", "goal.annualTarget", 0.0},
        {"goalExcludeVAT", "goal.excludeVAT", true},
        {"companyName", "companyName", QString()},
        {"editorName", "editorName", QString()},
        {"sessionRounding", "sessionRounding", qint64(0)},
        {"backupUseCustomInterval", "backup.useCustomInterval", false},
        {"backupCustomIntervalHours", "backup.customIntervalHours", qint64(8)},
        {"backupUseCustomPath", "backup.useCustomPath", false},
        {"backupCustomPath", "backup.customPath", QString()},
        {"invoiceAddress", "inv.address", QString()},
        {"invoiceICO", "inv.ico", QString()},
        {"invoiceDIC", "inv.dic", QString()},
        {"invoiceICDPH", "inv.icDph", QString()},
        {"invoiceIBAN", "inv.iban", QString()},
        {"invoiceIsVatPayer", "inv.isVatPayer", false},
        {"invoiceVatRate", "inv.vatRate", 23.0}, // the Slovak standard rate since 2025
        {"invFPrefix", "inv.fPrefix", QStringLiteral("F")},
        {"invFCounter", "inv.fCounter", qint64(1)},
        {"invZFPrefix", "inv.zfPrefix", QStringLiteral("ZF")},
        {"invZFCounter", "inv.zfCounter", qint64(1)},
        {"invCPPrefix", "inv.cpPrefix", QStringLiteral("CP")},
        {"invCPCounter", "inv.cpCounter", qint64(1)},
        {"invDBPrefix", "inv.dbPrefix", QStringLiteral("DB")},
        {"invDBCounter", "inv.dbCounter", qint64(1)},
        {"invNumberFormatRaw", "inv.numberFormat", QStringLiteral("PREFIX_YEAR_NUM")},
        {"invoiceDueDays", "inv.dueDays", qint64(14)},
        {"invoicePaymentMethod", "inv.payment", QStringLiteral("Bankový prevod")},
        {"invoiceFooterNotes", "inv.footer", QString()},
        {"invoicePhone", "inv.phone", QString()},
        {"invoiceEmail", "inv.email", QString()},
        {"invoiceWeb", "inv.web", QString()},
        {"invoiceRegister", "inv.register", QString()},
        {"invoicePaymentLink", "inv.paymentLink", QString()},
        {"invoiceDefaultLanguage", "inv.defaultLang", QStringLiteral("sk")},
        {"invoiceSellerCountry", "inv.sellerCountry", QStringLiteral("Slovensko")},
        {"showPaymentQR", "inv.showQR", true},
        {"invoiceSWIFT", "inv.swift", QString()},
        {"invoiceDeliveryMethod", "inv.deliveryMethod", QStringLiteral("Elektronicky")},
        {"invoiceConstSymbol", "inv.constSymbol", QString()},
        {"quickNoteEnabled", "quickNote.enabled", true},
        {"invoiceAccentColorHex", "inv.accentColorHex", QStringLiteral("#121421")},
        {"eInvoiceFormatRaw", "inv.eInvoiceFormat", QStringLiteral("NONE")},
        {"currencySymbolPositionRaw", "currencySymbolPosition", QStringLiteral("BEFORE")},
    };
    const auto &stored = settings.storedSettings();
    // The assertion stops the test on a size mismatch, so the loop below never indexes rows past
    // its end.
    ASSERT_EQ(stored.size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const Row &row = rows[i];
        EXPECT_EQ(stored[i]->name(), QString::fromLatin1(row.name)) << i;
        EXPECT_EQ(stored[i]->key(), QString::fromLatin1(row.key)) << row.name;
        EXPECT_EQ(stored[i]->defaultVariant(), row.defaultValue) << row.name;
        // With an empty store every current value must equal its default.
        EXPECT_EQ(stored[i]->variant(), row.defaultValue) << row.name;
    }
    EXPECT_EQ(settings.eInvoiceFormat(), EInvoiceFormat::none);
    EXPECT_EQ(settings.invNumberFormat(), InvoiceNumberFormat::prefixYearNum);
    EXPECT_EQ(settings.currencySymbolPosition(), CurrencySymbolPosition::before);
    // The default currency code EUR gives the € symbol.
    EXPECT_EQ(settings.currencySymbol(), QStringLiteral("€"));
    EXPECT_EQ(settings.companyLogoData(), std::nullopt);
    EXPECT_EQ(settings.invoiceStampData(), std::nullopt);
    // Only the first two characters are checked, so whatever follows the CP prefix does not matter
    // here.
    EXPECT_EQ(settings.numberStem(InvoiceType::quote).left(2), QStringLiteral("CP"));
    // These checks come after every read above, the typed views and image reads included, so none
    // of them wrote to the store.
    EXPECT_EQ(preferences.writeCount(), 0);
    EXPECT_TRUE(preferences.keys().isEmpty());
}

// The lambda collects every announced key in order, so the final list checks both which writes
// signalled and their sequence.
TEST_F(AppSettingsTest, WritesGoStraightToTheStoreAndAreAnnounced)
{
    QStringList announced;
    QObject::connect(&settings, &AppSettings::changed, [&](const QString &key) { announced.append(key); });
    // A rate stored before the default changed is the user's and stays.
    settings.invoiceVatRate.set(20.0);
    // Each set writes the store at once; the checks below read the raw store values, not a copy
    // held by the object.
    settings.untitledReminderEnabled.set(false);
    settings.invoiceDueDays.set(30);
    EXPECT_EQ(preferences.value(QStringLiteral("inv.vatRate")), QVariant(20.0));
    EXPECT_EQ(preferences.value(QStringLiteral("reminder.untitled.enabled")), QVariant(false));
    EXPECT_EQ(settings.invoiceVatRate(), 20.0);
    EXPECT_FALSE(settings.untitledReminderEnabled());

    // A second object over the same store sees the values at once: nothing is cached.
    AppSettings other(preferences);
    // The value written through settings is read here through other, a separate object over the
    // same store.
    EXPECT_EQ(other.invoiceDueDays(), 30);
    other.invoiceDueDays.set(7);
    EXPECT_EQ(settings.invoiceDueDays(), 7);

    // After reset the read gives the default 23.0 again, and the reset is announced like a write.
    settings.invoiceVatRate.reset();
    EXPECT_EQ(settings.invoiceVatRate(), 23.0);
    // The second inv.dueDays comes from the write made through other, so this object also
    // announces a change made through another AppSettings over the same store.
    EXPECT_EQ(announced,
              (QStringList{"inv.vatRate", "reminder.untitled.enabled", "inv.dueDays", "inv.dueDays", "inv.vatRate"}));
}

// Typed views parse raw stored text by exact match; anything else reads as the default value.
TEST_F(AppSettingsTest, TypedViewsFallBackOnUnknownRawTexts)
{
    struct Row {
        const char *raw;
        EInvoiceFormat format;
    };
    // Matching is exact: lower case and a trailing blank both read as none, not as the nearest
    // format.
    const Row formats[] = {{"ZUGFERD", EInvoiceFormat::zugferd},
                           {"zugferd", EInvoiceFormat::none},
                           {"FACTURA_E", EInvoiceFormat::facturaE},
                           {"", EInvoiceFormat::none},
                           {"PEPPOL_UBL ", EInvoiceFormat::none}};
    for (const Row &row : formats) {
        settings.eInvoiceFormatRaw.set(QString::fromLatin1(row.raw));
        EXPECT_EQ(settings.eInvoiceFormat(), row.format) << row.raw;
    }
    // An unknown or lower-case number format reads as the default prefixYearNum.
    settings.invNumberFormatRaw.set(QStringLiteral("PREFIX"));
    EXPECT_EQ(settings.invNumberFormat(), InvoiceNumberFormat::prefixYearNum);
    settings.invNumberFormatRaw.set(QStringLiteral("prefix_num"));
    EXPECT_EQ(settings.invNumberFormat(), InvoiceNumberFormat::prefixYearNum);
    // The typed setters store the canonical upper-case raw text, which the typed getter then reads
    // back.
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixSlashYearSlashNum);
    EXPECT_EQ(settings.invNumberFormatRaw(), QStringLiteral("PREFIX_SLASH_YEAR_SLASH_NUM"));
    settings.setEInvoiceFormat(EInvoiceFormat::zugferdSeparate);
    EXPECT_EQ(settings.eInvoiceFormatRaw(), QStringLiteral("ZUGFERD_SEPARATE"));

    // Every variant here differs from AFTER by case, emptiness or a trailing blank, so each reads
    // as before.
    for (const char *raw : {"after", "", "After", "AFTER "}) {
        settings.currencySymbolPositionRaw.set(QString::fromLatin1(raw));
        EXPECT_EQ(settings.currencySymbolPosition(), CurrencySymbolPosition::before) << raw;
    }
    settings.setCurrencySymbolPosition(CurrencySymbolPosition::after);
    EXPECT_EQ(settings.currencySymbolPositionRaw(), QStringLiteral("AFTER"));
    EXPECT_EQ(settings.currencySymbolPosition(), CurrencySymbolPosition::after);
}

// A stored value outside what the settings window offers (edited by hand, written by another version)
// reads as the nearest allowed value: an idle threshold of 0 would stop every session 10 s after it began.
TEST_F(AppSettingsTest, TrackingMinutesOutsideTheirRangeReadAsTheNearestAllowedValue)
{
    // The same stored number goes to both settings, so each row shows how the two ranges clamp it
    // differently.
    struct Row {
        qint64 stored;
        qint64 idleThreshold; // 1 to 30
        qint64 gracePeriod;   // 0 to 30
    };
    // For example -3 reads as 1 for the idle threshold but 0 for the grace period, and
    // 250000000000 reads as 30 for both.
    const Row rows[] = {{0, 1, 0},   {-3, 1, 0},  {1, 1, 1},     {7, 7, 7},
                        {30, 30, 30}, {31, 30, 30}, {250000000000, 30, 30}};
    for (const Row &row : rows) {
        settings.idleThresholdMinutes.set(row.stored);
        settings.fcpGracePeriodMinutes.set(row.stored);
        EXPECT_EQ(settings.idleThresholdMinutes(), row.idleThreshold) << row.stored;
        EXPECT_EQ(settings.fcpGracePeriodMinutes(), row.gracePeriod) << row.stored;
    }
    // Writing text straight to the store skips the typed setter, so the getter must cope with a
    // value that is not a number.
    preferences.setValue(QStringLiteral("idleThresholdMinutes"), QStringLiteral("none"));
    EXPECT_EQ(settings.idleThresholdMinutes(), 2); // unreadable: the default
}

// Known codes give a symbol and a region label; an unknown or lower-case code is shown as its own
// symbol with an empty label.
TEST_F(AppSettingsTest, CurrencySymbolAndRegionLabel)
{
    struct Row {
        const char *code;
        const char *symbol;
        const char *region;
    };
    // The matching is case-sensitive: dkk is not taken for DKK and keeps its own text.
    const Row rows[] = {
        {"EUR", "€", "🇸🇰 SK · 🇨🇿 CZ · 🇩🇪 DE · 🇫🇷 FR · 🇪🇸 ES · 🇮🇹 IT"},
        {"CZK", "Kč", "🇨🇿 Czech Republic"},
        {"DKK", "kr", "🇩🇰 Denmark"},
        {"SEK", "kr", "🇸🇪 Sweden"},
        {"RUB", "₽", "🇷🇺 Russia"},
        {"dkk", "dkk", ""},
        {"HRK", "HRK", ""},
        {"", "", ""},
    };
    for (const Row &row : rows) {
        settings.currency.set(QString::fromLatin1(row.code));
        EXPECT_EQ(settings.currencySymbol(), QString::fromUtf8(row.symbol)) << row.code;
        EXPECT_EQ(currencyRegionLabel(QString::fromLatin1(row.code)), QString::fromUtf8(row.region)) << row.code;
    }
    // The list order is checked too, since the index checks below rely on PLN at index 8 and CHF
    // at index 4.
    const QStringList codes{"EUR", "USD", "GBP", "CZK", "CHF", "JPY", "CAD", "AUD",
                            "PLN", "HUF", "SEK", "NOK", "DKK", "BRL", "RUB"};
    ASSERT_EQ(AppSettings::currencies().size(), codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(AppSettings::currencies()[i].code, codes[i]);
        // Each offered currency has a non-empty region label.
        EXPECT_FALSE(currencyRegionLabel(codes[i]).isEmpty()) << codes[i].toStdString();
    }
    EXPECT_EQ(AppSettings::currencies()[8].name, QStringLiteral("Polish Złoty"));
    EXPECT_EQ(AppSettings::currencies()[4].symbol, QStringLiteral("Fr."));
}

// formatMoney reads the symbol position from AppSettings::shared(), so the scoped instance
// installed here controls its output.
TEST(AppSettingsShared, MoneyTextFollowsTheSharedSymbolPosition)
{
    ScopedSharedAppSettings scoped;
    AppSettings &settings = AppSettings::shared();
    ASSERT_EQ(&settings, &scoped.settings());
    struct Row {
        const char *position;
        const char *euro;
        const char *koruna;
    };
    // AFTER adds a blank before the symbol, while BEFORE does not; lower-case or empty raw text
    // falls back to before. With 0 decimals 1234.56 rounds to 1235.
    const Row rows[] = {
        {"BEFORE", "€1234.50", "Kč1235"},
        {"AFTER", "1234.50 €", "1235 Kč"},
        {"after", "€1234.50", "Kč1235"},
        {"", "€1234.50", "Kč1235"},
    };
    for (const Row &row : rows) {
        settings.currencySymbolPositionRaw.set(QString::fromLatin1(row.position));
        EXPECT_EQ(formatMoney(QStringLiteral("€"), 2, 1234.5), QString::fromUtf8(row.euro)) << row.position;
        EXPECT_EQ(formatMoney(QStringLiteral("Kč"), 0, 1234.56), QString::fromUtf8(row.koruna)) << row.position;
    }
}

// Nested scopes restore the outer instance, and the tab set on the inner one does not reach it.
TEST(AppSettingsShared, AScopedInstanceIsReplacedAndRestored)
{
    ScopedSharedAppSettings outer;
    {
        ScopedSharedAppSettings inner;
        EXPECT_EQ(&AppSettings::shared(), &inner.settings());
        AppSettings::shared().setSelectedTab(2);
    }
    EXPECT_EQ(&AppSettings::shared(), &outer.settings());
    EXPECT_EQ(AppSettings::shared().selectedTab(), 0);
}

// Selected tab and invoice to navigate live only in the object: they signal on change but never
// touch the store.
TEST_F(AppSettingsTest, NavigationValuesAreNotStored)
{
    int tabSignals = 0;
    int navigateSignals = 0;
    QObject::connect(&settings, &AppSettings::selectedTabChanged, [&] { ++tabSignals; });
    QObject::connect(&settings, &AppSettings::invoiceToNavigateChanged, [&] { ++navigateSignals; });
    EXPECT_EQ(settings.selectedTab(), 0);
    EXPECT_EQ(settings.invoiceToNavigate(), std::nullopt);
    const QUuid id = QUuid::createUuid();
    // The value is set twice to 2, yet the tab signal count below is 2, so the signal fires on
    // every call and not only when the value changes.
    settings.setSelectedTab(2);
    settings.setSelectedTab(2);
    settings.setInvoiceToNavigate(id);
    EXPECT_EQ(settings.selectedTab(), 2);
    EXPECT_EQ(settings.invoiceToNavigate(), id);
    settings.setInvoiceToNavigate(std::nullopt);
    EXPECT_EQ(tabSignals, 2);
    EXPECT_EQ(navigateSignals, 2);
    EXPECT_EQ(preferences.writeCount(), 0);

    // A new object over the same store starts at the defaults, and a later change on settings does
    // not reach it.
    AppSettings nextLaunch(preferences);
    settings.setInvoiceToNavigate(id);
    EXPECT_EQ(nextLaunch.selectedTab(), 0);
    EXPECT_EQ(nextLaunch.invoiceToNavigate(), std::nullopt);
}

// Both images run the same checks through member-function pointers, so a single table row holds
// each image's reader, writer and keys.
TEST_F(AppSettingsTest, ImagesMoveOnceFromTheirFormerKeys)
{
    struct Row {
        const char *name;
        std::optional<QByteArray> (AppSettings::*read)();
        void (AppSettings::*write)(const std::optional<QByteArray> &);
        QString key;
        QString formerKey;
    };
    const Row rows[] = {
        {"logo", &AppSettings::companyLogoData, &AppSettings::setCompanyLogoData,
         QStringLiteral("MORVANETolm.companyLogo"), QStringLiteral("Strell.companyLogo")},
        {"stamp", &AppSettings::invoiceStampData, &AppSettings::setInvoiceStampData,
         QStringLiteral("MORVANETolm.invoiceStamp"), QStringLiteral("Strell.invoiceStamp")},
    };
    int imageSignals = 0;
    QObject::connect(&settings, &AppSettings::imagesChanged, [&] { ++imageSignals; });
    // The explicit length keeps the embedded NUL and the byte after it, so binary image data must
    // survive intact.
    const QByteArray oldImage("old\0png", 7);
    const QByteArray newImage("new png");
    for (const Row &row : rows) {
        // Only the former key: the first read moves the image.
        preferences.setValue(row.formerKey, oldImage);
        // The first read finds only the former key, copies the image to the current key and
        // removes the former one; the second read gets it from the current key.
        EXPECT_EQ((settings.*row.read)(), oldImage) << row.name;
        EXPECT_EQ(preferences.value(row.key), QVariant(oldImage)) << row.name;
        EXPECT_FALSE(preferences.contains(row.formerKey)) << row.name;
        EXPECT_EQ((settings.*row.read)(), oldImage) << row.name;

        // Both keys: the current one wins and the former stays until the next write.
        preferences.setValue(row.key, newImage);
        preferences.setValue(row.formerKey, oldImage);
        // When both keys exist the current key wins, and the read leaves the former key in place.
        EXPECT_EQ((settings.*row.read)(), newImage) << row.name;
        EXPECT_TRUE(preferences.contains(row.formerKey)) << row.name;
        (settings.*row.write)(newImage);
        // A write clears the former key along with setting the current one.
        EXPECT_FALSE(preferences.contains(row.formerKey)) << row.name;

        // Writing absent removes both keys.
        preferences.setValue(row.formerKey, oldImage);
        (settings.*row.write)(std::nullopt);
        // Writing nullopt removes both keys, and the image then reads as absent.
        EXPECT_FALSE(preferences.contains(row.key)) << row.name;
        EXPECT_FALSE(preferences.contains(row.formerKey)) << row.name;
        EXPECT_EQ((settings.*row.read)(), std::nullopt) << row.name;
    }
    // Four signals means one per write, two writes per image, so reads, even those that move an
    // image, announce nothing.
    EXPECT_EQ(imageSignals, 4);
    EXPECT_FALSE(preferences.contains(QStringLiteral("MORVANETolm.companyLogo")));
}

// A NaN write leaves the earlier 45.0 in place, and an infinity never creates its key, so the read
// gives the default 0.0.
TEST_F(AppSettingsTest, NonFiniteRealsNeverReachTheStore)
{
    settings.defaultHourlyRate.set(45.0);
    settings.defaultHourlyRate.set(std::numeric_limits<double>::quiet_NaN());
    settings.annualGoalTarget.set(std::numeric_limits<double>::infinity());
    EXPECT_EQ(settings.defaultHourlyRate(), 45.0);
    EXPECT_EQ(settings.annualGoalTarget(), 0.0);
    EXPECT_FALSE(preferences.contains(QStringLiteral("goal.annualTarget")));
}
