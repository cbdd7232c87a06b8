/*
 * Tests pin the JSON reading and writing of invoice line items and email log entries. They cover
 * which keys are required, how wrongly typed optional keys fall back, that one bad element fails
 * the whole read, and that writing refuses values JSON cannot carry. Readers give an empty
 * optional on failure and a list otherwise; writers give the text or nothing. onlyObjectOf parses
 * written text back so its single object can be inspected, and LocaleGuard puts the default locale
 * back after a test changes it.
 */
#include "model/EmailLogEntry.h"
#include "model/InvoiceLineItem.h"

#include "QtPrinters.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Upper case without braces, the form the writer is expected to give back unchanged.
const QString kId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

// Records a test failure unless the text holds an array of exactly one element, then returns that
// element as an object.
QJsonObject onlyObjectOf(const QString &json)
{
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    EXPECT_EQ(array.size(), 1);
    return array.first().toObject();
}

// Restores the default locale when a test has changed it.
struct LocaleGuard {
    // A default-constructed QLocale copies the default in force at construction. The destructor
    // puts it back even when an ASSERT leaves the test early.
    QLocale saved;
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

TEST(InvoiceLineItemJson, RequiredKeysOnlyReadAsPlainLineAndWriteBackWithoutVatRate)
{
    // Only the five required keys are given, so isHeader must read as false and vatRate as absent.
    // amount() is quantity times unit price: 2.5 × 40 = 100.
    const QString json = QStringLiteral(R"([{"id":"%1","description":"Strih","quantity":2.5,"unit":"h",)"
                                        R"("unitPrice":40}])")
                             .arg(kId);
    const auto items = lineItemsFromJson(json);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    const InvoiceLineItem &item = items->first();
    EXPECT_EQ(item.id, QUuid::fromString(kId));
    EXPECT_EQ(item.description, QStringLiteral("Strih"));
    EXPECT_EQ(item.quantity, 2.5);
    EXPECT_EQ(item.unit, QStringLiteral("h"));
    EXPECT_EQ(item.unitPrice, 40.0);
    EXPECT_FALSE(item.isHeader);
    EXPECT_FALSE(item.vatRate);
    EXPECT_EQ(item.amount(), 100.0);

    const auto written = lineItemsToJson(*items);
    ASSERT_TRUE(written);
    const QJsonObject object = onlyObjectOf(*written);
    // keys() comes back sorted. The writer adds isHeader even when false and leaves out vatRate
    // when it has no value.
    EXPECT_EQ(object.keys(), (QStringList{"description", "id", "isHeader", "quantity", "unit", "unitPrice"}));
    EXPECT_EQ(object.value("isHeader"), QJsonValue(false));
    EXPECT_EQ(object.value("id").toString(), kId);
}

TEST(InvoiceLineItemJson, OptionalKeysOfTheWrongKindFallBack)
{
    struct Row {
        const char *name;
        const char *extra; // appended to an object holding the five required keys
        bool isHeader;
        std::optional<double> vatRate;
    };
    // A wrongly typed optional key falls back to its default instead of failing the read. Only a
    // JSON number sets vatRate, zero included, and only a literal true sets isHeader. Unknown keys
    // are ignored and a lower-case id is accepted.
    const Row rows[] = {
        {"vatRate null", R"(,"vatRate":null)", false, std::nullopt},
        {"vatRate text", R"(,"vatRate":"20")", false, std::nullopt},
        {"vatRate number", R"(,"vatRate":10)", false, 10.0},
        {"vatRate zero", R"(,"vatRate":0)", false, 0.0},
        {"isHeader text", R"(,"isHeader":"true")", false, std::nullopt},
        {"isHeader number", R"(,"isHeader":1)", false, std::nullopt},
        {"isHeader null", R"(,"isHeader":null)", false, std::nullopt},
        {"isHeader true", R"(,"isHeader":true)", true, std::nullopt},
        {"unknown key ignored", R"(,"color":"#fff","isHeader":true)", true, std::nullopt},
        {"id in lower case", "", false, std::nullopt},
    };
    for (const Row &row : rows) {
        // Each extra text starts with a comma, so it lands right after the unitPrice value of 1.
        const QString json =
            QStringLiteral(R"([{"id":"%1","description":"x","quantity":1,"unit":"ks","unitPrice":1%2}])")
                .arg(QString::fromLatin1(row.name) == "id in lower case" ? kId.toLower() : kId,
                     QString::fromUtf8(row.extra));
        const auto items = lineItemsFromJson(json);
        ASSERT_TRUE(items) << row.name;
        ASSERT_EQ(items->size(), 1) << row.name;
        EXPECT_EQ(items->first().isHeader, row.isHeader) << row.name;
        EXPECT_EQ(items->first().vatRate, row.vatRate) << row.name;
    }
}

TEST(InvoiceLineItemJson, BrokenArraysAreUnreadableAsAWhole)
{
    const QString good =
        QStringLiteral(R"({"id":"%1","description":"a","quantity":1,"unit":"h","unitPrice":5})").arg(kId);
    struct Row {
        const char *name;
        QString json;
    };
    // Each case holds one faulty element, sometimes next to a good one. The whole read must fail
    // rather than skip that element: a missing or null required key, a number written as text, a
    // braced or non-UUID id, a non-object element, a bare object, broken JSON, or empty text.
    const Row rows[] = {
        {"missing unit",
         QStringLiteral(R"([%1,{"id":"%2","description":"b","quantity":1,"unitPrice":5}])").arg(good, kId)},
        {"null description",
         QStringLiteral(R"([{"id":"%1","description":null,"quantity":1,"unit":"h","unitPrice":5}])").arg(kId)},
        {"quantity as text",
         QStringLiteral(R"([{"id":"%1","description":"a","quantity":"1","unit":"h","unitPrice":5}])").arg(kId)},
        {"id with braces",
         QStringLiteral(R"([{"id":"{%1}","description":"a","quantity":1,"unit":"h","unitPrice":5}])").arg(kId)},
        {"id not a uuid",
         QStringLiteral(R"([{"id":"line-1","description":"a","quantity":1,"unit":"h","unitPrice":5}])")},
        {"element not an object", QStringLiteral("[%1, 3]").arg(good)},
        {"object instead of array", good},
        {"not JSON", QStringLiteral("[{")},
        {"empty text", QString()},
    };
    for (const Row &row : rows)
        EXPECT_FALSE(lineItemsFromJson(row.json)) << row.name;
    // An empty array reads as an empty list, not as a failure.
    EXPECT_EQ(lineItemsFromJson(QStringLiteral("[]")), QList<InvoiceLineItem>());
}

TEST(InvoiceLineItemJson, RoundTripKeepsEveryField)
{
    // These values test precision and characters: 1/3 and 1e-9, non-ASCII quotes and dashes, and
    // an absent VAT rate beside a zero one must all compare equal after reading back.
    const QList<InvoiceLineItem> items{
        {QUuid::createUuid(), QStringLiteral("Postprodukcia – „finál“"), 1.0 / 3.0, QStringLiteral("hod"), 1234.5,
         false, 23.0},
        {QUuid::createUuid(), QStringLiteral("Sekcia"), 0, QString(), 0, true, std::nullopt},
        {QUuid::createUuid(), QStringLiteral("Zľava"), -1, QStringLiteral("ks"), 1e-9, false, 0.0},
    };
    const auto json = lineItemsToJson(items);
    ASSERT_TRUE(json);
    EXPECT_EQ(lineItemsFromJson(*json), items);
}

TEST(InvoiceLineItemJson, NumbersAreWrittenWithoutTheUsersLocale)
{
    LocaleGuard guard;
    // Slovak writes decimals with a comma, yet the JSON must still use points.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const QList<InvoiceLineItem> items{
        {QUuid::createUuid(), QStringLiteral("a"), 1234.5, QStringLiteral("h"), 0.25, false, 20.5}};
    const auto json = lineItemsToJson(items);
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->contains(QStringLiteral("\"quantity\":1234.5"))) << json->toStdString();
    EXPECT_TRUE(json->contains(QStringLiteral("\"unitPrice\":0.25"))) << json->toStdString();
    EXPECT_TRUE(json->contains(QStringLiteral("\"vatRate\":20.5"))) << json->toStdString();
}

