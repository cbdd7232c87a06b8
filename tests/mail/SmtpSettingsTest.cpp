// The account settings: their keys, what an absent key reads as, and the server address.
#include "mail/SmtpSettings.h"
#include "mail/EmailPrinters.h"
#include "model/MemoryPreferences.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(SmtpSettings, NothingStoredReadsAsImplicitTlsOnPort465)
{
    MemoryPreferences preferences;
    // An empty store gives port 465 with TLS on and empty text fields. The write count of zero
    // shows that loading does not store these defaults.
    const SmtpSettings settings = SmtpSettings::load(preferences);
    EXPECT_EQ(settings.host, QString());
    EXPECT_EQ(settings.port, 465);
    EXPECT_EQ(settings.username, QString());
    EXPECT_TRUE(settings.useTLS);
    EXPECT_EQ(settings.fromName, QString());
    EXPECT_FALSE(settings.hasAccount());
    EXPECT_EQ(preferences.writeCount(), 0);
}

TEST(SmtpSettings, StoredPortZeroReadsAs465)
{
    MemoryPreferences preferences;
    // A stored port of 0 is not used; it reads back as 465.
    preferences.setValue(QStringLiteral("smtp.port"), 0);
    EXPECT_EQ(SmtpSettings::load(preferences).port, 465);
}

TEST(SmtpSettings, SaveWritesAllFiveKeys)
{
    MemoryPreferences preferences;
    SmtpSettings settings;
    settings.host = QStringLiteral("smtp.example.test");
    settings.port = 587;
    settings.username = QStringLiteral("jana@example.test");
    settings.useTLS = false;
    settings.fromName = QStringLiteral("Jana");
    settings.save(preferences);
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.host")).toString(), QStringLiteral("smtp.example.test"));
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.port")).toLongLong(), 587);
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.username")).toString(), QStringLiteral("jana@example.test"));
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.tls")).toBool(), false);
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.fromName")).toString(), QStringLiteral("Jana"));
    // Loading what was saved yields an equal value, so all five fields survive the round trip.
    EXPECT_EQ(SmtpSettings::load(preferences), settings);
}

TEST(SmtpSettings, ServerUrlFollowsTheTlsChoiceAndRefusesWhatIsNoHost)
{
    struct Row {
        QString host;
        int port;
        bool tls;
        // An empty url means serverUrl() is refused, and its encoded form is empty.
        QString url; // empty: refused
    };
    // IPv6 hosts get brackets and non-ASCII hosts become punycode. Credentials, paths and trailing
    // spaces are refused, as are ports outside 0 to 65535, such as -5 and 70000.
    const QList<Row> rows{
        {QStringLiteral("smtp.example.test"), 465, true, QStringLiteral("smtps://smtp.example.test:465")},
        {QStringLiteral("smtp.example.test"), 587, false, QStringLiteral("smtp://smtp.example.test:587")},
        {QStringLiteral("127.0.0.1"), 2525, false, QStringLiteral("smtp://127.0.0.1:2525")},
        {QStringLiteral("::1"), 465, true, QStringLiteral("smtps://[::1]:465")},
        {QStringLiteral("pošta.example.test"), 465, true, QStringLiteral("smtps://xn--pota-h6a.example.test:465")},
        {QStringLiteral("user:pw@evil.test"), 465, true, QString()},
        {QStringLiteral("evil.test/path"), 465, true, QString()},
        {QStringLiteral("smtp.example.test "), 465, true, QString()},
        {QStringLiteral("smtp.example.test"), -5, true, QString()},
        {QStringLiteral("smtp.example.test"), 70000, true, QString()},
    };
    for (const Row &row : rows) {
        SmtpSettings settings;
        settings.host = row.host;
        settings.port = row.port;
        settings.useTLS = row.tls;
        EXPECT_EQ(QString::fromLatin1(settings.serverUrl().toEncoded()), row.url) << row.host.toStdString();
    }
}
