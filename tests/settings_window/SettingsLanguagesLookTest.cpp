// Every tab of the settings window in German (long words) and Japanese (CJK line heights): pictures
// in <build>/test-artifacts/languages/, and no text that does not fit where it is shown.
#include "BackupsTabFixture.h"

#include "settings/SettingsWindow.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QScrollArea>

using namespace tolm;
using namespace tolm::test;

namespace {

struct SettingsLanguagesLook : BackupsTabFixture, testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(SettingsLanguagesLook, EveryTab)
{
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    settings.showGoalBar.set(true);
    settings.annualGoalTarget.set(60000);
    SettingsWindow &shown = open();
    const int openHeight = shown.height();
    const QString folder = artifactsDir(QStringLiteral("languages"));
    for (const SettingsTabInfo &info : settingsTabs()) {
        SCOPED_TRACE(info.title);
        shown.resize(shown.width(), openHeight);
        shown.selectTab(info.tab);
        QCoreApplication::processEvents();
        const QString path =
            folder + QStringLiteral("/settings-%1-%2").arg(int(info.tab)).arg(QLatin1String(GetParam()));
        EXPECT_TRUE(shown.grab().save(path + QStringLiteral(".png")));
        EXPECT_EQ(clippedTexts(&shown), QStringList());
        // The whole tab, as tall as its content.
        const int hidden = shown.scrollArea()->widget()->sizeHint().height() - shown.scrollArea()->viewport()->height();
        shown.resize(shown.width(), shown.height() + qMax(0, hidden) + 4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.grab().save(path + QStringLiteral("-whole.png")));
        EXPECT_EQ(clippedTexts(&shown), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
