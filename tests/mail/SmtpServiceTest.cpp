// The sender's decisions before any byte goes to a server: settings, password, addresses, and the
// one answer on the main thread.
#include "mail/SmtpService.h"
#include "mail/EmailPrinters.h"
#include "model/MemoryPreferences.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

using namespace tolm;

namespace {

// The account uses port 587 without implicit TLS. The transport is a lambda that records the
// request and its thread and reports success, so no test opens a connection.
class SmtpServiceTest : public ::testing::Test {
protected:
    SmtpServiceTest()
    {
        SmtpSettings account;
        account.host = QStringLiteral("smtp.example.test");
        account.port = 587;
        account.useTLS = false;
        account.username = QStringLiteral("jana@example.test");
        account.save(preferences);
        keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                           QStringLiteral("tajné"));
        service.setTransport([this](const SmtpTransferRequest &request) {
            // Counting transfers lets a test prove that a refusal happened before any connection.
            ++transfers;
            lastRequest = request;
            // The thread is recorded so a test can show the transfer ran off the main thread.
            transferThread = QThread::currentThread();
            return SmtpResult();
        });
    }

    // Sends and waits for the one answer.
    SmtpResult send(const EmailMessage &message)
    {
        int answers = 0;
        SmtpResult result;
        service.send(message, [&](const SmtpResult &r) {
            ++answers;
            result = r;
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        });
        // The answer must not come synchronously inside send.
        EXPECT_EQ(answers, 0) << "the answer never comes before send returns";
        EXPECT_TRUE(test::waitUntil([&] { return answers > 0; }));
        // Extra events are flushed so that a second, queued answer would be counted by the next
        // check.
        QCoreApplication::processEvents();
        EXPECT_EQ(answers, 1);
        return result;
    }

    static EmailMessage message(const QString &to = QStringLiteral("klient@example.test"))
    {
        EmailMessage m;
        m.to = to;
        m.subject = QStringLiteral("Test");
        m.body = QStringLiteral("Body");
        return m;
    }

    MemoryPreferences preferences;
    FakeKeychain keychain;
    // Members are initialised in declaration order, so preferences and keychain exist before the
    // service that takes them. No limits are passed here.
    SmtpService service{preferences, keychain, QtTaskScheduler::shared()};
    int transfers = 0;
    SmtpTransferRequest lastRequest;
    QThread *transferThread = nullptr;
};

} // namespace

TEST_F(SmtpServiceTest, SendsThroughTheAccountWithThePasswordFromTheKeychainOffTheMainThread)
{
    EmailMessage m = message();
    m.bcc = QStringLiteral("jana@example.test");
    EXPECT_EQ(send(m), SmtpResult());
    ASSERT_EQ(transfers, 1);
    EXPECT_NE(transferThread, QCoreApplication::instance()->thread());
    // Because useTLS is false, the scheme is smtp, not smtps, and the stored port is kept.
    EXPECT_EQ(lastRequest.server.toString(), QStringLiteral("smtp://smtp.example.test:587"));
    EXPECT_EQ(lastRequest.username, QStringLiteral("jana@example.test"));
    // The password reaches the transport as UTF-8 bytes, so the accented letter takes two bytes.
    EXPECT_EQ(lastRequest.password, QStringLiteral("tajné").toUtf8());
    // The recipients are the To address followed by the bcc.
    EXPECT_EQ(lastRequest.recipients, QList<QString>({"klient@example.test", "jana@example.test"}));
    EXPECT_TRUE(lastRequest.message.contains("To: klient@example.test\r\n"));
    EXPECT_FALSE(lastRequest.message.contains("jana@example.test\r\nMessage")) << "no header names the blind copy";
}

TEST_F(SmtpServiceTest, AnEmptyBlindCopyAddsNoRecipient)
{
    EmailMessage m = message();
    m.bcc = QString();
    EXPECT_EQ(send(m), SmtpResult());
    EXPECT_EQ(lastRequest.recipients, QList<QString>({"klient@example.test"}));
}

TEST_F(SmtpServiceTest, WithoutHostOrUserNameNothingIsAskedOfTheKeychain)
{
    // Each pass restores both fields and then blanks one. The unchanged keychain read count shows
    // the check happens before any keychain access.
    for (const char *key : {SmtpSettings::kHostKey, SmtpSettings::kUsernameKey}) {
        SmtpSettings account = service.settings();
        account.host = QStringLiteral("smtp.example.test");
        account.username = QStringLiteral("jana@example.test");
        account.save(preferences);
        preferences.setValue(QLatin1String(key), QString());
        const int readsBefore = keychain.reads();
        const SmtpResult result = send(message());
        ASSERT_TRUE(result) << key;
        EXPECT_EQ(result->description(),
                  QStringLiteral("SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail."));
        EXPECT_EQ(keychain.reads(), readsBefore);
    }
    EXPECT_EQ(transfers, 0);
}

TEST_F(SmtpServiceTest, MissingPasswordAndKeychainFailureAreToldApart)
{
    // An empty failure text, set later, clears the fake keychain's error.
    keychain.setFailure(QStringLiteral("The collection is locked"));
    SmtpResult result = send(message());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, SmtpError::Kind::keychainFailed);
    EXPECT_EQ(result->description(),
              QStringLiteral("Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: The collection is locked"));

    keychain.setFailure(QString());
    bool removed = false;
    // After the secret is deleted, a missing password gets its own text, distinct from a keychain
    // that cannot be read.
    service.deletePassword(nullptr, [&](const KeychainResult &r) { removed = r.isOk(); });
    ASSERT_TRUE(test::waitUntil([&] { return removed; }));
    result = send(message());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->description(), QStringLiteral("Chýba heslo SMTP účtu."));
    EXPECT_EQ(transfers, 0);
}

