// The invoice settings sheet in German (long words), Japanese (CJK line heights) and Slovak, as it
// opens and as tall as its content: pictures in <build>/test-artifacts/languages/, and no text that
// does not fit where it is shown.
#include "SettingsFixture.h"

#include "invoicing/forms/InvoiceSettingsSheet.h"
#include "support/InterfaceLanguage.h"

#include <QScrollArea>

using namespace tolm;
using namespace tolm::test;

namespace {

struct SettingsSheetLanguagesLook : SettingsFixture, testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(SettingsSheetLanguagesLook, AsItOpensAndWhole)
{
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    settings.invoiceAddress.set(u("Hlavná 1, Bratislava, 811 01"));
    settings.invoiceIBAN.set(QStringLiteral("SK3112000000198742637541"));
    settings.invoiceIsVatPayer.set(true);
    InvoiceSettingsSheet sheet(settings);
    sheet.show();
    const QString name = QStringLiteral("invoice-settings-") + QLatin1String(GetParam());
    EXPECT_EQ(keepLanguagePicture(&sheet, name), QStringList());

    auto *scroll = sheet.findChild<QScrollArea *>(QStringLiteral("form"));
    ASSERT_TRUE(scroll);
    const int hidden = scroll->widget()->sizeHint().height() - scroll->viewport()->height();
    sheet.resize(sheet.width(), sheet.height() + qMax(0, hidden) + 4);
    EXPECT_EQ(keepLanguagePicture(&sheet, name + QStringLiteral("-whole")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsSheetLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
