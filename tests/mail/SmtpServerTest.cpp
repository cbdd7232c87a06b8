// The sender against a real SMTP server on 127.0.0.1: implicit TLS and STARTTLS with login, the
// message as a mail program reads it back, and the failures a user meets (wrong password, a server
// that cannot encrypt, a certificate that is not trusted).
#include "mail/EmailPrinters.h"
#include "support/SmtpPeer.h"
#include "mail/SmtpService.h"
#include "model/MemoryPreferences.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace tolm;

namespace {

// Each test gets its own peer, preferences, fake keychain and limits. The service stays null until
// startServer builds it, because its limits must already carry the peer's certificate file.
class SmtpServerTest : public ::testing::Test {
protected:
    // Starts the server and points the account at it; skips the test where the server cannot run.
    bool startServer(test::SmtpPeer::Mode mode)
    {
        QString error;
        // A peer that cannot start is not a failure. Its error text becomes skipReason, which
        // START_SERVER_OR_SKIP streams into GTEST_SKIP.
        if (!peer.start(mode, &error)) {
            skipReason = error;
            return false;
        }
        // The peer's own settings go into the preferences, so the service reads the local server's
        // host, port and user from there.
        peer.settings().save(preferences);
        // Trusting the peer's certificate file as the CA lets TLS verification pass. The
        // untrusted-certificate test swaps in a different file.
        limits.caFile = peer.certificateFile();
        // The limits are handed over at construction, so caFile must be set before this line. A
        // later change to limits needs a new service.
        service = std::make_unique<SmtpService>(preferences, keychain, QtTaskScheduler::shared(), limits);
        // The correct password is stored by default. The wrong-password test overwrites it after
        // the server has started.
        setPassword(QString::fromUtf8(test::SmtpPeer::kPassword));
        return true;
    }

    void setPassword(const QString &password)
    {
        // This writes under the same service and account names that SmtpService reads, so the next
        // send picks up this password.
        keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                           password);
    }

    // The callback sets locals captured by reference, and waitUntil pumps until it fires or 60
    // seconds pass. On a timeout the EXPECT records the failure and the default result is
    // returned.
    SmtpResult send(const EmailMessage &message)
    {
        bool answered = false;
        SmtpResult result;
        service->send(message, [&](const SmtpResult &r) {
            answered = true;
            result = r;
        });
        EXPECT_TRUE(test::waitUntil([&] { return answered; }, 60000));
        return result;
    }

    // The bcc is the peer's own user, so a delivered message should list two RCPT recipients while
    // no header names the copy.
    static EmailMessage invoiceMessage()
    {
        EmailMessage message;
        message.to = QStringLiteral("klient@example.test");
        message.subject = QStringLiteral("Faktúra: F2025001");
        message.body = QStringLiteral("Dobrý deň,\nv prílohe posielame faktúru F2025001.\n\nS pozdravom\nJana");
        QByteArray pdf("%PDF-1.7\n");
        // Since 37 is odd, i*37 % 256 walks all 256 values once per 256 steps; for example i=7
        // gives 259 % 256 = 3. The attachment therefore holds bytes that only base64 can carry.
        for (int i = 0; i < 4000; ++i)
            pdf += char(i * 37 % 256); // every byte value, lines far longer than SMTP allows unencoded
        message.pdfAttachment = pdf;
        message.pdfFilename = QStringLiteral("F2025001.pdf");
        message.bcc = QString::fromUtf8(test::SmtpPeer::kUser);
        return message;
    }

    test::SmtpPeer peer;
    MemoryPreferences preferences;
    FakeKeychain keychain;
    // The fixture keeps its own copy of the limits so a test can derive a variant, as the
    // certificate test does with strangers.
    SmtpTransferLimits limits;
    std::unique_ptr<SmtpService> service;
    QString skipReason;
};

// GTEST_SKIP returns from the function it is written in, so the skip has to expand inside the TEST
// body rather than in startServer.
#define START_SERVER_OR_SKIP(mode)                                                                                     \
    if (!startServer(mode))                                                                                            \
    GTEST_SKIP() << skipReason.toStdString()

} // namespace

