/*
 * Checks, when lupdate is installed, that the texts under invoicing/forms and model have no
 * missing translations.
 */
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(SettingsTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("invoicing/forms")), QStringList());
    EXPECT_EQ(test::missingTranslations(QStringLiteral("model")), QStringList());
}
