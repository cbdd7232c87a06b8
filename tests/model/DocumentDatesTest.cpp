/*
 * Checks that dates are formatted per locale in a medium style and as numbers, on the calendar day
 * of the system time zone; an invalid date gives an empty string.
 */
#include "model/DocumentDates.h"

#include "invoicing/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(DocumentDates, MediumStyleOfTheDocumentLocale)
{
    // The date is fixed, so only the locale changes the text, e.g. "de" gives 12.03.2024 and
    // "en_US" gives Mar 12, 2024.
    const QDateTime date(QDate(2024, 3, 12), QTime(9, 30));
    const struct {
        const char *locale;
        const char *text;
    } cases[] = {
        {"sk", "12. 3. 2024"},
        {"cs", "12. 3. 2024"},
        {"en_GB", "12 Mar 2024"},
        {"en_US", "Mar 12, 2024"},
        {"de", "12.03.2024"},
        {"fr_FR", "12 mars 2024"},
        {"es_ES", "12 mar 2024"},
        {"it_IT", "12 mar 2024"},
        {"ja_JP", "2024/03/12"},
        {"pt_BR", "12 de mar. de 2024"},
        {"ru_RU", "12 мар. 2024\u202fг."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mediumDocumentDate(date, QString::fromLatin1(c.locale)), QString::fromUtf8(c.text)) << c.locale;
}

TEST(DocumentDates, CalendarDayOfTheSystemZone)
{
    // Late evening local time stays on its local day, whatever zone the value was made in.
    const QDateTime local(QDate(2024, 12, 31), QTime(23, 59));
    EXPECT_EQ(mediumDocumentDate(local.toUTC(), QStringLiteral("de")), QStringLiteral("31.12.2024"));
    EXPECT_EQ(numericDocumentDate(local.toUTC()), QStringLiteral("31.12.2024"));
    // An invalid QDateTime formats as an empty QString in both styles.
    EXPECT_EQ(mediumDocumentDate(QDateTime(), QStringLiteral("sk")), QString());
    EXPECT_EQ(numericDocumentDate(QDateTime()), QString());
}