TEST(InvoiceLineItemJson, NumbersJsonCannotCarryRefuseTheWrite)
{
    // JSON has no NaN or infinity, so any of them in quantity, price or VAT rate makes the write
    // return nothing.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double value : bad) {
        InvoiceLineItem quantity{QUuid::createUuid(), QStringLiteral("a"), value, QStringLiteral("h"), 1, false, {}};
        InvoiceLineItem price{QUuid::createUuid(), QStringLiteral("a"), 1, QStringLiteral("h"), value, false, {}};
        InvoiceLineItem rate{QUuid::createUuid(), QStringLiteral("a"), 1, QStringLiteral("h"), 1, false, value};
        EXPECT_FALSE(lineItemsToJson({quantity})) << value;
        EXPECT_FALSE(lineItemsToJson({price})) << value;
        EXPECT_FALSE(lineItemsToJson({rate})) << value;
    }
}

TEST(EmailLogEntryJson, ReadsDatesFromTheReferenceDateAndWritesAllFourKeys)
{
    struct Row {
        const char *name;
        const char *date;
        QDateTime expected;
    };
    // date counts seconds from 2001-01-01 00:00 UTC. 757382400 is 8766 days (24 years plus 6 leap
    // days) × 86400 s, which lands on 2025-01-01. Fractions become milliseconds, and negative
    // values go back before that date.
    const Row rows[] = {
        {"zero", "0", QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc())},
        {"fraction", "0.25", QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0, 250), QTimeZone::utc())},
        {"negative", "-86400", QDateTime(QDate(2000, 12, 31), QTime(0, 0), QTimeZone::utc())},
        {"2025", "757382400", QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc())},
    };
    for (const Row &row : rows) {
        const QString json = QStringLiteral(R"([{"id":"%1","email":"a@b.sk","date":%2,"isReminder":true}])")
                                 .arg(kId, QString::fromLatin1(row.date));
        const auto log = emailLogFromJson(json);
        ASSERT_TRUE(log) << row.name;
        ASSERT_EQ(log->size(), 1) << row.name;
        EXPECT_EQ(log->first().date, row.expected) << row.name;
        EXPECT_TRUE(log->first().isReminder) << row.name;
        EXPECT_EQ(log->first().email, QStringLiteral("a@b.sk")) << row.name;

        const auto written = emailLogToJson(*log);
        ASSERT_TRUE(written) << row.name;
        const QJsonObject object = onlyObjectOf(*written);
        // Exactly four keys are written, and date comes back as the same number of seconds that
        // was read.
        EXPECT_EQ(object.keys(), (QStringList{"date", "email", "id", "isReminder"})) << row.name;
        EXPECT_EQ(object.value("date").toDouble(), QString::fromLatin1(row.date).toDouble()) << row.name;
    }
}

