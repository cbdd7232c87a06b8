// The e-mail tab: the account stored once typing pauses, the port checked, the password in the
// keychain, and the test message through the application's sender.
#include "SettingsWindowFixture.h"
#include "support/TestSupport.h"

#include "mail/SmtpService.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "settings/EmailAccountForm.h"
#include "settings/EmailTabView.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QPushButton>

using namespace tolm;
using namespace tolm::test;

namespace {

// Service and account under which the sender keeps the password. The tests seed and read the fake
// keychain with this same pair, so they look at the entry the tab writes.
const QString kService = QString::fromLatin1(SmtpService::kKeychainService);
const QString kAccount = QString::fromLatin1(SmtpService::kKeychainAccount);

// Each case pairs a typed text with the port it must give, or none. The text is streamed after a
// failure so the bad case is named. Surrounding blanks are accepted (" 587 " gives 587). An
// explicit sign, an empty text, a non-digit, a number past int range, and 0 or 65536 just outside
// the range all give no port.
TEST(SmtpPort, OnlyWholeNumbersFrom1To65535AreAPort)
{
    struct Case {
        const char *text;
        std::optional<int> port;
    };
    for (const Case &c :
         {Case{"465", 465}, Case{" 587 ", 587}, Case{"1", 1}, Case{"65535", 65535}, Case{"0", {}}, Case{"65536", {}},
          Case{"-25", {}}, Case{"+25", {}}, Case{"", {}}, Case{"58a", {}}, Case{"99999999999999999999", {}}})
        EXPECT_EQ(parseSmtpPort(QString::fromLatin1(c.text)), c.port) << c.text;
}

// The recipient is kept exactly as passed, the subject and body are fixed texts, and the message
// carries neither a PDF attachment nor a blind copy.
TEST(SmtpTestMessage, FixedSubjectAndBodyToTheAddressAsTyped)
{
    const EmailMessage message = testEmailMessage(QStringLiteral("test@example.org"));
    EXPECT_EQ(message.to, QStringLiteral("test@example.org"));
    EXPECT_EQ(message.subject, u("Tolm – testovací e-mail"));
    EXPECT_EQ(message.body, u("Testovací e-mail z Tolm. Konfigurácia SMTP funguje správne."));
    EXPECT_FALSE(message.pdfAttachment);
    EXPECT_FALSE(message.bcc);
}

// Wires a real SmtpService to a fake keychain and to a scheduler driven by the fixture's clock.
// The network transport is replaced by a lambda that records each request and answers with the
// preset result.
struct EmailTab : SettingsWindowFixture {
    // Tasks posted here run only when runPending is called, which is why settle and waitUntil both
    // pump it.
    FakeTaskScheduler scheduler{clock};
    FakeKeychain keychain;
    SmtpService smtp{preferences, keychain, scheduler};
    // Every request the transport received, in order; a test that must not send checks that it
    // stays empty.
    QList<SmtpTransferRequest> sent;
    // Empty means the transport reports success; a set error makes every send fail with it.
    std::optional<SmtpError> answer;

