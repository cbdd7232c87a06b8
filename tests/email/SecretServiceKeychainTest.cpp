// The keychain backend against a real Secret Service: gnome-keyring-daemon on a D-Bus session bus of
// the test's own, with a throw-away keyring. Skips where the daemon cannot run.
#include "platform/linux/SecretServiceKeychain.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace tolm;

namespace {

// The service and account pair under which the check stores its password; the missing-service
// check reads the same pair, so both children look up one entry.
const QString kService = QStringLiteral("com.morvane.tolm.smtp.test");
const QString kAccount = QStringLiteral("password");

// gnome-keyring-daemon with an unlocked login keyring in a folder of its own.
class KeyringDaemon {
public:
    // Stops the daemon before the members are destroyed, so the process ends before its temporary
    // home folder is removed.
    ~KeyringDaemon() { stop(); }

    // On failure, fills `*error` with a reason and returns false; the test turns that into a skip
    // rather than a failure.
    bool start(test::PrivateBus &bus, QString *error)
    {
        const QString daemon = QStringLiteral("/usr/bin/gnome-keyring-daemon");
        if (!QFileInfo::exists(daemon)) {
            *error = QStringLiteral("gnome-keyring-daemon is not installed");
            return false;
        }
        // XDG_RUNTIME_DIR must be owned by the user and readable by no one else, so the folder is
        // limited to owner read, write and execute.
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The daemon gets the private bus and the temporary home, data and runtime folders, so it
        // works only inside this folder and never on the user's own keyring or session bus.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(m_home.filePath(QStringLiteral("daemon.log")));
        // `--foreground` keeps the daemon as this QProcess, so stop() can end it. `--unlock` reads
        // the password from standard input. `--components=secrets` starts the Secret Service only.
        m_process.start(daemon, {"--foreground", "--unlock", "--components=secrets"});
        if (!m_process.waitForStarted(10000)) {
            *error = QStringLiteral("gnome-keyring-daemon did not start");
            return false;
        }
        // The password of the new login keyring, which --unlock reads from its input.
        m_process.write("throw-away keyring");
        // Closing the input marks the end of the password; no newline is written.
        m_process.closeWriteChannel();
        // The daemon's start does not mean the service is ready. This connection polls the bus for
        // up to 15 s until the name org.freedesktop.secrets is registered.
        QDBusConnection probe = bus.connect(QStringLiteral("probe"));
        const bool up = test::waitUntil(
            [&] { return probe.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(); },
            15000);
        if (!up) {
            // The daemon's standard error goes to this file. Its contents are added to the skip
            // reason so the cause can be seen.
            QFile log(m_home.filePath(QStringLiteral("daemon.log")));
            log.open(QIODevice::ReadOnly);
            *error = QStringLiteral("gnome-keyring-daemon did not offer the Secret Service: ") +
                     QString::fromUtf8(log.readAll());
        }
        return up;
    }

    // Does nothing once the process has ended, so the destructor may call it again after the test.
    // Otherwise it asks the process to end, waits 5 s, kills it, and waits up to 2 s more.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

// Hands `call` a callback that stores the result, then polls for up to 30 s. Without an answer the
// expectation fails and a failure result "no answer" comes back, so the caller's checks fail too
// instead of reading an empty optional.
KeychainResult await(const std::function<void(Keychain::Done)> &call)
{
    std::optional<KeychainResult> result;
    call([&](const KeychainResult &r) { result = r; });
    EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }, 30000));
    return result.value_or(KeychainResult::failure(QStringLiteral("no answer")));
}

// The checks run in a child process of the test: libsecret's D-Bus connection ends its process when
// the bus goes away, so the process that talks to the private bus must end before the bus does.
constexpr const char *kChildRole = "TOLM_TEST_SECRET_SERVICE";

