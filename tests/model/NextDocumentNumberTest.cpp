/*
 * Tests how the next number of each document type is proposed, when a number counts as taken, and
 * how a bank variable symbol is made from a number and checked against one. The fixture pins today
 * in 2026 while documents are issued in March 2025, so each expected year shows that the issue
 * date decides the stem, not the clock. Documents are built with only a type and a number and
 * handed over as plain lists. Where a test needs a document that reads as removed, it goes through
 * a ModelContext in a temporary folder: it is inserted and saved, then removed. Settings keep
 * their layout and counter from one row or round to the next, so each step sets what it relies on.
 */
#include "model/AppSettings.h"
#include "model/DocumentNumbers.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "platform/fake/FakeClock.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include <limits>
#include <tuple>

using namespace tolm;

namespace {

// Shared state for the number tests, with in-memory preferences so no setting reaches a real file.
struct NextNumber : ::testing::Test {
    // Today is in 2026; the documents are issued in March 2025.
    FakeClock clock{QDateTime(QDate(2026, 1, 10), QTime(9, 0))};
    MemoryPreferences preferences;
    // Built from preferences and clock, so both must stay declared above it: members are
    // initialised in declaration order.
    AppSettings settings{preferences, clock};
    const QDate issued{2025, 3, 14};

    // A document carrying only its type, stored as the raw value, and its number; it belongs to no
    // context.
    static InvoicePtr stored(InvoiceType type, const QString &number)
    {
        Invoice::Fields fields;
        fields.typeRaw = rawValue(type);
        fields.number = number;
        return Invoice::create(fields);
    }
    // One document per number, all of one type, in the order given.
    QList<InvoicePtr> documents(InvoiceType type, const QStringList &numbers) const
    {
        QList<InvoicePtr> list;
        for (const QString &number : numbers)
            list.append(stored(type, number));
        return list;
    }
};

} // namespace

TEST_F(NextNumber, OneAboveTheHighestOfTheIssueDatesStem)
{
    struct Row {
        const char *name;
        const char *layout;
        qint64 counter;
        QStringList invoices;
        const char *expected;
    };
    // Worked case "highest plus one": layout prefix-year-number with issue year 2025 gives the
    // stem F2025; the highest sequence under that stem is 007, so 008 is proposed with its
    // three-digit width kept. "four digits": 999 + 1 gives 1000, so the number grows rather than
    // wrapping. "nothing of that year": F2024031 and F2026001 carry other stems, so the sequence
    // starts at 001 whatever the counter holds.
    const Row rows[] = {
        {"highest plus one", "PREFIX_YEAR_NUM", 1, {"F2025001", "F2025002", "F2025007"}, "F2025008"},
        // Earlier versions raised the counter with every recurring copy: it pushes no number up.
        {"a raised counter above the highest", "PREFIX_YEAR_NUM", 12, {"F2025007"}, "F2025008"},
        {"a raised counter below the highest", "PREFIX_YEAR_NUM", 5, {"F2025007"}, "F2025008"},
        {"nothing of that year", "PREFIX_YEAR_NUM", 1, {"F2024031", "F2026001"}, "F2025001"},
        {"a new year starts at 1 whatever the counter", "PREFIX_YEAR_NUM", 4, {"F2024031"}, "F2025001"},
        {"whole digit run after the prefix", "PREFIX_NUM", 1, {"F2025008"}, "F2025009"},
        {"slashes", "PREFIX_SLASH_YEAR_SLASH_NUM", 1, {"F/2025/007"}, "F/2025/008"},
        {"year only ignores prefixed numbers", "YEAR_NUM", 1, {"2025007", "F2025009"}, "2025008"},
        {"month of the issue date", "PREFIX_YEAR_MONTH_NUM", 1, {"F202502009", "F202503004"}, "F202503005"},
        {"a new month starts at 1 whatever the counter", "PREFIX_YEAR_MONTH_NUM", 3, {"F202502009"}, "F202503001"},
        {"numbers that do not read are ignored", "PREFIX_YEAR_NUM", 1, {"F2025", "F2025abc", "F2025007a"}, "F2025001"},
        {"four digits", "PREFIX_YEAR_NUM", 1, {"F2025999"}, "F20251000"},
    };
    for (const Row &row : rows) {
        settings.invNumberFormatRaw.set(QString::fromLatin1(row.layout));
        // The check after the loop expects 1, which is the last row's counter, so any new row must
        // go above it or the last row must keep 1.
        settings.invFCounter.set(row.counter);
        EXPECT_EQ(
            nextDocumentNumber(settings, InvoiceType::invoice, documents(InvoiceType::invoice, row.invoices), issued),
            QString::fromLatin1(row.expected))
            << row.name;
    }
    // Proposing advances no counter.
    EXPECT_EQ(settings.invFCounter(), 1);
}