    EmailTab()
    {
        // Installed before open so the tab built later talks to this instance.
        services.smtp = &smtp;
        // Captures this, so sent and answer are used at call time and a test may set answer after
        // construction.
        smtp.setTransport([this](const SmtpTransferRequest &request) -> SmtpResult {
            sent << request;
            return answer;
        });
    }
    // Null whenever another tab is current, since the current tab is cast to EmailTabView.
    EmailTabView *tab() const { return qobject_cast<EmailTabView *>(window->currentTab()); }
    // Settles after showing the tab so the keychain read that fills the password field has
    // finished before the test inspects it.
    EmailTabView &openTab()
    {
        open();
        showTab(SettingsTab::email);
        settle();
        return *tab();
    }
    // Lets the keychain and the sender answer.
    void settle(int ms = 50)
    {
        // Pumps for a fixed wall time rather than until a condition. This lets a test show that
        // something has not happened yet, as the password test does.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            scheduler.runPending();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    // Every poll first runs due scheduler tasks; without that, work posted to the fake scheduler
    // would never run and the wait would time out.
    bool waitUntil(const std::function<bool()> &condition)
    {
        return test::waitUntil([&] {
            scheduler.runPending();
            return condition();
        });
    }
};

// A first opening shows the defaults: empty host and password, port 465, TLS on. Opening alone
// writes nothing to preferences.
TEST_F(EmailTab, FirstOpeningShowsTheSendersDefaultsAndStoresNothing)
{
    openTab();
    EXPECT_EQ(tab()->host()->text(), QString());
    EXPECT_EQ(tab()->port()->text(), QStringLiteral("465"));
    EXPECT_TRUE(tab()->tls()->isChecked());
    EXPECT_EQ(tab()->password()->text(), QString());
    EXPECT_TRUE(preferences.keys().isEmpty());
    // The sender reads the same default.
    EXPECT_TRUE(smtp.settings().useTLS);
    // With every field at its default the test button is disabled; later tests enable it by typing
    // a test address.
    EXPECT_FALSE(tab()->testButton()->isEnabled());
    savePicture(QStringLiteral("email"));
}

// Storage waits for a pause in typing, then writes host, port, TLS, username and sender name
// together. That is why port 465 and TLS true appear even though only the host was typed.
TEST_F(EmailTab, TypingIsStoredOnceItPausesAndAllFiveKeysTogether)
{
    openTab();
    replaceText(tab()->host(), QStringLiteral("smtp.example.org"));
    // Checked before any scheduler task or event has run, so the write must not happen per
    // keystroke.
    EXPECT_FALSE(preferences.contains(QStringLiteral("smtp.host"))); // not per keystroke
    EXPECT_TRUE(waitUntil([&] { return preferences.contains(QStringLiteral("smtp.host")); }));
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.host")).toString(), QStringLiteral("smtp.example.org"));
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.port")).toInt(), 465);
    EXPECT_TRUE(preferences.value(QStringLiteral("smtp.tls")).toBool());
    EXPECT_TRUE(preferences.contains(QStringLiteral("smtp.username")));
    EXPECT_TRUE(preferences.contains(QStringLiteral("smtp.fromName")));

    // Leaving the tab stores what was still waiting.
    replaceText(tab()->username(), QStringLiteral("eva@example.org"));
    // Leaving the tab flushes the pending write synchronously; the value is checked without any
    // wait.
    showTab(SettingsTab::general);
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.username")).toString(), QStringLiteral("eva@example.org"));
}

// saveNow forces the pending write at once. For each of too large, zero, non-digit and empty, the
// last valid port (587) stays stored and the error label shows.
TEST_F(EmailTab, APortOutsideTheRangeIsShownAsWrongAndNotStored)
{
    openTab();
    replaceText(tab()->port(), QStringLiteral("587"));
    tab()->saveNow();
    EXPECT_EQ(preferences.value(QStringLiteral("smtp.port")).toInt(), 587);
    EXPECT_TRUE(tab()->portError()->isHidden());
    for (const char *wrong : {"70000", "0", "58a", ""}) {
        replaceText(tab()->port(), QString::fromLatin1(wrong));
        tab()->saveNow();
        EXPECT_EQ(preferences.value(QStringLiteral("smtp.port")).toInt(), 587) << wrong;
        EXPECT_FALSE(tab()->portError()->isHidden()) << wrong;
    }
    // The click turns TLS off from its default of on.
    click(tab()->tls());
    tab()->saveNow();
    EXPECT_FALSE(preferences.value(QStringLiteral("smtp.tls")).toBool());
}

// The password is seeded in, and read back from, the keychain under kService and kAccount, never
// through preferences.
TEST_F(EmailTab, ThePasswordGoesToTheKeychainOnceTypingPausesAndClearingRemovesIt)
{
    keychain.setSecret(kService, kAccount, QStringLiteral("old"));
    openTab();
    EXPECT_EQ(tab()->password()->text(), QStringLiteral("old"));
    replaceText(tab()->password(), QStringLiteral("n3w-heslo"));
    // A 100 ms settle is shorter than the typing pause, so the old secret must still be stored; a
    // debounce at or under this length would fail the next check.
    settle(100);
    EXPECT_EQ(keychain.secret(kService, kAccount), QStringLiteral("old")); // not yet: typing has not paused
    EXPECT_TRUE(waitUntil([&] { return keychain.secret(kService, kAccount) == QStringLiteral("n3w-heslo"); }));
    // Both the key names and every stored value are searched, so the password cannot sit in
    // preferences under any key.
    EXPECT_FALSE(preferences.keys().join(QLatin1Char(' ')).contains(QStringLiteral("heslo")));
    for (const QString &key : preferences.keys())
        EXPECT_NE(preferences.value(key).toString(), QStringLiteral("n3w-heslo"));

    // Clearing the field and saving deletes the keychain entry rather than storing an empty
    // secret; the wait ends when secret returns no value.
    replaceText(tab()->password(), QString());
    tab()->saveNow();
    EXPECT_TRUE(waitUntil([&] { return !keychain.secret(kService, kAccount); }));
}

// A failure set on the fake keychain appears on opening in a visible status label that carries the
// keychain's own message.
TEST_F(EmailTab, AKeychainThatFailsIsReported)
{
    keychain.setFailure(QStringLiteral("no Secret Service"));
    openTab();
    EXPECT_FALSE(tab()->keychainStatus()->isHidden());
    EXPECT_TRUE(tab()->keychainStatus()->text().contains(QStringLiteral("no Secret Service")));
}

// The request is built from the fields on screen. With port 465 and TLS on, the server URL uses
// the smtps scheme, and the password reaches the transport as bytes.
TEST_F(EmailTab, TheTestMessageGoesThroughTheSenderWithWhatIsOnScreen)
{
    openTab();
    replaceText(tab()->host(), QStringLiteral("smtp.example.org"));
    replaceText(tab()->username(), QStringLiteral("eva@example.org"));
    replaceText(tab()->password(), QStringLiteral("tajne"));
    replaceText(tab()->testAddress(), QStringLiteral("test@example.org"));
    EXPECT_TRUE(tab()->testButton()->isEnabled());
    click(tab()->testButton());
    // Checked straight after the click: the send runs through the scheduler, so the button stays
    // disabled until a pumped task finishes it.
    EXPECT_FALSE(tab()->testButton()->isEnabled()); // while the test runs
    // The status label appearing marks the end of the send; by then exactly one request must have
    // reached the transport.
    ASSERT_TRUE(waitUntil([&] { return !tab()->testStatus()->isHidden(); }));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].server.toString(), QStringLiteral("smtps://smtp.example.org:465"));
    EXPECT_EQ(sent[0].username, QStringLiteral("eva@example.org"));
    EXPECT_EQ(sent[0].password, QByteArray("tajne"));
    EXPECT_EQ(sent[0].recipients, QList<QString>{QStringLiteral("test@example.org")});
    EXPECT_TRUE(sent[0].message.contains("To: test@example.org")) << sent[0].message.constData();
    EXPECT_EQ(tab()->testStatus()->text(), u("✓ E-mail odoslaný úspešne."));
    EXPECT_TRUE(tab()->testButton()->isEnabled());
    // The typed test address is kept after sending.
    EXPECT_EQ(tab()->testAddress()->text(), QStringLiteral("test@example.org"));
    savePicture(QStringLiteral("email-tested"));
}

// With no host the sender refuses before the transport, so sent stays empty. The status is the
// cross-mark prefix followed by the not-configured description.
TEST_F(EmailTab, ATestWithoutAnAccountSaysWhatIsMissingInRed)
{
    openTab();
    replaceText(tab()->testAddress(), QStringLiteral("test@example.org"));
    click(tab()->testButton());
    ASSERT_TRUE(waitUntil([&] { return !tab()->testStatus()->isHidden(); }));
    EXPECT_TRUE(tab()->testStatus()->text().startsWith(u("✗ ")));
    EXPECT_EQ(tab()->testStatus()->text(), u("✗ ") + SmtpError::notConfigured().description());
    EXPECT_TRUE(sent.isEmpty());
}

} // namespace
