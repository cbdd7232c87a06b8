#include "shell/Translation.h"
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolm;

namespace {
const QString kLrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");

QString tsFile(const char *name)
{
    return test::sourceDir() + QStringLiteral("/translations/") + QLatin1String(name);
}
} // namespace

TEST(Translations, EveryShellTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("shell")), QStringList());
}

TEST(Translations, TheChosenLanguageIsLoadedOverTheSlovakKeys)
{
    if (!QFileInfo::exists(kLrelease))
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    for (const char *name : {"shell_sk", "shell_en"})
        ASSERT_EQ(test::runProgram(kLrelease, {"-silent", tsFile(name) + QStringLiteral(".ts"), "-qm",
                                               dir.filePath(QLatin1String(name) + ".qm")}),
                  0);
    EXPECT_EQ(availableTranslationLanguages(dir.path()), QStringList({"en", "sk"}));
    {
        QObject owner;
        EXPECT_EQ(installTranslations(&owner, {"sk-SK"}, dir.path()), QStringLiteral("sk"));
        EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Cieľ splnený"));
        EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Ukončiť"));
    }
    {
        QObject owner;
        EXPECT_EQ(installTranslations(&owner, {"en-GB"}, dir.path()), QStringLiteral("en"));
        EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Goal reached"));
        EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Quit"));
    }
    // Gone with their owner.
    EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Ukončiť"));
}
