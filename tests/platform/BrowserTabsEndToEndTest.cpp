// A real browser (Debian's chromium) on the test's own X server, with a throw-away profile, Tolm's
// extension loaded unpacked and the host manifest in the profile, opens a page of a test HTTP server on
// 127.0.0.1: the tracking engine must see the page's address and book a session to the project whose URL
// pattern it holds.
#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakePlatform.h"
#include "platform/linux/BrowserHostManifests.h"
#include "platform/linux/ExtensionBrowserTabSource.h"
#include "platform/linux/X11Workspace.h"
#include "tracking/BrowserWatcher.h"
#include "tracking/SessionManager.h"
#include "tracking/TrackingEngine.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

constexpr int kBrowserTimeoutMs = 90000; // a cold start of the browser on a loaded machine

// Answers every request with one small page.
class TestWebServer {
public:
    // Starts listening on the loopback address. Each connection gets the same fixed HTML page,
    // whatever was requested.
    bool listen()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // readAll consumes the data. The reply is sent only once a chunk read holds
                    // the blank line that ends the request headers, and the request itself is
                    // ignored.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray page = "<!doctype html><title>Client A board</title><p>Board</p>";
                    // Content-Length is computed from the page, so the browser knows where the
                    // body ends.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                  + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    // The connection is closed after one answer, as HTTP/1.0 allows.
                    socket->disconnectFromHost();
                });
                // Each socket is deleted once it disconnects, so the server keeps no finished
                // connections.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port, which port() then reports for building the page
        // address.
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

} // namespace