TEST_F(SmtpServerTest, ImplicitTlsDeliversTheMessageAsAMailProgramReadsIt)
{
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::implicitTls);
    const EmailMessage message = invoiceMessage();
    // An empty SmtpResult means success. Failures are non-empty and are read through ->code and
    // ->description().
    ASSERT_EQ(send(message), SmtpResult());

    // The peer reports each accepted message as a JSON object with the envelope, the raw bytes and
    // a parsed view.
    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject &mail = received.first();
    EXPECT_TRUE(mail["authenticated"].toBool());
    EXPECT_EQ(mail["mailFrom"].toString(), QString::fromUtf8(test::SmtpPeer::kUser));
    // The envelope carries the To address first and then the blind copy.
    EXPECT_EQ(mail["rcptTos"].toArray(),
              QJsonArray({QStringLiteral("klient@example.test"), QString::fromUtf8(test::SmtpPeer::kUser)}));

    const QJsonObject parsed = mail["parsed"].toObject();
    // An empty defects list means the parser found nothing malformed in the headers or MIME
    // structure.
    EXPECT_EQ(parsed["defects"].toArray(), QJsonArray());
    EXPECT_EQ(parsed["subject"].toString(), QStringLiteral("Faktúra: F2025001"));
    EXPECT_EQ(parsed["to"].toString(), QStringLiteral("klient@example.test"));
    EXPECT_EQ(parsed["fromDisplayNames"].toArray(), QJsonArray({QStringLiteral("Jana Nováková")}));
    EXPECT_EQ(parsed["fromAddresses"].toArray(), QJsonArray({QString::fromUtf8(test::SmtpPeer::kUser)}));
    // The blind copy travels only in the envelope. No header of any letter case may be named Bcc.
    for (const QJsonValue name : parsed["headerNames"].toArray())
        EXPECT_NE(name.toString().toLower(), QStringLiteral("bcc"));
    EXPECT_EQ(parsed["text"].toString(), message.body);
    const QJsonArray attachments = parsed["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()["filename"].toString(), QStringLiteral("F2025001.pdf"));
    EXPECT_EQ(attachments[0].toObject()["contentType"].toString(), QStringLiteral("application/pdf"));
    // The peer returns the attachment as base64 text, so it is decoded before the byte-for-byte
    // comparison with the original PDF.
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject()["data"].toString().toLatin1()), *message.pdfAttachment);
    // With implicit TLS the connection is encrypted from the first byte, so no upgrade command may
    // appear.
    EXPECT_FALSE(peer.commands().contains(QStringLiteral("STARTTLS")));
}

TEST_F(SmtpServerTest, StartTlsUpgradesTheConnectionBeforeLoggingIn)
{
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::startTls);
    EmailMessage message = invoiceMessage();
    // A non-ASCII filename with spaces and a dot must survive the MIME encoding and be read back
    // unchanged.
    message.pdfFilename = QStringLiteral("Faktúra č. 7.pdf");
    // The CR and LF in this subject must not start a new header. The expected subject shows each
    // of them turned into a space, which is why two spaces appear.
    message.subject = QStringLiteral("Hello\r\nBcc: intruder@example.test");
    ASSERT_EQ(send(message), SmtpResult());

    const QStringList commands = peer.commands();
    const qsizetype starttls = commands.indexOf(QStringLiteral("STARTTLS"));
    ASSERT_GE(starttls, 0) << commands.join(u',').toStdString();
    const auto auth = std::find_if(commands.begin(), commands.end(),
                                   [](const QString &c) { return c.startsWith(QStringLiteral("AUTH")); });
    ASSERT_NE(auth, commands.end());
    // The position of the first AUTH command must lie after STARTTLS in the peer's command log.
    EXPECT_GT(auth - commands.begin(), starttls) << "the password travels only inside TLS";

    const QList<QJsonObject> received = peer.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject parsed = received.first()["parsed"].toObject();
    EXPECT_EQ(parsed["subject"].toString(), QStringLiteral("Hello  Bcc: intruder@example.test"));
    // Only two recipients arrive, so the injected Bcc text added none.
    EXPECT_EQ(received.first()["rcptTos"].toArray().size(), 2);
    EXPECT_EQ(parsed["attachments"].toArray()[0].toObject()["filename"].toString(), QStringLiteral("Faktúra č. 7.pdf"));
}