// Each type reads only numbers under its own prefix, as the expectations show: F for invoices, ZF
// for proformas, CP for quotes, DB for credit notes. The proforma F2025009 does not raise the
// invoice sequence above 007, and the credit note starts at 001 with no document of its type.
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
    // The largest qint64 as the sequence, so adding one would overflow.
    const QString largest = QStringLiteral("F%1").arg(std::numeric_limits<qint64>::max());
    const auto all = documents(InvoiceType::invoice, {largest});
    // The limit is proposed unchanged, and the next line shows it is already taken, so a caller
    // has to check for that before using it.
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::invoice, all, issued), largest);
    EXPECT_TRUE(isDocumentNumberTaken(all, InvoiceType::invoice, largest));
}

TEST_F(NextNumber, ANumberIsTakenOnlyByAnotherDocumentOfTheSameTypeThatIsStillThere)
{
    QTemporaryDir folder;
    QString error;
    // A real store, so that a removed document reads as deleted.
    const auto context = ModelContext::open(folder.filePath(QStringLiteral("test.store")), &error);
    ASSERT_TRUE(context) << error.toStdString();
    const auto invoices = documents(InvoiceType::invoice, {"F2025007", "F2025008"});
    for (const InvoicePtr &invoice : invoices)
        context->insert(invoice);
    // Saved before the removal, so the removal applies to a stored document.
    ASSERT_TRUE(context->save());
    const InvoicePtr removed = invoices.last();
    context->remove(removed);
    const auto all = invoices + documents(InvoiceType::proforma, {"ZF2025001"});

    struct Row {
        const char *name;
        InvoiceType type;
        const char *number;
        // A document whose own number is not counted against it, as when it is edited; null counts
        // every document.
        const Invoice *except;
        bool taken;
    };
    const Row rows[] = {
        {"the same number and type", InvoiceType::invoice, "F2025007", nullptr, true},
        {"letters compare exactly", InvoiceType::invoice, "f2025007", nullptr, false},
        {"another type's document", InvoiceType::proforma, "F2025007", nullptr, false},
        {"another type's number", InvoiceType::invoice, "ZF2025001", nullptr, false},
        {"a document keeping its own number", InvoiceType::invoice, "F2025007", invoices.first().get(), false},
        {"the number of a removed document is free again", InvoiceType::invoice, "F2025008", nullptr, false},
    };
    // With F2025008 removed, the highest live invoice number is F2025007, so the check after the
    // loop expects F2025008 to be offered again.
    for (const Row &row : rows)
        EXPECT_EQ(isDocumentNumberTaken(all, row.type, QString::fromLatin1(row.number), row.except), row.taken)
            << row.name;
    // ... and it is proposed again.
    EXPECT_EQ(nextDocumentNumber(settings, InvoiceType::invoice, all, issued), QStringLiteral("F2025008"));
}

// A symbol is the type's digit, 1 to 4, followed by the number's ASCII digits, at most ten
// characters. "ZF-0042" gives 1 + 0042 = 10042; with no digits the result is empty rather than the
// bare type digit. When there are too many digits, the type digit is kept and only the last nine
// follow: F202503000123 has twelve digits, so 4 + 503000123 gives 4503000123.
TEST(VariableSymbol, TheTypesDigitAndTheAsciiDigitsOfTheNumberAtMostTen)
{
    struct Row {
        InvoiceType type;
        const char *number;
        const char *symbol;
    };
    const Row rows[] = {
        {InvoiceType::invoice, "F2025008", "12025008"},
        {InvoiceType::proforma, "ZF2025008", "22025008"},
        {InvoiceType::quote, "CP2025008", "32025008"},
        {InvoiceType::creditNote, "DB2025008", "42025008"},
        {InvoiceType::invoice, "2025/007", "12025007"},
        {InvoiceType::invoice, "ZF-0042", "10042"},
        {InvoiceType::invoice, "   ", ""},
        {InvoiceType::proforma, "FAKTÚRA", ""},
        {InvoiceType::invoice, "F2025\u00B2\u0663\u00BD7",
         "120257"}, // superscript, Arabic-Indic digit and a fraction are not digits here
        {InvoiceType::invoice, "F202503001", "1202503001"},       // a month layout fills the ten digits
        {InvoiceType::creditNote, "F202503000123", "4503000123"}, // the last nine digits: the sequence is kept
        {InvoiceType::invoice, "\uFF12\uFF10\uFF12\uFF15", ""},   // full-width digits are not ASCII
    };
    for (const Row &row : rows)
        EXPECT_EQ(variableSymbolFor(row.type, QString::fromUtf8(row.number)), QString::fromUtf8(row.symbol))
            << row.number;
}

