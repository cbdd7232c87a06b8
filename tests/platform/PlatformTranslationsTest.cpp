#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(PlatformTranslations, EveryLinuxBackendTextHasAnEnglishText)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("platform/linux")), QStringList());
}