TEST_F(SmtpServerTest, LongSubjectsArriveFoldedAndReadBackAsWritten)
{
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::implicitTls);
    struct Row {
        const char *name;
        QString subject;
    };
    // The first subject is 43 characters repeated 28 times (1204) and then cut to 1200. The second
    // has no blank at which to fold. The third needs encoded words, and trimmed drops its final
    // space.
    const QList<Row> rows{
        {"1,200 characters of words", QStringLiteral("Faktura F2026001 za graficke prace, marec. ").repeated(28).left(1200)},
        {"1,200 characters without a blank", QString(1200, u'x')},
        {"long and accented", QStringLiteral("Faktúra F2026001 za grafické práce — ďakujeme! ").repeated(10).trimmed()},
    };
    for (const Row &row : rows) {
        EmailMessage message = invoiceMessage();
        message.subject = row.subject;
        ASSERT_EQ(send(message), SmtpResult()) << row.name;
    }
    const QList<QJsonObject> received = peer.messages();
    // The peer lists messages in the order they arrived, so index i matches rows[i].
    ASSERT_EQ(received.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject parsed = received[i]["parsed"].toObject();
        EXPECT_EQ(parsed["subject"].toString(), rows[i].subject) << rows[i].name;
        EXPECT_EQ(parsed["defects"].toArray(), QJsonArray()) << rows[i].name;
        const QByteArray raw = QByteArray::fromBase64(received[i]["raw"].toString().toLatin1());
        // The head ends at the first empty line. Splitting at '\n' keeps each '\r', so 79 bytes
        // means 78 characters plus CR.
        const QByteArray head = raw.left(raw.indexOf("\r\n\r\n"));
        for (const QByteArray &line : head.split('\n'))
            EXPECT_LE(line.size(), 79) << rows[i].name << ": " << line.toStdString();
    }
}

TEST_F(SmtpServerTest, WrongPasswordIsCode67)
{
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::implicitTls);
    // The password is read from the keychain for each message, so replacing it after startServer
    // takes effect on this send.
    setPassword(QStringLiteral("nesprávne"));
    const SmtpResult result = send(invoiceMessage());
    ASSERT_TRUE(result);
    // 67 is libcurl's code for a denied login.
    EXPECT_EQ(result->code, 67);
    EXPECT_TRUE(result->description().startsWith(QStringLiteral("Odosielanie zlyhalo (kód 67): ")))
        << result->description().toStdString();
    // A failed login must stop the session before any message content is sent.
    EXPECT_FALSE(peer.commands().contains(QStringLiteral("DATA")));
    EXPECT_TRUE(peer.messages().isEmpty());
}

TEST_F(SmtpServerTest, AServerWithoutStartTlsIsCode64AndGetsNoMessage)
{
    // Plain mode offers no encryption. The service must give up with 64, libcurl's code for a
    // failure to use SSL, before it logs in or names a sender.
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::plain);
    const SmtpResult result = send(invoiceMessage());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, 64);
    EXPECT_TRUE(result->description().startsWith(QStringLiteral("Odosielanie zlyhalo (kód 64): ")))
        << result->description().toStdString();
    const QStringList commands = peer.commands();
    for (const QString &command : commands) {
        EXPECT_FALSE(command.startsWith(QStringLiteral("AUTH"))) << "no password in the clear";
        EXPECT_FALSE(command.startsWith(QStringLiteral("MAIL")));
        EXPECT_NE(command, QStringLiteral("DATA"));
    }
    EXPECT_TRUE(peer.messages().isEmpty());
}

TEST_F(SmtpServerTest, ACertificateThatIsNotTrustedStopsBeforeTheLogin)
{
    START_SERVER_OR_SKIP(test::SmtpPeer::Mode::implicitTls);
    // Another throw-away certificate is trusted in place of the server's own.
    QTemporaryDir other;
    QString error;
    // A fresh self-signed certificate is written into the temporary directory. The service is
    // rebuilt because limits are fixed at construction.
    ASSERT_TRUE(test::makeLocalCertificate(other.path(), &error)) << error.toStdString();
    SmtpTransferLimits strangers = limits;
    strangers.caFile = other.filePath(QStringLiteral("cert.pem"));
    service = std::make_unique<SmtpService>(preferences, keychain, QtTaskScheduler::shared(), strangers);

    const SmtpResult result = send(invoiceMessage());
    ASSERT_TRUE(result);
    // 60 is libcurl's code for a peer certificate that failed verification, which happens before
    // any AUTH command can be sent.
    EXPECT_EQ(result->code, 60) << result->description().toStdString();
    EXPECT_TRUE(peer.commands().filter(QStringLiteral("AUTH")).isEmpty());
    EXPECT_TRUE(peer.messages().isEmpty());
}
