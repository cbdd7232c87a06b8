// The browser extension's native-messaging host, run as the browser runs it: its standard input is a
// real pipe that the test writes frames into, and it reports to a real socket of the application.
#include "support/TestSupport.h"

#include "platform/linux/ExtensionBrowserTabSource.h"
#include "platform/linux/browserhost/BrowserTabReport.h"
#include "platform/linux/browserhost/NativeMessageFrames.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::browserhost::NativeMessageReader;
using tolm::test::waitUntil;

namespace {

QByteArray message(const QByteArray &json) { return NativeMessageReader::frame(json); }
QByteArray urlMessage(const QString &url)
{
    return message(QByteArray(R"({"url":")") + url.toUtf8() + QByteArray(R"("})"));
}

class BrowserHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        source = std::make_unique<ExtensionBrowserTabSource>(runtime.filePath(QStringLiteral("tolm-browser-tabs.socket")));
        ASSERT_TRUE(source->listen()) << source->unavailableReason().toStdString();
        QObject::connect(source.get(), &ExtensionBrowserTabSource::reported,
                         [this](qint64 pid, const QString &url) { reports << Report{pid, url}; });
    }
    void TearDown() override
    {
        if (host.state() != QProcess::NotRunning) {
            host.kill();
            host.waitForFinished(2000);
        }
    }

    // Starts the host as a browser would, with the user's runtime folder pointing at the test's.
    void startHost()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(TOLM_BROWSER_HOST), {QStringLiteral("chrome-extension://test/")});
        ASSERT_TRUE(host.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return source->connectedHosts() == 1; })) << hostLog().toStdString();
    }
    void send(const QByteArray &bytes)
    {
        host.write(bytes);
        ASSERT_TRUE(host.waitForBytesWritten(5000));
    }
    bool hostEnds()
    {
        return waitUntil([&] { return host.state() == QProcess::NotRunning; }) && host.exitStatus() == QProcess::NormalExit;
    }
    QString hostLog() { return QString::fromUtf8(host.readAllStandardError()); }

    struct Report {
        qint64 pid;
        QString url;
        bool operator==(const Report &) const = default;
    };
    QTemporaryDir runtime;
    std::unique_ptr<ExtensionBrowserTabSource> source;
    QProcess host;
    QList<Report> reports;
    const qint64 browserPid = qint64(::getpid()); // the host's parent: here, the test
};

} // namespace

TEST_F(BrowserHostTest, PassesEveryAddressWithTheBrowsersProcessIdAsFramesArriveInAnyPieces)
{
    startHost();
    // Two messages in one write, then a third one byte at a time.
    send(urlMessage(QStringLiteral("https://a.example/one")) + urlMessage(QStringLiteral("https://b.example/two?x=1")));
    const QByteArray third = message(R"({"url":"https://c.example/\u010dierny"})");
    for (const char byte : third)
        send(QByteArray(1, byte));
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 3; })) << hostLog().toStdString();
    EXPECT_EQ(reports.at(0), (Report{browserPid, QStringLiteral("https://a.example/one")}));
    EXPECT_EQ(reports.at(1), (Report{browserPid, QStringLiteral("https://b.example/two?x=1")}));
    EXPECT_EQ(reports.at(2), (Report{browserPid, QStringLiteral("https://c.example/čierny")}));

    // The browser in front is the one that started the host: its latest address is the answer.
    const RunningApplication browser{QStringLiteral("org.chromium.Chromium"), browserPid, QStringLiteral("Chromium"), true, true};
    EXPECT_EQ(source->activeTabUrl(BrowserKind::Chromium, browser), QStringLiteral("https://c.example/čierny"));
    EXPECT_EQ(source->activeTabUrl(BrowserKind::Chromium, {QString(), browserPid + 1, QString(), true, true}), std::nullopt);

    // The browser closes the pipe: the host ends cleanly and its address is no longer fresh.
    host.closeWriteChannel();
    ASSERT_TRUE(hostEnds());
    EXPECT_EQ(host.exitCode(), 0);
    ASSERT_TRUE(waitUntil([&] { return source->connectedHosts() == 0; }));
    EXPECT_EQ(source->activeTabUrl(BrowserKind::Chromium, browser), std::nullopt);
    EXPECT_FALSE(source->noAddressReason(browser).isEmpty());
}