// For every layout, the symbols of each type's first number and of a later number must all differ,
// must fit in ten characters and must not start with 0. The list is rebuilt for each layout, so
// uniqueness is checked within one layout only.
TEST_F(NextNumber, FourDocumentTypesNeverShareAVariableSymbolWhateverTheLayout)
{
    for (InvoiceNumberFormat layout : kInvoiceNumberFormats) {
        settings.setInvNumberFormat(layout);
        // The first document of each type, and where the digits of two types' numbers coincide: a
        // 2007th invoice next to a 7th proforma of a layout without the year.
        QStringList symbols;
        for (InvoiceType type : kInvoiceTypes) {
            const QString first = nextDocumentNumber(settings, type, {}, issued);
            // Arguments are the type's prefix, year 2025, month 3, the sequence and the layout;
            // 2007 against 7 makes the digits of two types' numbers line up once the type digit is
            // dropped.
            const QString later = formatInvoiceNumber(settings.numberPrefixAndCounter(type).prefix, 2025, 3,
                                                      type == InvoiceType::invoice ? 2007 : 7, layout);
            for (const QString &number : {first, later}) {
                const QString symbol = variableSymbolFor(type, number);
                EXPECT_LE(symbol.size(), 10) << number.toStdString();
                EXPECT_FALSE(symbol.startsWith(u'0')) << number.toStdString() << ": banks drop leading zeros";
                symbols << symbol;
            }
        }
        EXPECT_EQ(QSet<QString>(symbols.begin(), symbols.end()).size(), symbols.size())
            << rawValue(layout).toStdString() << ": " << symbols.join(u' ').toStdString();
    }
}

