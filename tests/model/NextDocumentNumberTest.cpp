#include "model/AppSettings.h"
#include "model/DocumentNumbers.h"
#include "model/MemoryPreferences.h"
#include "platform/fake/FakeClock.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tolm;

namespace {

struct NextNumber : ::testing::Test {
    // Today is in 2026; the documents are issued in March 2025.
    FakeClock clock{QDateTime(QDate(2026, 1, 10), QTime(9, 0))};
    MemoryPreferences preferences;
    AppSettings settings{preferences, clock};
    const QDate issued{2025, 3, 14};

    static InvoicePtr stored(InvoiceType type, const QString &number)
    {
        Invoice::Fields fields;
        fields.typeRaw = rawValue(type);
        fields.number = number;
        return Invoice::create(fields);
    }
    QList<InvoicePtr> documents(InvoiceType type, const QStringList &numbers) const
    {
        QList<InvoicePtr> list;
        for (const QString &number : numbers)
            list.append(stored(type, number));
        return list;
    }
};

} // namespace

TEST_F(NextNumber, OneAboveTheHighestOfTheIssueDatesStemNeverBelowTheCounter)
{
    struct Row {
        const char *name;
        const char *layout;
        qint64 counter;
        QStringList invoices;
        const char *expected;
    };
    const Row rows[] = {
        {"highest plus one", "PREFIX_YEAR_NUM", 1, {"F2025001", "F2025002", "F2025007"}, "F2025008"},
        {"counter above the highest", "PREFIX_YEAR_NUM", 12, {"F2025007"}, "F2025012"},
        {"counter below the highest", "PREFIX_YEAR_NUM", 5, {"F2025007"}, "F2025008"},
        {"nothing of that year", "PREFIX_YEAR_NUM", 1, {"F2024031", "F2026001"}, "F2025001"},
        {"whole digit run after the prefix", "PREFIX_NUM", 1, {"F2025008"}, "F2025009"},
        {"slashes", "PREFIX_SLASH_YEAR_SLASH_NUM", 1, {"F/2025/007"}, "F/2025/008"},
        {"year only ignores prefixed numbers", "YEAR_NUM", 1, {"2025007", "F2025009"}, "2025008"},
        {"month of the issue date", "PREFIX_YEAR_MONTH_NUM", 1, {"F202502009", "F202503004"}, "F202503005"},
        {"new month starts at the counter", "PREFIX_YEAR_MONTH_NUM", 3, {"F202502009"}, "F202503003"},
        {"numbers that do not read are ignored", "PREFIX_YEAR_NUM", 1, {"F2025", "F2025abc", "F2025007a"}, "F2025001"},
        {"four digits", "PREFIX_YEAR_NUM", 1, {"F2025999"}, "F20251000"},
    };
    for (const Row &row : rows) {
        settings.invNumberFormatRaw.set(QString::fromLatin1(row.layout));
        settings.invFCounter.set(row.counter);
        EXPECT_EQ(
            nextDocumentNumber(settings, InvoiceType::invoice, documents(InvoiceType::invoice, row.invoices), issued),
            QString::fromLatin1(row.expected))
            << row.name;
    }
    // Proposing advances no counter.
    EXPECT_EQ(settings.invFCounter(), 1);
}

TEST_F(NextNumber, EachTypeCountsItsOwnDocumentsOnly)
{
    QList<InvoicePtr> all = documents(InvoiceType::invoice, {"F2025007"});
    all += documents(InvoiceType::proforma, {"F2025009", "ZF2025002"});
    all += documents(InvoiceType::quote, {"CP2025010"});
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::invoice, all, issued), QStringLiteral("F2025008"));
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::proforma, all, issued), QStringLiteral("ZF2025003"));
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::quote, all, issued), QStringLiteral("CP2025011"));
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::creditNote, all, issued), QStringLiteral("DB2025001"));
}

TEST_F(NextNumber, ASequenceAtItsLimitIsProposedAgainInsteadOfOverflowing)
{
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixNum);
    const QString largest = QStringLiteral("F%1").arg(std::numeric_limits<qint64>::max());
    const auto all = documents(InvoiceType::invoice, {largest});
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::invoice, all, issued), largest);
    EXPECT_TRUE(isDocumentNumberTaken(all, InvoiceType::invoice, largest));
}

TEST_F(NextNumber, ANumberIsTakenOnlyByAnotherDocumentOfTheSameType)
{
    const auto invoices = documents(InvoiceType::invoice, {"F2025007"});
    auto all = invoices + documents(InvoiceType::proforma, {"ZF2025001"});
    EXPECT_TRUE(isDocumentNumberTaken(all, InvoiceType::invoice, QStringLiteral("F2025007")));
    EXPECT_FALSE(isDocumentNumberTaken(all, InvoiceType::invoice, QStringLiteral("f2025007")));
    EXPECT_FALSE(isDocumentNumberTaken(all, InvoiceType::proforma, QStringLiteral("F2025007")));
    EXPECT_FALSE(isDocumentNumberTaken(all, InvoiceType::invoice, QStringLiteral("ZF2025001")));
    // A document keeping its own number does not collide with itself.
    EXPECT_FALSE(isDocumentNumberTaken(all, InvoiceType::invoice, QStringLiteral("F2025007"), invoices.first().get()));
}

TEST(VariableSymbol, AsciiDigitsOfTheNumberAtMostTen)
{
    const std::pair<const char *, const char *> rows[] = {
        {"F2025008", "2025008"},
        {"2025/007", "2025007"},
        {"ZF-0042", "0042"},
        {"   ", ""},
        {"FAKTÚRA", ""},
        {"F2025\u00B2\u0663\u00BD7", "20257"}, // superscript, Arabic-Indic digit and a fraction are not digits here
        {"F202503000123", "2503000123"},       // the last ten digits: the sequence is kept
        {"\uFF12\uFF10\uFF12\uFF15", ""},      // full-width digits are not ASCII
    };
    for (const auto &[number, symbol] : rows)
        EXPECT_EQ(variableSymbolFromNumber(QString::fromUtf8(number)), QString::fromUtf8(symbol)) << number;
}
