// Every text of the document forms (and of the model's names they show) has an English text, and every
// key a Slovak one.
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(FormsTranslations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    for (const QString &folder : {QStringLiteral("invoicing/forms"), QStringLiteral("model")}) {
        const auto inSource = test::sourceTexts(folder);
        ASSERT_FALSE(inSource.isEmpty()) << folder.toStdString();
        const QString stem = test::sourceDir() + QStringLiteral("/translations/") + QString(folder).replace(u'/', u'_');
        const auto english = test::readTsFile(stem + QStringLiteral("_en.ts"));
        const auto slovak = test::readTsFile(stem + QStringLiteral("_sk.ts"));
        for (auto it = inSource.cbegin(); it != inSource.cend(); ++it) {
            const auto &[context, text] = it.key();
            EXPECT_FALSE(english.value(it.key()).isEmpty())
                << folder.toStdString() << ": no English text: " << context.toStdString() << " | "
                << text.toStdString();
            if (context == QLatin1String("keys")) {
                EXPECT_FALSE(slovak.value(it.key()).isEmpty())
                    << folder.toStdString() << ": no Slovak text: " << text.toStdString();
            }
        }
    }
}