TEST_F(BrowserHostTest, DropsOversizedEmptyMalformedAndMisshapenFramesAndReadsOnAfterThem)
{
    startHost();
    struct Case {
        const char *row;
        QByteArray frame;
    };
    const QByteArray longUrl = QByteArray(R"({"url":"https://x.example/)") + QByteArray(9000, 'a') + QByteArray(R"("})");
    const Case cases[] = {
        {"oversized", message(QByteArray(R"({"url":"https://x.example/)") + QByteArray(70000, 'a') + QByteArray(R"("})"))},
        {"empty", message(QByteArray())},
        {"not JSON", message("{\"url\":")},
        {"not UTF-8 text in JSON", message("\xff\xfe")},
        {"an array", message(R"(["https://x.example/"])")},
        {"no url", message(R"({"address":"https://x.example/"})")},
        {"more than the url", message(R"({"url":"https://x.example/","title":"X"})")},
        {"url not a text", message(R"({"url":42})")},
        {"url too long", message(longUrl)},
        {"control characters", message(R"({"url":"https://x.example/\n/evil"})")},
    };
    int good = 0;
    for (const Case &c : cases) {
        send(c.frame);
        send(urlMessage(QStringLiteral("https://ok.example/%1").arg(++good)));
    }
    ASSERT_TRUE(waitUntil([&] { return reports.size() == good; })) << hostLog().toStdString();
    for (int i = 0; i < good; ++i)
        EXPECT_EQ(reports.at(i).url, QStringLiteral("https://ok.example/%1").arg(i + 1)) << cases[i].row;
    EXPECT_EQ(host.state(), QProcess::Running);
    host.closeWriteChannel();
    ASSERT_TRUE(hostEnds());
    const QString log = hostLog();
    EXPECT_TRUE(log.contains(QLatin1String("over the limit"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("malformed"))) << log.toStdString();
}

TEST_F(BrowserHostTest, AFrameCutShortByTheBrowserIsDroppedAndTheHostEndsCleanly)
{
    startHost();
    const QByteArray cut = urlMessage(QStringLiteral("https://cut.example/"));
    send(urlMessage(QStringLiteral("https://whole.example/")) + cut.left(cut.size() - 5));
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; })) << hostLog().toStdString();
    host.closeWriteChannel();
    ASSERT_TRUE(hostEnds());
    EXPECT_EQ(host.exitCode(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().url, QStringLiteral("https://whole.example/"));
    EXPECT_TRUE(hostLog().contains(QLatin1String("cut short")));
}

TEST_F(BrowserHostTest, EndsAtOnceWhenTheApplicationDoesNotRunOrGoesAway)
{
    // Running: the application quits under the host.
    startHost();
    source.reset();
    EXPECT_TRUE(hostEnds());
    EXPECT_EQ(host.exitCode(), 0);

    // Not running: no socket to reach.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(TOLM_BROWSER_HOST), {});
    ASSERT_TRUE(host.waitForStarted(5000));
    EXPECT_TRUE(hostEnds());
    EXPECT_EQ(host.exitCode(), 0);
}

// The application's side, against clients that are not the host: a report must be a whole line of the
// right shape, and a client that never ends its line is cut off.
TEST_F(BrowserHostTest, TheSocketTakesOnlyWellShapedReportsAndTheLatestOfABrowserWins)
{
    QLocalSocket first;
    first.connectToServer(source->socketPath());
    ASSERT_TRUE(first.waitForConnected(2000));
    first.write("not json\n{\"browserPid\":0,\"url\":\"https://zero.example/\"}\n"
                "{\"browserPid\":4242,\"url\":\"https://one.example/\",\"more\":1}\n"
                "{\"browserPid\":4242,\"url\":\"https://one.example/\"}\n{\"browserPid\":4242,");
    first.flush();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports.first(), (Report{4242, QStringLiteral("https://one.example/")}));

    // A second host of the same browser (its extension reconnected): the later report wins until it goes.
    QLocalSocket second;
    second.connectToServer(source->socketPath());
    ASSERT_TRUE(second.waitForConnected(2000));
    second.write(browserhost::encodeReport({4242, QStringLiteral("https://two.example/")}));
    second.flush();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; }));
    const RunningApplication browser{QStringLiteral("com.brave.Browser"), 4242, QStringLiteral("Brave Browser"), true, true};
    EXPECT_EQ(source->activeTabUrl(BrowserKind::Brave, browser), QStringLiteral("https://two.example/"));
    second.disconnectFromServer();
    ASSERT_TRUE(waitUntil([&] { return source->connectedHosts() == 1; }));
    EXPECT_EQ(source->activeTabUrl(BrowserKind::Brave, browser), QStringLiteral("https://one.example/"));

    // A line that never ends: the client is disconnected once it passes the limit.
    first.write(QByteArray(browserhost::kMaxReportLineBytes + 10, 'x'));
    first.flush();
    EXPECT_TRUE(waitUntil([&] { return source->connectedHosts() == 0; }));
}

TEST_F(BrowserHostTest, ASecondCopyDoesNotTakeOverTheSocketButAStaleOneIsReplaced)
{
    ExtensionBrowserTabSource second(source->socketPath());
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(second.unavailableReason().contains(QStringLiteral("iná spustená kópia"))) << second.unavailableReason().toStdString();

    // The first copy is gone but left its socket file behind (it was killed): the next one takes over.
    const QString path = source->socketPath();
    source.reset();
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ExtensionBrowserTabSource third(path);
    EXPECT_TRUE(third.listen()) << third.unavailableReason().toStdString();
}

TEST_F(BrowserHostTest, TheDiagnosticsSayWhatIsMissingUntilABrowserReports)
{
    bool installed = false;
    ExtensionBrowserTabSource tabs(runtime.filePath(QStringLiteral("diag.socket")), [&installed] { return installed; });
    ASSERT_TRUE(tabs.listen());
    EXPECT_TRUE(tabs.unavailableReason().contains(QLatin1String("--install-browser-hosts")));
    installed = true;
    EXPECT_TRUE(tabs.unavailableReason().contains(QStringLiteral("rozšírenie")));
    EXPECT_FALSE(tabs.unavailableReason().contains(QLatin1String("--install-browser-hosts")));

    QLocalSocket client;
    client.connectToServer(tabs.socketPath());
    ASSERT_TRUE(client.waitForConnected(2000));
    ASSERT_TRUE(waitUntil([&] { return tabs.connectedHosts() == 1; }));
    EXPECT_EQ(tabs.unavailableReason(), QString());
    const RunningApplication other{QStringLiteral("org.mozilla.firefox"), 77, QStringLiteral("Firefox"), true, true};
    EXPECT_TRUE(tabs.noAddressReason(other).contains(QLatin1String("Firefox (proces 77)")));
}

// The socket file is this user's only, and the socket checks the peer's user as well: a process of
// another user that got to it (here the file's permissions are opened on purpose) is refused.
TEST(BrowserTabSocket, RefusesAProcessOfAnotherUser)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        GTEST_SKIP() << "needs root and setpriv to run a client as another user";
    QTemporaryDir folder(QStringLiteral("/tmp/tolm-peer-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    ExtensionBrowserTabSource tabs(folder.filePath(QStringLiteral("tabs.socket")));
    ASSERT_TRUE(tabs.listen());
    QList<QString> urls;
    QObject::connect(&tabs, &ExtensionBrowserTabSource::reported, [&urls](qint64, const QString &url) { urls << url; });
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), everyone));
    ASSERT_TRUE(QFile::setPermissions(tabs.socketPath(), everyone));

    const QString client = QStringLiteral(
        "import socket,sys,time\n"
        "s=socket.socket(socket.AF_UNIX)\n"
        "s.connect(sys.argv[1])\n"
        "s.sendall(b'{\"browserPid\":1234,\"url\":\"https://intruder.example/\"}\\n')\n"
        "time.sleep(0.5)\n");
    QProcess intruder;
    intruder.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                             QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), client, tabs.socketPath()});
    ASSERT_TRUE(intruder.waitForStarted(5000));
    ASSERT_TRUE(waitUntil([&] { return intruder.state() == QProcess::NotRunning; }));
    EXPECT_EQ(intruder.exitCode(), 0) << intruder.readAllStandardError().toStdString(); // it did connect
    QTest::qWait(300); // time for the socket to take the connection and refuse it
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_EQ(tabs.connectedHosts(), 0);
    EXPECT_EQ(tabs.activeTabUrl(BrowserKind::Chromium, {QString(), 1234, QString(), true, true}), std::nullopt);
}
