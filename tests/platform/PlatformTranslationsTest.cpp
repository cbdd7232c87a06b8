/*
 * Checks, when lupdate is installed, that the platform sources leave no text without its English
 * or Slovak translation; missingTranslations lists the gaps.
 */
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

TEST(PlatformTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!tolm::test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(tolm::test::missingTranslations(QStringLiteral("platform")), QStringList());
}
