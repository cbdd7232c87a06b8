// Every text of the document forms, and of the model's names they show, has an English text, and
// every key a Slovak one.
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(FormsTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    EXPECT_EQ(test::missingTranslations(QStringLiteral("invoicing/forms")), QStringList());
    EXPECT_EQ(test::missingTranslations(QStringLiteral("model")), QStringList());
}