TEST(EmailLogEntryJson, EveryKeyIsRequired)
{
    // Each object drops one key, gives it the wrong type or null, or carries a date out of range.
    // Paired with a good object, each must still fail the whole read.
    const char *objects[] = {
        R"({"id":"%1","email":"a@b.sk","date":0})",
        R"({"id":"%1","email":"a@b.sk","isReminder":false})",
        R"({"id":"%1","date":0,"isReminder":false})",
        R"({"email":"a@b.sk","date":0,"isReminder":false})",
        R"({"id":"%1","email":"a@b.sk","date":"0","isReminder":false})",
        R"({"id":"%1","email":"a@b.sk","date":0,"isReminder":0})",
        R"({"id":"%1","email":null,"date":0,"isReminder":false})",
        R"({"id":"%1","email":"a@b.sk","date":1e300,"isReminder":false})",
    };
    const QString good = QStringLiteral(R"({"id":"%1","email":"a@b.sk","date":0,"isReminder":false})").arg(kId);
    for (const char *object : objects) {
        const QString json = QStringLiteral("[%1,%2]").arg(good, QString::fromLatin1(object).arg(kId));
        EXPECT_FALSE(emailLogFromJson(json)) << object;
    }
}

TEST(EmailLogEntryJson, RoundTripAndInvalidDate)
{
    // A UTC date with milliseconds, a local-time date, and an entry with a failure reason must
    // each read back equal.
    const QList<EmailLogEntry> log{
        {QUuid::createUuid(), QStringLiteral("klient@firma.sk"),
         QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 589), QTimeZone::utc()), false},
        {QUuid::createUuid(), QStringLiteral("klient@firma.sk"), QDateTime(QDate(1999, 7, 1), QTime(23, 0)), true},
        // A failed attempt keeps its reason under a key of its own, which earlier versions pass over.
        {QUuid::createUuid(), QStringLiteral("klient@firma.sk"),
         QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc()), false, QStringLiteral("server neodpovedal")},
    };
    const auto json = emailLogToJson(log);
    ASSERT_TRUE(json);
    EXPECT_EQ(emailLogFromJson(*json), log);
    // The failure key is written only for an entry that has a reason.
    const QJsonArray written = QJsonDocument::fromJson(json->toUtf8()).array();
    EXPECT_FALSE(written.at(0).toObject().contains(QStringLiteral("failure")));
    EXPECT_EQ(written.at(2).toObject().value(QStringLiteral("failure")).toString(),
              QStringLiteral("server neodpovedal"));

    // An invalid date cannot be written, so the whole write returns nothing.
    EXPECT_FALSE(emailLogToJson({EmailLogEntry{QUuid::createUuid(), QStringLiteral("a@b.sk"), QDateTime(), false}}));
}