TEST_F(NextNumber, ANewSymbolIsOneThatNoStoredDocumentCarries)
{
    // F2025001 with its symbol, then the layout changes: the next invoice is F/2025/001, the same digits.
    const auto withSymbol = [](InvoiceType type, const char *number, const char *symbol) {
        // The symbol is set by hand, as a stored document would carry it.
        InvoicePtr document = stored(type, QString::fromLatin1(number));
        document->setVariableSymbol(QString::fromLatin1(symbol));
        return document;
    };
    QList<InvoicePtr> all = {withSymbol(InvoiceType::invoice, "F2025001", "12025001"),
                             withSymbol(InvoiceType::invoice, "F2025002", "12025002"),
                             withSymbol(InvoiceType::invoice, "F2025003", "12025003"),
                             withSymbol(InvoiceType::invoice, "FA2025003", "112025003"),
                             withSymbol(InvoiceType::proforma, "ZF2025001", "22025001"),
                             withSymbol(InvoiceType::invoice, "F20251234567", "1251234567"),
                             withSymbol(InvoiceType::invoice, "F2025005", "12025005")};
    QTemporaryDir folder;
    QString error;
    const auto context = ModelContext::open(folder.filePath(QStringLiteral("test.store")), &error);
    ASSERT_TRUE(context) << error.toStdString();
    // Only the last document goes through a context, so only it can be removed and read as
    // deleted; the others stay live.
    context->insert(all.last());
    ASSERT_TRUE(context->save());
    context->remove(all.last());
    // A layout with slashes, whose numbers give the same digits as the stored numbers without
    // slashes.
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixSlashYearSlashNum);
    struct Row {
        const char *name;
        InvoiceType type;
        const char *number;
        const Invoice *except;
        const char *symbol;
    };
    // Traces: F/2025/001 gives 12025001, which F2025001 holds, so a mark 1 goes between the type
    // digit and the digits: 112025001. F/2025/003: 12025003 and 112025003 (held by FA2025003) are
    // both taken, so mark 2 gives 122025003. F/2025/1234567 gives 1 + 251234567 = 1251234567,
    // which is taken; with a mark there is room for only eight digits, so the result is 1 + 1 +
    // 51234567.
    const Row rows[] = {
        {"a free symbol as the number gives it", InvoiceType::invoice, "F/2025/004", nullptr, "12025004"},
        {"the digits of another layout's number", InvoiceType::invoice, "F/2025/001", nullptr, "112025001"},
        {"the next mark when the first is taken", InvoiceType::invoice, "F/2025/003", nullptr, "122025003"},
        {"a removed document's symbol is free", InvoiceType::invoice, "F/2025/005", nullptr, "12025005"},
        {"a document keeps its own", InvoiceType::invoice, "F/2025/001", all.first().get(), "12025001"},
        {"other types have their own digit", InvoiceType::proforma, "ZF/2025/002", nullptr, "22025002"},
        {"ten digits at most", InvoiceType::invoice, "F/2025/1234567", nullptr, "1151234567"},
        {"no digits, no symbol", InvoiceType::invoice, "FAKTÚRA", nullptr, ""},
    };
    for (const Row &row : rows) {
        const QString number = QString::fromUtf8(row.number);
        const QString symbol = uniqueVariableSymbol(row.type, number, all, row.except);
        EXPECT_EQ(symbol, QString::fromLatin1(row.symbol)) << row.name;
        // Whatever uniqueVariableSymbol gives must still be recognised as a symbol of that number.
        EXPECT_TRUE(symbol.isEmpty() || isVariableSymbolOf(symbol, row.type, number)) << row.name;
    }
    // Whatever comes after: every new invoice takes a symbol of its own.
    QSet<QString> symbols;
    // Symbols of live documents only; the removed document's symbol may be given out again.
    for (const InvoicePtr &document : all) {
        if (!document->isDeleted())
            symbols.insert(document->variableSymbol());
    }
    // Thirty rounds in which each new invoice joins the list with its symbol, so later rounds must
    // step around it, while the layout alternates so the same digits come back in two spellings.
    for (int i = 0; i < 30; ++i) {
        const QString number = nextDocumentNumber(settings, InvoiceType::invoice, all, issued);
        InvoicePtr document = stored(InvoiceType::invoice, number);
        const QString symbol = uniqueVariableSymbol(InvoiceType::invoice, number, all);
        EXPECT_FALSE(symbols.contains(symbol)) << number.toStdString() << " " << symbol.toStdString();
        EXPECT_LE(symbol.size(), 10);
        EXPECT_FALSE(symbol.startsWith(u'0'));
        symbols.insert(symbol);
        document->setVariableSymbol(symbol);
        all.append(document);
        settings.setInvNumberFormat(i % 2 ? InvoiceNumberFormat::prefixYearNum
                                          : InvoiceNumberFormat::prefixSlashYearSlashNum);
    }
}

// A stored symbol counts as derived when it is the type digit plus the digits, the type digit plus
// a mark of one or two digits not starting with 0 plus the digits, the digits alone, or their last
// ten. "1012025007" fails because its only possible mark, "0", would start with 0.
TEST(VariableSymbol, StoredSymbolsMadeFromTheNumberByThisOrAnEarlierRuleAreRecognised)
{
    const std::tuple<const char *, InvoiceType, const char *, bool> rows[] = {
        {"12025007", InvoiceType::invoice, "F2025007", true},
        {"112025007", InvoiceType::invoice, "F/2025/007", true},     // with a mark
        {"1122025007", InvoiceType::invoice, "F/2025/007", true},    // a mark of two digits
        {"1012025007", InvoiceType::invoice, "F/2025/007", false},   // a mark does not start with 0
        {"2025007", InvoiceType::invoice, "F2025007", true},         // the digits alone
        {"2503000123", InvoiceType::invoice, "F202503000123", true}, // their last ten
        {"22025007", InvoiceType::invoice, "F2025007", false},       // another type's
        {"777", InvoiceType::invoice, "F2025007", false},            // typed by the user
    };
    for (const auto &[symbol, type, number, derived] : rows)
        EXPECT_EQ(isVariableSymbolOf(QString::fromLatin1(symbol), type, QString::fromLatin1(number)), derived)
            << symbol;
}
