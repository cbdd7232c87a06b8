/*
 * Builds the environment for update tests. HttpsPeer runs a local https server with a certificate
 * made in its temporary folder and serves the files placed under www(). SetUp lays out an
 * installed 1.0.0 under a temporary prefix, opens a store for BackupManager, makes an Ed25519 key
 * pair with libsodium and fills m_setup so the checker trusts the server and verifies with that
 * key. A test serves a bundle, signs it, serves a feed and only then calls checker(), whose
 * signals land in the fixture's lists. waitFor spins the event loop until the expected state
 * arrives.
 */
#include "UpdateFixture.h"

#include "model/ModelContext.h"
#include "model/StoreLocation.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sodium.h>
#include <zip.h>

namespace tolm::test {

// www is created before the server starts so it has a folder to serve. The certificate must exist
// before launch because the script is given its cert and key paths. A port above zero is the only
// success signal.
bool HttpsPeer::start(QString *error)
{
    QDir().mkpath(www());
    const QString folder = m_dir.path();
    if (!makeLocalCertificate(folder, error))
        return false;
    m_port = m_process.start(QStringLiteral("tests/updates/https_peer.py"),
                             {"--folder", www(), "--cert", folder + "/cert.pem", "--key", folder + "/key.pem"},
                             m_dir.filePath(QStringLiteral("server.log")), error);
    return m_port > 0;
}

QString HttpsPeer::url(const QString &path) const
{
    // Before a successful start m_port is 0, so the address has no usable port.
    return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(path);
}

QList<QSslCertificate> HttpsPeer::certificates() const
{
    // The server's own certificate, passed to the checker as its CA list so the self-signed server
    // is accepted.
    return QSslCertificate::fromPath(m_dir.filePath(QStringLiteral("cert.pem")));
}

QStringList HttpsPeer::requests() const
{
    // No log file yet yields an empty list rather than an error; otherwise one entry per non-empty
    // line.
    QFile log(m_dir.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The "<missing>" marker makes an absent file differ from an empty one when snapshots are
    // compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Recursive, including hidden and system entries. Keys are paths relative to `folder`; each
    // value is the content (or "dir") followed by a space and the permission bits in hex, so a
    // change of mode alone shows up.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString mode = QString::number(int(info.permissions()), 16);
        files.insert(QDir(folder).relativeFilePath(path),
                     (info.isDir() ? QByteArray("dir ") : fileBytes(path) + ' ') + mode.toLatin1());
    }
    return files;
}

void UpdateFixture::SetUp()
{
    // sodium_init returns 0 on first setup and 1 if already done; only a negative value is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    QString error;
    // GTEST_FAIL returns from SetUp, so nothing below runs without a server.
    if (!m_peer.start(&error))
        GTEST_FAIL() << error.toStdString();

    // The installed copy 1.0.0: its folder, its program and the link.
    const QString current = versions() + QStringLiteral("/1.0.0");
    ASSERT_TRUE(QDir().mkpath(current + QStringLiteral("/share")));
    ASSERT_TRUE(QDir().mkpath(prefix() + QStringLiteral("/bin")));
    {
        QFile program(current + QStringLiteral("/tolm"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\necho 1.0.0\n");
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile data(current + QStringLiteral("/share/notes.txt"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("verzia 1.0.0");
    }
    // The relative target resolves from prefix/bin to versions()/1.0.0/tolm, the copy just
    // written.
    ASSERT_TRUE(QFile::link(QStringLiteral("../lib/tolm/1.0.0/tolm"), link()));

    // A store to back up.
    const StoreLocation store(m_dir.filePath(QStringLiteral("data")));
    QDir().mkpath(store.storeFolder());
    {
        // Opening the store once creates its file so a backup has something to copy; the context
        // closes at the end of the block.
        auto context = ModelContext::open(store.storeFile(), &error);
        ASSERT_TRUE(context) << error.toStdString();
    }
    BackupManager::Setup backupSetup;
    backupSetup.settings = &m_settings;
    backupSetup.store = store;
    backupSetup.appVersion = QStringLiteral("1.0.0");
    backupSetup.documentsFolder = m_dir.filePath(QStringLiteral("Documents"));
    m_backups = std::make_unique<BackupManager>(backupSetup);

    m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    m_secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(m_publicKey.data()),
                        reinterpret_cast<unsigned char *>(m_secretKey.data()));

    m_setup.preferences = &m_preferences;
    m_setup.feedUrl = QUrl(m_peer.url(QStringLiteral("feed.json")));
    m_setup.manualDownloadPage = QStringLiteral("tolm.example/download");
    // Build 10000 is lower than the 10100 used by release(), so a served feed always offers a
    // newer build.
    m_setup.running = {QStringLiteral("1.0.0"), 10000};
    m_setup.publicKey = m_publicKey;
    m_setup.layout = InstallLayout::ofProgram(current + QStringLiteral("/tolm"));
    m_setup.caCertificates = m_peer.certificates();
    // Each pre-update backup goes through the real BackupManager under the "preupdate" tag and
    // reports to the checker's callback.
    m_setup.backup = [this](std::function<void(const BackupOutcome &)> done) {
        m_backups->backupNow(QStringLiteral("preupdate"), std::move(done));
    };
    // Records the program and arguments instead of starting anything, and always reports success.
    m_setup.launcher = [this](const QString &program, const QStringList &arguments) {
        m_launched.append({program, arguments});
        return true;
    };
}

QString UpdateFixture::linkTarget() const
{
    return QFile::symLinkTarget(link());
}

QString UpdateFixture::backupFolder() const
{
    return m_dir.filePath(QStringLiteral("Documents/FENNRO Tolm Backup"));
}

QByteArray UpdateFixture::sign(const QString &file) const
{
    const QByteArray bytes = fileBytes(file);
    // A detached signature over the file's whole bytes with the fixture's secret key, returned as
    // base64.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(bytes.constData()), zip_uint64_t(bytes.size()),
                         reinterpret_cast<const unsigned char *>(m_secretKey.constData()));
    return signature.toBase64();
}

QString UpdateFixture::serveBundle(const QString &name, const QString &version, const QList<ZipEntry> &extra)
{
    // Unix modes with the file type included: 040755 marks a directory, 0100755 an executable file
    // and 0100644 a plain file. Everything sits under a folder named after the version, as in the
    // installed copy.
    QList<ZipEntry> entries = {
        {version + QStringLiteral("/"), {}, 040755},
        {version + QStringLiteral("/tolm"), "#!/bin/sh\necho " + version.toUtf8() + "\n", 0100755},
        {version + QStringLiteral("/share/notes.txt"), "verzia " + version.toUtf8(), 0100644},
    };
    // Extra entries are appended after the standard three and written to the same zip.
    entries += extra;
    writeZip(QDir(m_peer.www()).filePath(name), entries);
    return m_peer.url(name);
}

AppRelease UpdateFixture::release(const QString &zipUrl, const QString &signature) const
{
    // Fixed release 1.1.0 build 10100; only the address and signature vary between tests.
    AppRelease r;
    r.version = QStringLiteral("1.1.0");
    r.buildNumber = 10100;
    r.releaseNotes = QStringLiteral("Rýchlejšie faktúry.");
    r.zipURL = zipUrl;
    r.signature = signature;
    return r;
}

void UpdateFixture::serveFeed(const AppRelease &release)
{
    // Truncating makes each call replace the feed, so a test can serve a different release later.
    QFile feed(QDir(m_peer.www()).filePath(QStringLiteral("feed.json")));
    ASSERT_TRUE(feed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    feed.write(release.toJson());
}

UpdateChecker &UpdateFixture::checker()
{
    // Built on first use from m_setup as it stands, so every change to m_setup must come before
    // the first call. Each signal is appended or counted in the fixture's fields for later checks.
    if (!m_checker) {
        m_checker = std::make_unique<UpdateChecker>(m_setup);
        UpdateChecker *c = m_checker.get();
        QObject::connect(c, &UpdateChecker::infoAlert, c, [this](const QString &title, const QString &text) {
            m_alerts.append({title, text});
        });
        QObject::connect(c, &UpdateChecker::offerReady, c,
                         [this](const UpdateOffer &offer) { m_offers.append(offer); });
        QObject::connect(c, &UpdateChecker::checkFinished, c,
                         [this](UpdateChecker::CheckResult result) { m_results.append(result); });
        QObject::connect(c, &UpdateChecker::quitRequested, c, [this] { ++m_quitRequests; });
        QObject::connect(c, &UpdateChecker::relaunching, c, [this] { m_relaunchSteps << "relaunching"; });
        QObject::connect(c, &UpdateChecker::relaunchFailed, c, [this] { m_relaunchSteps << "relaunchFailed"; });
        QObject::connect(c, &UpdateChecker::progressWindowShown, c, [this] { m_windowOpen = true; });
        QObject::connect(c, &UpdateChecker::progressWindowClosed, c, [this] { m_windowOpen = false; });
        QObject::connect(c, &UpdateChecker::progressChanged, c,
                         [this](double fraction, const QString &) { m_fractions.append(fraction); });
    }
    return *m_checker;
}

bool UpdateFixture::waitFor(const std::function<bool()> &done, int ms)
{
    // True once `done` holds; false if `ms` passes first.
    return QTest::qWaitFor(done, ms);
}

} // namespace tolm::test
