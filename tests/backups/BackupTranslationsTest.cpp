/*
 * Checks the settings translations. Every text must have an English translation and every key a
 * Slovak one, and the restore question must contain IBAN in each of eleven languages.
 */
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(BackupTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    // missingTranslations relies on lupdate, so without it the test is skipped rather than failed.
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("settings")), QStringList());
}

// A restore replaces the settings with the archive's too, while the question named only the data.
TEST(BackupTranslations, TheRestoreQuestionSaysTheSettingsAreReplacedTooInEveryLanguage)
{
    const char *languages[] = {"sk", "cs", "de", "en", "en_US", "es", "fr", "it", "ja", "pt_BR", "ru"};
    for (const char *language : languages) {
        const test::TsMessages messages =
            test::readTsFile(test::tsFilePath(QStringLiteral("settings"), QLatin1String(language)));
        const QString question = messages.value({QStringLiteral("keys"), QStringLiteral("backup_restore_from")});
        // A failing language is named in the message together with its text.
        EXPECT_TRUE(question.contains(QLatin1String("IBAN"))) << language << ": " << question.toStdString();
    }
}
