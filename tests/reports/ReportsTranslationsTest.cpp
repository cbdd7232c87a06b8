/*
 * Uses lupdate to check that the reports and invoicing documents sources lack no English text and
 * no Slovak translation, skipping when lupdate is missing.
 */
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(ReportsTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("reports")), QStringList());
    EXPECT_EQ(test::missingTranslations(QStringLiteral("invoicing/documents")), QStringList());
}