TEST_F(SmtpServiceTest, AnEmptyStoredPasswordStillSends)
{
    bool saved = false;
    // A stored empty password counts as present and is sent as an empty byte array.
    service.savePassword(QString(), nullptr, [&](const KeychainResult &r) { saved = r.isOk(); });
    ASSERT_TRUE(test::waitUntil([&] { return saved; }));
    EXPECT_EQ(send(message()), SmtpResult());
    EXPECT_EQ(lastRequest.password, QByteArray());
}

TEST_F(SmtpServiceTest, AddressesThatCouldInjectAreRefusedBeforeAnyConnection)
{
    // The rejected inputs are a CRLF header injection, two addresses joined by a comma, and an
    // empty string.
    const QList<QString> recipients{QStringLiteral("a@example.test\r\nBcc: b@example.test"),
                                    QStringLiteral("a@example.test, b@example.test"), QString()};
    for (const QString &to : recipients) {
        const SmtpResult result = send(message(to));
        ASSERT_TRUE(result) << to.toStdString();
        EXPECT_EQ(result->kind, SmtpError::Kind::invalidAddress);
        EXPECT_EQ(result->description(), QStringLiteral("„%1“ nie je jedna platná e-mailová adresa.").arg(to));
    }
    EmailMessage withBadCopy = message();
    withBadCopy.bcc = QStringLiteral("<x@example.test>");
    EXPECT_EQ(send(withBadCopy), SmtpError::invalidAddress(QStringLiteral("<x@example.test>")));

    SmtpSettings account = service.settings();
    // The username is checked as an address too, since a CRLF in it is refused with
    // invalidAddress.
    account.username = QStringLiteral("jana@example.test\r\nRCPT TO:<x@example.test>");
    account.save(preferences);
    EXPECT_EQ(send(message()), SmtpError::invalidAddress(account.username));
    EXPECT_EQ(transfers, 0);
}

TEST_F(SmtpServiceTest, AHostThatIsNoServerAddressIsRefused)
{
    SmtpSettings account = service.settings();
    // A host carrying a path and a query is not a server address.
    account.host = QStringLiteral("evil.test/x?y");
    account.save(preferences);
    const SmtpResult result = send(message());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, SmtpError::Kind::invalidServer);
    EXPECT_EQ(transfers, 0);
}

TEST_F(SmtpServiceTest, SettingsAreReadAfreshForEveryMessage)
{
    EXPECT_EQ(send(message()), SmtpResult());
    SmtpSettings account = service.settings();
    account.host = QStringLiteral("mail.example.test");
    account.port = 465;
    account.useTLS = true;
    account.save(preferences);
    // Both the settings and the password are re-read on each send, so this second send goes as
    // smtps to port 465 with the new password.
    keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                       QStringLiteral("nové"));
    EXPECT_EQ(send(message()), SmtpResult());
    EXPECT_EQ(lastRequest.server.toString(), QStringLiteral("smtps://mail.example.test:465"));
    EXPECT_EQ(lastRequest.password, QStringLiteral("nové").toUtf8());
}

TEST_F(SmtpServiceTest, AccountCheckNeedsHostUserAndAStoredPassword)
{
    // If no state arrives, the waitUntil expectation fails and a default state is returned.
    const auto check = [this] {
        std::optional<SmtpAccountState> state;
        service.checkAccount(nullptr, [&](const SmtpAccountState &s) { state = s; });
        EXPECT_TRUE(test::waitUntil([&] { return state.has_value(); }));
        return state.value_or(SmtpAccountState());
    };
    EXPECT_EQ(check().status, SmtpAccountState::Status::ready);
    keychain.setFailure(QStringLiteral("no answer"));
    const SmtpAccountState failed = check();
    EXPECT_EQ(failed.status, SmtpAccountState::Status::keychainFailed);
    EXPECT_EQ(failed.keychainError, QStringLiteral("no answer"));
    keychain.setFailure(QString());
    preferences.setValue(QLatin1String(SmtpSettings::kHostKey), QString());
    EXPECT_EQ(check().status, SmtpAccountState::Status::incomplete);
}

TEST(SmtpErrorText, AFailedTransferIsToldByWhatItsCodeMeansNotByTheLibrarysEnglish)
{
    const struct {
        int code;
        const char *detail;
        // When reason is null, the expected text is the code alone, ending in a period.
        const char *reason; // nullptr: the code alone
    } rows[] = {
        {67, "Login denied", "server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail."},
        {7, "Failed to connect to 127.0.0.1 port 1: Connection refused",
         "k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu."},
        {60, "SSL certificate problem: self-signed certificate",
         "certifikát servera nie je dôveryhodný, správa preto neodišla."},
        {64, "STARTTLS not supported.", "server neponúka šifrované spojenie (STARTTLS), správa preto neodišla."},
        {55, "RCPT failed: 550", "server odmietol adresu príjemcu."},
        {55, "Send failure: Broken pipe", "spojenie so serverom sa prerušilo."},
        {43, "A libcurl function was given a bad argument", nullptr},
    };
    for (const auto &row : rows) {
        const QString text = SmtpError::transferFailed(row.code, QString::fromUtf8(row.detail)).description();
        const QString expected =
            row.reason
                ? QStringLiteral("Odosielanie zlyhalo (kód %1): %2").arg(row.code).arg(QString::fromUtf8(row.reason))
                : QStringLiteral("Odosielanie zlyhalo (kód %1).").arg(row.code);
        EXPECT_EQ(text, expected) << row.detail;
    }
}