// Runs this test again as a child with `role`; its output when it fails.
int runChild(const test::PrivateBus &bus, const QString &role, QByteArray *output)
{
    // The child runs this same executable, limited to this test, with the role in the environment.
    // The role picks which check runs. The child talks to the private bus.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildRole), role);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP")); // so QtKeychain picks the Secret Service
    environment.remove(QStringLiteral("KDE_FULL_SESSION"));
    child.setProcessEnvironment(environment);
    // Both output channels are merged, so the failure text shows everything the child printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SecretServiceKeychain.*")});
    // If the child runs past 120 s it is killed. Its exit status then is not NormalExit, and the
    // function returns -1.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
    }
    *output = child.readAll();
    // A gtest run exits with 0 only when every test passed, so the caller checks for 0.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// Each step depends on the state the one before left behind. The first read expects nothing
// stored, so the keyring must be new. A non-ASCII password checks that text makes the round trip
// intact.
void checkStoreReadReplaceRemove()
{
    linux_platform::SecretServiceKeychain keychain;
    QObject context;
    const auto read = [&] { return await([&](auto done) { keychain.read(kService, kAccount, &context, done); }); };

    KeychainResult result = read();
    ASSERT_TRUE(result.isNotFound()) << result.error.toStdString();

    result = await([&](auto done) { keychain.write(kService, kAccount, QStringLiteral("Heslo ü 1"), &context, done); });
    ASSERT_TRUE(result.isOk()) << result.error.toStdString();
    result = read();
    ASSERT_TRUE(result.isOk()) << result.error.toStdString();
    EXPECT_EQ(result.secret, QStringLiteral("Heslo ü 1"));

    // A second write to the same pair must replace the first password, not add another entry.
    ASSERT_TRUE(
        await([&](auto done) { keychain.write(kService, kAccount, QStringLiteral("nové"), &context, done); }).isOk());
    EXPECT_EQ(read().secret, QStringLiteral("nové"));

    ASSERT_TRUE(await([&](auto done) { keychain.remove(kService, kAccount, &context, done); }).isOk());
    EXPECT_TRUE(read().isNotFound());
    // A second remove, with nothing left to remove, must still report success.
    EXPECT_TRUE(await([&](auto done) { keychain.remove(kService, kAccount, &context, done); }).isOk())
        << "removing what is not there counts as done";
}

// Runs after the daemon has stopped. With no service on the bus, a read must come back as failed
// with a reason, not as not-found.
void checkMissingServiceFails()
{
    linux_platform::SecretServiceKeychain keychain;
    QObject context;
    const KeychainResult result = await([&](auto done) { keychain.read(kService, kAccount, &context, done); });
    EXPECT_TRUE(result.isFailed()) << "not taken for a missing password";
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace

TEST(SecretServiceKeychain, StoresReplacesAndRemovesThePasswordAndReportsAMissingService)
{
    // The parent run has no role set and falls through to the setup below. A child runs only its
    // check and returns.
    const QString role = qEnvironmentVariable(kChildRole);
    if (role == QLatin1String("store"))
        return checkStoreReadReplaceRemove();
    if (role == QLatin1String("missing"))
        return checkMissingServiceFails();

    // The bus is declared before the daemon. Destruction runs in reverse order, so the daemon is
    // stopped before the bus ends.
    test::PrivateBus bus;
    QString error;
    if (!bus.start(&error))
        GTEST_SKIP() << "no private D-Bus: " << error.toStdString();
    KeyringDaemon daemon;
    if (!daemon.start(bus, &error))
        GTEST_SKIP() << error.toStdString();
    QByteArray output;
    EXPECT_EQ(runChild(bus, QStringLiteral("store"), &output), 0) << output.toStdString();
    // Without a Secret Service on the bus a read fails.
    daemon.stop();
    // The same bus now has no Secret Service. `output` is overwritten with this child's output.
    EXPECT_EQ(runChild(bus, QStringLiteral("missing"), &output), 0) << output.toStdString();
}
