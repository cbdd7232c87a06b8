// Every text of the e-mail screens and every key they use has its translations.
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(EmailTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("invoicing/list")), QStringList());
}