TEST(BrowserTabsEndToEnd, AChromiumTabOnAProjectsPageGetsItAWorkSession)
{
    // Every condition outside the test's control skips rather than fails: no browser, no X server,
    // a browser that will not start.
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "the browser cannot start: chromium is not installed (deps/debian-packages.txt lists it)";
    test::X11TestDesktop desktop;
    QString error;
    if (!desktop.start(true, &error))
        GTEST_SKIP() << "the browser cannot start: no X server for it: " << error.toStdString();

    // The socket is placed in this folder, and the browser gets the same folder as
    // XDG_RUNTIME_DIR. The host it launches therefore reaches this socket and not one in the
    // user's real runtime folder.
    QTemporaryDir runtime; // the user's private runtime folder, as the host finds it
    QTemporaryDir profile;
    QTemporaryDir storeDir;
    ASSERT_TRUE(runtime.isValid() && profile.isValid() && storeDir.isValid());
    ExtensionBrowserTabSource tabs(runtime.filePath(QStringLiteral("tolm-browser-tabs.socket")));
    ASSERT_TRUE(tabs.listen()) << tabs.unavailableReason().toStdString();
    TestWebServer web;
    ASSERT_TRUE(web.listen());
    // The page path holds client-a in lower case. The test expects it to book to the project with
    // the pattern /Client-A/, and not to the one with client-b.
    const QString page = QStringLiteral("http://127.0.0.1:%1/clients/client-a/board").arg(web.port());

    // A browser started with its own profile folder finds user-level host manifests inside it.
    ASSERT_TRUE(browser_hosts::writeManifest(profile.filePath(QStringLiteral("NativeMessagingHosts")),
                                             browser_hosts::Family::Chromium, QStringLiteral(TOLM_BROWSER_HOST), &error))
        << error.toStdString();

    // The engine, with the real workspace of the test desktop and the real tab source; the rest is inert.
    QString storeError;
    // The projects are saved before the engine exists, so the engine sees both when it starts.
    const std::unique_ptr<ModelContext> context = ModelContext::open(storeDir.filePath(QStringLiteral("e2e.store")), &storeError);
    ASSERT_TRUE(context) << storeError.toStdString();
    const ProjectPtr other = FCPProject::create(QStringLiteral("Other"), std::nullopt, QStringLiteral("#FF6B35"), QString(),
                                                0.0, SystemClock::shared().now());
    other->setUrlPattern(QStringLiteral("client-b"));
    const ProjectPtr project = FCPProject::create(QStringLiteral("Client A"), std::nullopt, QStringLiteral("#FF6B35"),
                                                  QString(), 0.0, SystemClock::shared().now());
    project->setUrlPattern(QStringLiteral("/Client-A/"));
    context->insert(other);
    context->insert(project);
    ASSERT_TRUE(context->save());

    // The fake platform supplies inert services. Only the clock, scheduler, X workspace and tab
    // source are swapped for real ones.
    FakePlatform fakes;
    X11Workspace workspace(desktop.display());
    PlatformServices services = fakes.services();
    services.clock = &SystemClock::shared();
    services.scheduler = &QtTaskScheduler::shared();
    services.workspace = &workspace;
    services.browserTabs = &tabs;
    MemoryPreferences preferences;
    AppSettings settings(preferences, SystemClock::shared());
    TrackingEngine::Setup setup;
    setup.platform = services;
    setup.context = context.get();
    setup.settings = &settings;
    setup.fcpPreferencesFile = storeDir.filePath(QStringLiteral("none.plist"));
    TrackingEngine engine(setup);
    // The session manager is started before the browser, so the first report about the page is not
    // missed.
    engine.sessionManager().start();

    QProcess browser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(desktop.display()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Dropping the session bus address keeps the browser off the bus of the session the tests run
    // in.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    browser.setProcessEnvironment(environment);
    // The channels are merged so that the output read on an early exit holds both streams.
    browser.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("--user-data-dir=") + profile.path(),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--no-default-browser-check"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--password-store=basic"),
                          QStringLiteral("--disable-features=DisableLoadExtensionCommandLineSwitch"),
                          QStringLiteral("--load-extension=" TOLM_BROWSER_EXTENSION),
                          page};
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox")); // the browser refuses its sandbox to root
    browser.start(chromium, arguments);
    if (!browser.waitForStarted(10000))
        GTEST_SKIP() << "the browser cannot start: " << browser.errorString().toStdString();
    // terminate lets the browser shut down. kill follows only if it has not ended within ten
    // seconds.
    const auto stopBrowser = qScopeGuard([&browser] {
        browser.terminate();
        if (!browser.waitForFinished(10000)) {
            browser.kill();
            browser.waitForFinished(5000);
        }
    });

    // The wait also ends when the browser exits. A crash then shows as a skip instead of a
    // ninety-second timeout.
    const bool sawPage = waitUntil(
        [&] {
            const auto url = engine.browserWatcher().activeBrowserURL();
            return browser.state() == QProcess::NotRunning || (url && *url == page);
        },
        kBrowserTimeoutMs);
    if (browser.state() == QProcess::NotRunning)
        GTEST_SKIP() << "the browser cannot start: it ended with status " << browser.exitCode() << ": "
                     << browser.readAll().right(2000).toStdString();
    // On failure it prints which application is in front, the watcher's diagnostic and the number
    // of connected hosts, to show which link broke.
    ASSERT_TRUE(sawPage) << "in front: " << (workspace.frontmostApplication() ? workspace.frontmostApplication()->bundleId.toStdString() : "nothing")
                         << "; diagnostic: " << engine.browserWatcher().diagnostic().toStdString()
                         << "; hosts: " << tabs.connectedHosts();
    // The URL was taken from the front window's process, so that process must be the browser that
    // was started.
    EXPECT_EQ(workspace.frontmostApplication()->pid, browser.processId());

    ASSERT_TRUE(waitUntil([&] { return engine.sessionManager().currentProject() == project; }, 10000));
    EXPECT_TRUE(engine.sessionManager().currentSession());
    // Once a report has arrived, the watcher has no remaining reason to explain a missing address.
    EXPECT_EQ(engine.browserWatcher().diagnostic(), QString());
}
