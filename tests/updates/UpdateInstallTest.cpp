/*
 * Drives the update checker against a local HTTPS peer that the fixture serves. A check reads a
 * feed, and the fixture records what comes out as results, offers and alerts. Answering UpdateNow
 * goes on to download, verify the signature, unpack, back up, switch the link and relaunch. The
 * check tests cover how the feed URL is built, skipping, critical releases, language and trust.
 * The install tests hold that a refused or failed update leaves the prefix byte for byte as it
 * was. The last two tests call update_bundle::unpack and InstallLayout::ofProgram directly. Each
 * test sets its m_setup fields before its first checker() call.
 */
#include "UpdateFixture.h"

#include "support/InterfaceLanguage.h"
#include "updates/UpdateBundle.h"
#include "updates/UpdateTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <sodium.h>

namespace tolm::test {
namespace {

namespace texts = update_texts;

using Choice = UpdateOffer::Choice;
using Result = UpdateChecker::CheckResult;

// Adds nothing to the fixture; it only groups the tests that check for updates and never install.
class UpdateCheckTest : public UpdateFixture {};

// The feed URL already carries its own query (channel=beta&t=1). The request must be exactly
// /feed.json?t=<seconds>, so all of the old query is dropped, not merged. The current epoch
// seconds are appended. Reading the clock before and after brackets the value: with before=1000
// and after=1001, t must be 1000 or 1001.
TEST_F(UpdateCheckTest, TheFeedIsAskedWithOneFreshTimeQueryInPlaceOfItsOwn)
{
    // The zip URL points at port 1 and is never fetched, because these check tests never answer
    // UpdateNow.
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    m_setup.feedUrl = QUrl(m_peer.url(QStringLiteral("feed.json?channel=beta&t=1")));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    checker().checkNow();
    // The check runs asynchronously, so the test waits for its result to be recorded.
    ASSERT_TRUE(waitFor([&] { return !m_results.isEmpty(); }));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    ASSERT_EQ(m_peer.requests().size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^/feed\\.json\\?t=(\\d+)$")).match(m_peer.requests().first());
    ASSERT_TRUE(match.hasMatch()) << m_peer.requests().first().toStdString();
    EXPECT_GE(match.captured(1).toLongLong(), before);
    EXPECT_LE(match.captured(1).toLongLong(), after);
}

// checkForUpdates(true) is the periodic path and checkNow is the user's. Without a feed URL both
// finish at once, with no waiting, and no request reaches the peer.
TEST_F(UpdateCheckTest, ABuildWithoutAFeedSaysWhereUpdatesComeFromAndAsksNobody)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    m_setup.feedUrl = QUrl(); // built without an update feed
    checker().startPeriodicChecks();
    checker().checkForUpdates(true);
    EXPECT_EQ(m_results, QList<Result>{Result::NoFeed});
    EXPECT_TRUE(m_alerts.isEmpty()); // a periodic check stays silent

    checker().checkNow();
    ASSERT_EQ(m_alerts.size(), 1);
    EXPECT_EQ(m_alerts.last().first, texts::noFeedTitle());
    EXPECT_TRUE(m_alerts.last().second.contains(QStringLiteral("správca balíkov")));
    EXPECT_EQ(checker().state(), UpdateChecker::State::Idle);
    EXPECT_TRUE(m_peer.requests().isEmpty());
}

TEST_F(UpdateCheckTest, ASkippedVersionIsOfferedOnlyWhenTheUserAsks)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    // Marks the offered version 1.1.0 as skipped, so the periodic check treats it as current.
    m_preferences.setValue(QString::fromLatin1(UpdateChecker::kSkipVersionKey), QStringLiteral("1.1.0"));

    checker().checkForUpdates(true);
    ASSERT_TRUE(waitFor([&] { return m_results.size() == 1; }));
    EXPECT_EQ(m_results.last(), Result::UpToDate);
    EXPECT_TRUE(m_offers.isEmpty());
    EXPECT_TRUE(m_alerts.isEmpty());

    // The user's own check ignores the skip mark and offers the release anyway.
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return m_results.size() == 2; }));
    EXPECT_EQ(m_results.last(), Result::Offered);
    ASSERT_EQ(m_offers.size(), 1);
    const UpdateOffer offer = m_offers.first();
    EXPECT_EQ(offer.title, QStringLiteral("Dostupná nová verzia FENNRO Tolm 1.1.0"));
    EXPECT_EQ(offer.text, QStringLiteral("Rýchlejšie faktúry."));
    EXPECT_EQ(offer.choices, (QList<Choice>{Choice::UpdateNow, Choice::Skip, Choice::Later}));
    EXPECT_EQ(checker().state(), UpdateChecker::State::Offering);

    // One at a time: the hourly check while the offer is open is dropped.
    checker().checkForUpdates(true);
    // The drop is recorded at once, and the request count staying at 2 shows that no third feed
    // request was made.
    EXPECT_EQ(m_results.last(), Result::Dropped);
    EXPECT_EQ(m_peer.requests().size(), 2);
}

TEST_F(UpdateCheckTest, ACriticalReleaseCannotBeSkippedAndLaterRecordsNothing)
{
    // With critical set, the Skip choice disappears. With empty release notes, a fixed
    // recommendation text takes their place.
    AppRelease critical = release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString());
    critical.criticalUpdate = true;
    critical.releaseNotes.clear();
    serveFeed(critical);
    checker().checkForUpdates(true);
    ASSERT_TRUE(waitFor([&] { return !m_offers.isEmpty(); }));
    const UpdateOffer offer = m_offers.first();
    EXPECT_EQ(offer.choices, (QList<Choice>{Choice::UpdateNow, Choice::Later}));
    EXPECT_EQ(offer.text, QStringLiteral("Odporúčame aktualizovať pre najlepší zážitok."));
    EXPECT_EQ(UpdateOffer::buttonText(offer.choices[0]), QStringLiteral("Aktualizovať teraz"));
    EXPECT_EQ(UpdateOffer::buttonText(offer.choices[1]), QStringLiteral("Neskôr"));

    // Later neither writes the skip key nor keeps the offer open; the checker goes back to Idle.
    checker().answerOffer(offer, Choice::Later);
    EXPECT_FALSE(m_preferences.contains(QString::fromLatin1(UpdateChecker::kSkipVersionKey)));
    EXPECT_EQ(checker().state(), UpdateChecker::State::Idle);
}

TEST_F(UpdateCheckTest, SkippingRecordsTheVersionText)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return !m_offers.isEmpty(); }));
    checker().answerOffer(m_offers.first(), Choice::Skip);
    EXPECT_EQ(m_preferences.textValue(QString::fromLatin1(UpdateChecker::kSkipVersionKey), QString()),
              QStringLiteral("1.1.0"));
}

TEST_F(UpdateCheckTest, AUsersCheckSaysWhenItIsCurrentOrTheFeedCannotBeRead)
{
    // Same version and build as the running copy (1.0.0, build 10000), so the user's check answers
    // with an up-to-date alert naming both.
    AppRelease same = release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString());
    same.version = QStringLiteral("1.0.0");
    same.buildNumber = 10000;
    serveFeed(same);
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return m_alerts.size() == 1; }));
    EXPECT_EQ(m_alerts.last().first, QStringLiteral("FENNRO Tolm je aktuálny"));
    EXPECT_EQ(m_alerts.last().second, QStringLiteral("Verzia 1.0.0 (build 10000) je najnovšia."));

    // Unreadable: a periodic check stays silent, the user's check says why.
    QFile::remove(QDir(m_peer.www()).filePath(QStringLiteral("feed.json")));
    checker().checkForUpdates(true);
    ASSERT_TRUE(waitFor([&] { return m_results.size() == 2; }));
    EXPECT_EQ(m_results.last(), Result::Failed);
    EXPECT_EQ(m_alerts.size(), 1);

    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return m_alerts.size() == 2; }));
    EXPECT_EQ(m_alerts.last().first, texts::checkFailedTitle());
    EXPECT_TRUE(m_alerts.last().second.contains(QStringLiteral("404"))) << m_alerts.last().second.toStdString();

    // This JSON parses, but the checker rejects its contents. The message is checkFailed wrapped
    // around feedUnreadable, not an HTTP status.
    QFile feed(QDir(m_peer.www()).filePath(QStringLiteral("feed.json")));
    ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
    feed.write(R"({"version":"1.1.0","buildNumber":"10100","releaseNotes":"","zipURL":"https://h/b.zip"})");
    feed.close();
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return m_alerts.size() == 3; }));
    EXPECT_EQ(m_alerts.last().second, texts::checkFailed(texts::feedUnreadable()));
}

TEST_F(UpdateCheckTest, TheAnswerToTheUsersCheckIsInTheInterfaceLanguage)
{
    // Loads the German translation for this test, so every text below must come through the
    // translation.
    ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    AppRelease same = release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString());
    same.version = QStringLiteral("1.0.0");
    same.buildNumber = 10000;
    serveFeed(same);
    checker().checkNow();
    // statusText is read right after checkNow, before any answer arrives, while the check is still
    // running.
    EXPECT_EQ(checker().statusText(), QStringLiteral("Suche nach Updates…"));
    ASSERT_TRUE(waitFor([&] { return m_alerts.size() == 1; }));
    EXPECT_EQ(m_alerts.last().first, QStringLiteral("FENNRO Tolm ist aktuell"));
    EXPECT_EQ(m_alerts.last().second, QStringLiteral("Version 1.0.0 (Build 10000) ist die neueste."));
}

TEST_F(UpdateCheckTest, ALaterBuildOfTheRunningVersionIsNotOfferedForItCannotBeInstalled)
{
    // Same version as the running one but a later build (10001 over 10000). The periodic and the
    // user's checks both report UpToDate. Only the user's check raises an alert, and nothing is
    // offered.
    AppRelease rebuilt = release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString());
    rebuilt.version = QStringLiteral("1.0.0");
    rebuilt.buildNumber = 10001;
    serveFeed(rebuilt);
    checker().checkForUpdates(true);
    ASSERT_TRUE(waitFor([&] { return m_results.size() == 1; }));
    EXPECT_EQ(m_results.last(), Result::UpToDate);
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return m_results.size() == 2; }));
    EXPECT_EQ(m_results.last(), Result::UpToDate);
    EXPECT_TRUE(m_offers.isEmpty());
    ASSERT_EQ(m_alerts.size(), 1);
    EXPECT_EQ(m_alerts.first().first, QStringLiteral("FENNRO Tolm je aktuálny"));
}

TEST_F(UpdateCheckTest, AServerTheTestDoesNotTrustIsRefused)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    // The peer's certificate is then unknown, so the TLS failure shows up as an ordinary
    // check-failed alert, and no offer is made.
    m_setup.caCertificates.clear(); // the system's authorities do not know the throw-away certificate
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return !m_alerts.isEmpty(); }));
    EXPECT_EQ(m_alerts.last().first, texts::checkFailedTitle());
    EXPECT_TRUE(m_offers.isEmpty());
}

TEST_F(UpdateCheckTest, ACopyOwnedByThePackageManagerIsToldToUpdateThroughIt)
{
    serveFeed(release(QStringLiteral("https://127.0.0.1:1/b.zip"), QString()));
    // A package-managed layout loses the UpdateNow choice, and the offer text ends with the note
    // telling the user to update through the package manager.
    InstallLayout managed;
    managed.kind = InstallLayout::Kind::PackageManaged;
    m_setup.layout = managed;
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return !m_offers.isEmpty(); }));
    EXPECT_EQ(m_offers.first().choices, (QList<Choice>{Choice::Skip, Choice::Later}));
    EXPECT_TRUE(m_offers.first().text.endsWith(texts::packageManagerNote()));
}

// ---- Installing

class UpdateInstallTest : public UpdateFixture {
protected:
    // Offers `offered` and answers "Aktualizovať teraz"; waits until the checker is idle again or quits.
    void updateTo(const AppRelease &offered)
    {
        serveFeed(offered);
        checker().checkNow();
        ASSERT_TRUE(waitFor([&] { return !m_offers.isEmpty(); }));
        checker().answerOffer(m_offers.last(), Choice::UpdateNow);
        // Success ends in a quit request and failure ends in Idle with an alert. A silent cancel
        // meets neither condition, so the cancel tests do their own waiting instead of calling
        // this.
        ASSERT_TRUE(waitFor([&] {
            return m_quitRequests > 0 || (checker().state() == UpdateChecker::State::Idle && !m_alerts.isEmpty());
        }));
    }
    QStringList leftovers() const
    {
        // Hidden entries are listed too, so any temporary or partly unpacked folder an install
        // leaves under versions() makes a comparison fail.
        return QDir(versions()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QStringList preupdateArchives() const
    {
        // Counts the backup archives made just before an update. Zero means the update was refused
        // before the backup step.
        return QDir(backupFolder()).entryList({QStringLiteral("*preupdate*.zip")}, QDir::Files);
    }
};

TEST_F(UpdateInstallTest, ASignedReleaseIsInstalledBesideTheOldOneAndStarted)
{
    // Snapshots the running version's files so the test can prove the install never touched them.
    const QMap<QString, QByteArray> old = snapshot(versions() + QStringLiteral("/1.0.0"));
    const QString url = serveBundle(QStringLiteral("tolm-1.1.0.zip"), QStringLiteral("1.1.0"));
    // The signature covers the exact bytes the peer serves.
    updateTo(release(url, QString::fromLatin1(sign(QDir(m_peer.www()).filePath(QStringLiteral("tolm-1.1.0.zip"))))));

    EXPECT_TRUE(m_alerts.isEmpty()) << (m_alerts.isEmpty() ? "" : m_alerts.first().second.toStdString());
    EXPECT_EQ(m_quitRequests, 1);
    EXPECT_EQ(linkTarget(), versions() + QStringLiteral("/1.1.0/tolm"));
    // Resolving the link through QFile and through QFileInfo must give the same target.
    EXPECT_EQ(QFile::symLinkTarget(link()), QFileInfo(link()).symLinkTarget());
    EXPECT_EQ(fileBytes(link()), QByteArray("#!/bin/sh\necho 1.1.0\n"));
    EXPECT_TRUE(QFileInfo(link()).isExecutable());
    EXPECT_EQ(fileBytes(versions() + QStringLiteral("/1.1.0/share/notes.txt")), QByteArray("verzia 1.1.0"));
    EXPECT_EQ(snapshot(versions() + QStringLiteral("/1.0.0")), old); // kept for a rollback
    // Exactly the old and the new version folders remain, with nothing left over from unpacking.
    EXPECT_EQ(leftovers(), (QStringList{QStringLiteral("1.0.0"), QStringLiteral("1.1.0")}));
    EXPECT_EQ(preupdateArchives().size(), 1);
    ASSERT_EQ(m_launched.size(), 1);
    EXPECT_EQ(m_launched.first().first, link());
    // After a successful launch the checker stays in Relaunching and waits for the quit, rather
    // than going back to Idle.
    EXPECT_EQ(checker().state(), UpdateChecker::State::Relaunching);
    EXPECT_FALSE(m_windowOpen);
    // Progress was reported up to 1.0, and -1.0 was reported as well.
    EXPECT_TRUE(m_fractions.contains(1.0));
    EXPECT_TRUE(m_fractions.contains(-1.0));
}

TEST_F(UpdateInstallTest, UnsafeBundlesAreRefusedAndTheOldVersionStaysByteForByte)
{
    // The manual-update hint is appended to signature errors only. Download and unpack errors in
    // the table expect no hint after their text.
    const QString hint = QStringLiteral("\n\nSkúste aktualizovať manuálne z tolm.example/download.");
    const QString www = m_peer.www();
    struct Case {
        const char *what;
        std::function<AppRelease()> make;
        QString title;
        QString text; // the alert's text starts with it
    };
    // Writes a zip with the given entries and signs it, so every case built this way passes the
    // signature check and fails later, at unpacking or bundle validation.
    const auto signedRelease = [&](const QString &name, const QList<ZipEntry> &entries) {
        writeZip(QDir(www).filePath(name), entries);
        return release(m_peer.url(name), QString::fromLatin1(sign(QDir(www).filePath(name))));
    };
    // 0100755 is a regular file with rwxr-xr-x permissions, so this entry is a runnable program in
    // the right version folder.
    const ZipEntry program{QStringLiteral("1.1.0/tolm"), "#!/bin/sh\n", 0100755};
    // Unpacking stops at a small limit here; every other bundle of the table stays far below it.
    m_setup.maxUnpackedBytes = 64 * 1024;
    // At 200000 bytes, this entry alone is over three times the 65536-byte limit.
    const ZipEntry bulky{QStringLiteral("1.1.0/share/data.bin"), QByteArray(200000, 'd'), 0100644};
    // Peers that never give an HTTP answer: a port nothing listens on, and one that answers in plain text.
    quint16 closedPort = 0;
    {
        // Listens only to get a free port, then closes when the block ends, so nothing listens on
        // closedPort afterwards.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // Answers every connection with plain HTTP bytes. A client that expects a TLS handshake gets
    // no valid one and fails there.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    QObject::connect(&plain, &QTcpServer::newConnection, &plain, [&plain] {
        while (QTcpSocket *socket = plain.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        }
    });
    // Points the download at a local port with a placeholder signature. These downloads fail
    // before any signature is looked at.
    const auto elsewhere = [&](quint16 port) {
        return release(QStringLiteral("https://127.0.0.1:%1/b.zip").arg(port), QStringLiteral("AAAA"));
    };
    // Each case builds its release lazily, inside updateTo, and names the expected alert title and
    // the start of its text.
    const QList<Case> cases = {
        {"unsigned", [&] { return release(serveBundle(QStringLiteral("u.zip"), QStringLiteral("1.1.0")), QString()); },
         texts::installErrorTitle(), texts::noSignature() + hint},
        {"tampered after signing",
         [&] {
             const QString url = serveBundle(QStringLiteral("t.zip"), QStringLiteral("1.1.0"));
             const QByteArray signature = sign(QDir(www).filePath(QStringLiteral("t.zip")));
             // The byte is appended after signing, so the signature no longer matches. The QFile
             // closes when the lambda returns, before updateTo downloads the file.
             QFile zip(QDir(www).filePath(QStringLiteral("t.zip")));
             zip.open(QIODevice::Append);
             zip.write("x");
             return release(url, QString::fromLatin1(signature));
         },
         texts::installErrorTitle(), texts::badSignature() + hint},
        {"signed with another key",
         [&] {
             const QString url = serveBundle(QStringLiteral("k.zip"), QStringLiteral("1.1.0"));
             // These are libsodium's Ed25519 sizes: a 32-byte public key, a 64-byte secret key and
             // a 64-byte signature. The signature is valid, but it was made with a key the checker
             // does not hold.
             QByteArray otherPublic(32, '\0'), otherSecret(64, '\0'), signature(64, '\0');
             crypto_sign_keypair(reinterpret_cast<unsigned char *>(otherPublic.data()),
                                 reinterpret_cast<unsigned char *>(otherSecret.data()));
             const QByteArray bytes = fileBytes(QDir(www).filePath(QStringLiteral("k.zip")));
             crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                                  reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(),
                                  reinterpret_cast<const unsigned char *>(otherSecret.constData()));
             return release(url, QString::fromLatin1(signature.toBase64()));
         },
         texts::installErrorTitle(), texts::badSignature() + hint},
        {"over http",
         [&] {
             AppRelease r = release(serveBundle(QStringLiteral("h.zip"), QStringLiteral("1.1.0")),
                                    QString::fromLatin1(sign(QDir(www).filePath(QStringLiteral("h.zip")))));
             // The same signed bundle is offered over plain http. It is refused with notHttps, and
             // no hint follows the text.
             r.zipURL.replace(QStringLiteral("https://"), QStringLiteral("http://"));
             return r;
         },
         texts::downloadErrorTitle(), texts::notHttps()},
        {"zip slip",
         [&] {
             // The dot-dot entry would climb out of the unpack folder. The message names the
             // offending entry.
             return signedRelease(QStringLiteral("s.zip"),
                                  {program, {QStringLiteral("1.1.0/../../../evil"), "x", 0100644}});
         },
         texts::installErrorTitle(),
         texts::unpackFailed() + QStringLiteral("\n\n") + texts::unsafeEntry(QStringLiteral("1.1.0/../../../evil"))},
        {"absolute path",
         [&] {
             return signedRelease(QStringLiteral("a.zip"), {program, {QStringLiteral("/tmp/evil-tolm"), "x", 0100644}});
         },
         texts::installErrorTitle(), texts::unpackFailed()},
        {"link inside",
         [&] {
             // 0120777 marks a symlink entry whose content, /home, is its target.
             return signedRelease(QStringLiteral("l.zip"), {program, {QStringLiteral("1.1.0/home"), "/home", 0120777}});
         },
         texts::installErrorTitle(), texts::unpackFailed()},
        {"backslash name",
         [&] {
             return signedRelease(QStringLiteral("b.zip"),
                                  {program, {QStringLiteral("1.1.0\\..\\evil"), "x", 0100644}});
         },
         texts::installErrorTitle(), texts::unpackFailed()},
        {"another version's folder",
         [&] {
             // The only folder is 1.0.0, so the bundle has no folder for the offered version
             // 1.1.0.
             return signedRelease(QStringLiteral("v.zip"), {{QStringLiteral("1.0.0/tolm"), "#!/bin/sh\n", 0100755}});
         },
         texts::invalidBundleTitle(),
         QStringLiteral("Aktualizácia neobsahuje priečinok verzie „1.1.0“, v ktorom by mali byť všetky jej súbory.")},
        {"no program",
         [&] {
             return signedRelease(QStringLiteral("n.zip"), {{QStringLiteral("1.1.0/readme"), "x", 0100644}});
         },
         texts::invalidBundleTitle(), QStringLiteral("V priečinku verzie „1.1.0“ v aktualizácii chýba program „tolm“.")},
        {"a program that cannot run",
         [&] {
             // The program is there, but mode 0100644 has no execute bit, and it is reported as a
             // missing program.
             return signedRelease(QStringLiteral("x.zip"), {{QStringLiteral("1.1.0/tolm"), "#!/bin/sh\n", 0100644}});
         },
         texts::invalidBundleTitle(), QStringLiteral("V priečinku verzie „1.1.0“ v aktualizácii chýba program „tolm“.")},
        {"not a zip (an error page)",
         [&] {
             // An HTML page with a valid signature. The failure comes from unpacking, not from
             // verification.
             QFile page(QDir(www).filePath(QStringLiteral("p.zip")));
             page.open(QIODevice::WriteOnly);
             page.write("<html>Internal error</html>");
             page.close();
             return release(m_peer.url(QStringLiteral("p.zip")), QString::fromLatin1(sign(page.fileName())));
         },
         texts::installErrorTitle(), texts::unpackFailed()},
        {"larger than allowed", [&] { return signedRelease(QStringLiteral("big.zip"), {program, bulky}); },
         texts::installErrorTitle(), texts::unpackFailed() + QStringLiteral("\n\n") + texts::bundleTooLarge()},
        {"larger than it says",
         [&] {
             const QString file = QDir(www).filePath(QStringLiteral("understated.zip"));
             writeZip(file, {program, bulky});
             // Rewrites the bulky entry's declared size to 1000 bytes, so only counting while
             // writing can catch the real size.
             EXPECT_TRUE(declareEntrySize(file, bulky.name, 1000));
             return release(m_peer.url(QStringLiteral("understated.zip")), QString::fromLatin1(sign(file)));
         },
         texts::installErrorTitle(), texts::unpackFailed() + QStringLiteral("\n\n") + texts::bundleTooLarge()},
        {"missing on the server",
         [&] { return release(m_peer.url(QStringLiteral("gone.zip")), QStringLiteral("AAAA")); },
         texts::downloadErrorTitle(), texts::httpStatus(404)},
        // The network's own reason (in Qt's words, in the language loaded), not an HTTP status that never came.
        {"nothing listens at the address", [&] { return elsewhere(closedPort); }, texts::downloadErrorTitle(),
         QCoreApplication::translate("QHttp", "Connection refused")},
        {"no TLS at the address", [&] { return elsewhere(plain.serverPort()); }, texts::downloadErrorTitle(),
         QCoreApplication::translate("QHttp", "SSL handshake failed")},
    };

    // One snapshot serves every case. A case that left files behind would also make every later
    // comparison fail.
    const QMap<QString, QByteArray> before = snapshot(prefix());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // updateTo waits for a non-empty offer list, so earlier cases' offers and alerts must be
        // cleared first.
        m_offers.clear();
        m_alerts.clear();
        updateTo(c.make());
        ASSERT_EQ(m_alerts.size(), 1);
        EXPECT_EQ(m_alerts.first().first, c.title);
        EXPECT_TRUE(m_alerts.first().second.startsWith(c.text)) << m_alerts.first().second.toStdString();
        EXPECT_EQ(snapshot(prefix()), before);
        // The link still points at the old program after every refusal.
        EXPECT_EQ(linkTarget(), versions() + QStringLiteral("/1.0.0/tolm"));
        EXPECT_TRUE(m_launched.isEmpty());
        EXPECT_EQ(m_quitRequests, 0);
        EXPECT_FALSE(m_windowOpen);
        EXPECT_EQ(checker().state(), UpdateChecker::State::Idle);
    }
    // Neither escape target may exist after all cases have run.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/evil-tolm")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("evil"))));
    EXPECT_TRUE(preupdateArchives().isEmpty()); // refused before the backup: nothing to restore from
}

TEST_F(UpdateInstallTest, CancellingADownloadIsSilentAndLeavesNothing)
{
    const QMap<QString, QByteArray> before = snapshot(prefix());
    // The placeholder signature is never checked because the download is cancelled first.
    serveFeed(release(m_peer.url(QStringLiteral("slow/big.zip")), QStringLiteral("AAAA")));
    checker().checkNow();
    ASSERT_TRUE(waitFor([&] { return !m_offers.isEmpty(); }));
    checker().answerOffer(m_offers.last(), Choice::UpdateNow);
    // Two progress reports show that the transfer is underway before the cancel.
    ASSERT_TRUE(waitFor([&] { return m_fractions.size() >= 2; })); // some bytes arrived
    EXPECT_TRUE(m_windowOpen);
    EXPECT_EQ(checker().state(), UpdateChecker::State::Downloading);
    checker().cancelDownload();
    ASSERT_TRUE(waitFor([&] { return checker().state() == UpdateChecker::State::Idle; }));
    EXPECT_FALSE(m_windowOpen);
    EXPECT_TRUE(m_alerts.isEmpty());
    // A cancel shows no alert and leaves the prefix exactly as before.
    EXPECT_EQ(snapshot(prefix()), before);
}

TEST_F(UpdateInstallTest, AnInterruptedOrStalledDownloadIsATransferErrorAndInstallsNothing)
{
    // A large signed bundle, so that a part of it is not the whole.
    QByteArray filler;
    // 200000 varied bytes make a bundle large enough that a cut transfer is clearly partial.
    for (int i = 0; i < 200000; ++i)
        filler += char(i * 7919 % 251);
    const QString url = serveBundle(QStringLiteral("big.zip"), QStringLiteral("1.1.0"),
                                    {{QStringLiteral("1.1.0/share/data.bin"), filler, 0100644}});
    const QString signature = QString::fromLatin1(sign(QDir(m_peer.www()).filePath(QStringLiteral("big.zip"))));
    // A 1-second stall limit; the expected stalled text is built with 1 to match it.
    m_setup.downloadStallTimeoutMs = 1000;
    struct Case {
        const char *what;
        QString path;
        QString text;
    };
    const QString stalledText = texts::downloadStalled(1);
    const QList<Case> cases = {
        {"the server closes early", QStringLiteral("cut/big.zip"), QStringLiteral("Spojenie so serverom sa prerušilo")},
        {"the server stops sending", QStringLiteral("stall/big.zip"), stalledText},
    };
    const QMap<QString, QByteArray> before = snapshot(prefix());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_offers.clear();
        m_alerts.clear();
        // Only the path changes, to the peer's cut or stall route, so host and port stay the same
        // and the signature still fits the full bundle.
        updateTo(release(QString(url).replace(QStringLiteral("big.zip"), c.path), signature));
        ASSERT_EQ(m_alerts.size(), 1);
        EXPECT_EQ(m_alerts.first().first, texts::downloadErrorTitle());
        EXPECT_TRUE(m_alerts.first().second.startsWith(c.text)) << m_alerts.first().second.toStdString();
        EXPECT_EQ(snapshot(prefix()), before);
        EXPECT_TRUE(m_launched.isEmpty());
        EXPECT_FALSE(m_windowOpen);
    }
    EXPECT_TRUE(preupdateArchives().isEmpty());
}

// A slow line is not a stalled one: a download that takes longer than the stall limit in all, while
// its bytes never pause that long, is installed.
TEST_F(UpdateInstallTest, ADownloadSlowerThanTheStallLimitButNeverSilentThatLongIsInstalled)
{
    m_setup.downloadStallTimeoutMs = 1000; // the server sends a piece every 0.1 s for 2.4 s
    const QString url = serveBundle(QStringLiteral("ok.zip"), QStringLiteral("1.1.0"));
    const QString signature = QString::fromLatin1(sign(QDir(m_peer.www()).filePath(QStringLiteral("ok.zip"))));
    // The steady route serves the same signed bytes, only spread out over time.
    updateTo(release(QString(url).replace(QStringLiteral("ok.zip"), QStringLiteral("steady/ok.zip")), signature));
    EXPECT_TRUE(m_alerts.isEmpty()) << (m_alerts.isEmpty() ? "" : m_alerts.first().second.toStdString());
    EXPECT_EQ(m_quitRequests, 1);
    EXPECT_EQ(linkTarget(), versions() + QStringLiteral("/1.1.0/tolm"));
    // Proves the download really went through the steady route.
    EXPECT_TRUE(m_peer.requests().contains(QStringLiteral("/steady/ok.zip")));
}

TEST_F(UpdateInstallTest, AFailedBackupStopsTheUpdateBeforeTheSwitch)
{
    const QMap<QString, QByteArray> before = snapshot(prefix());
    // The backup reports failure through its callback. The alert must be exactly backupFailed with
    // that message, and neither the link nor any file may change.
    m_setup.backup = [](std::function<void(const BackupOutcome &)> done) {
        BackupOutcome failed;
        failed.message = QStringLiteral("Disk je plný.");
        done(failed);
    };
    const QString url = serveBundle(QStringLiteral("ok.zip"), QStringLiteral("1.1.0"));
    updateTo(release(url, QString::fromLatin1(sign(QDir(m_peer.www()).filePath(QStringLiteral("ok.zip"))))));
    ASSERT_EQ(m_alerts.size(), 1);
    EXPECT_EQ(m_alerts.first().second, texts::backupFailed(QStringLiteral("Disk je plný.")));
    EXPECT_EQ(snapshot(prefix()), before);
    EXPECT_TRUE(m_launched.isEmpty());
}

TEST_F(UpdateInstallTest, AProgramThatCannotBeStartedKeepsTheOldCopyRunning)
{
    // Starting the new program always fails here.
    m_setup.launcher = [](const QString &, const QStringList &) { return false; };
    const QString url = serveBundle(QStringLiteral("ok.zip"), QStringLiteral("1.1.0"));
    updateTo(release(url, QString::fromLatin1(sign(QDir(m_peer.www()).filePath(QStringLiteral("ok.zip"))))));
    ASSERT_EQ(m_alerts.size(), 1);
    EXPECT_EQ(m_alerts.first().second, texts::launchFailed());
    // No quit is requested, so the running copy keeps working.
    EXPECT_EQ(m_quitRequests, 0);
    // Later starts were turned away while the new copy started; they reach this copy again.
    EXPECT_EQ(m_relaunchSteps, QStringList({"relaunching", "relaunchFailed"}));
    // The link stays switched to 1.1.0 even though the start failed.
    EXPECT_EQ(linkTarget(), versions() + QStringLiteral("/1.1.0/tolm"));
}

// Unpacking counts what it writes: a bundle over the limit is refused before a byte is written when its
// sizes say so, and when they understate it, nothing is written past the limit.
TEST(UpdateBundleTest, ABundleOverTheLimitWritesNothingPastIt)
{
    // A 64 KiB limit against a 200000-byte entry.
    constexpr qint64 kLimit = 64 * 1024;
    const ZipEntry program{QStringLiteral("1.1.0/tolm"), "#!/bin/sh\n", 0100755};
    const ZipEntry bulky{QStringLiteral("1.1.0/share/data.bin"), QByteArray(200000, 'd'), 0100644};
    struct Row {
        const char *name;
        // A row's mostWritten is how many bytes may reach disk: none when the sizes are honest, at
        // most the limit when they lie.
        quint32 declaredSize; // 0: as it is
        qint64 mostWritten;
    };
    const Row rows[] = {{"honest sizes", 0, 0}, {"understated sizes", 1000, kLimit}};
    for (const Row &row : rows) {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("bundle.zip"));
        writeZip(zip, {program, bulky});
        // declaredSize 0 keeps the sizes the zip was written with.
        if (row.declaredSize) {
            ASSERT_TRUE(declareEntrySize(zip, bulky.name, row.declaredSize)) << row.name;
        }
        const QString out = dir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(out));
        // Unpacks straight into out with the 64 KiB limit, then sums every file written there, in
        // all subfolders.
        const update_bundle::Unpacked unpacked = update_bundle::unpack(zip, out, QStringLiteral("1.1.0"), kLimit);
        EXPECT_EQ(unpacked.problem, update_bundle::Unpacked::Problem::TooLarge) << row.name;
        qint64 written = 0;
        for (QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            written += QFileInfo(it.next()).size();
        EXPECT_LE(written, row.mostWritten) << row.name;
    }
}

TEST(InstallLayoutTest, OnlyAVersionFolderWithItsOwnLinkCanBeReplaced)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/p/lib/tolm/2.0"));
    QDir().mkpath(root + QStringLiteral("/p/bin"));
    QFile program(root + QStringLiteral("/p/lib/tolm/2.0/tolm"));
    program.open(QIODevice::WriteOnly);
    program.close();
    QFile loose(root + QStringLiteral("/tolm"));
    loose.open(QIODevice::WriteOnly);
    loose.close();

    // A program lying loose, outside any version folder, is not an install that can be replaced.
    EXPECT_EQ(InstallLayout::ofProgram(root + QStringLiteral("/tolm")).kind, InstallLayout::Kind::NotInstalled);
    EXPECT_EQ(InstallLayout::ofProgram(root + QStringLiteral("/p/lib/tolm/2.0/tolm")).kind,
              InstallLayout::Kind::NotInstalled); // no link yet
    // A relative link, resolved from p/bin, makes p the prefix of a replaceable install.
    QFile::link(QStringLiteral("../lib/tolm/2.0/tolm"), root + QStringLiteral("/p/bin/tolm"));
    const InstallLayout layout = InstallLayout::ofProgram(root + QStringLiteral("/p/lib/tolm/2.0/tolm"));
    EXPECT_EQ(layout.kind, InstallLayout::Kind::Replaceable);
    EXPECT_EQ(layout.prefix, QFileInfo(root + QStringLiteral("/p")).canonicalFilePath());
    // A replaceable install restarts through its link, not through the versioned program.
    EXPECT_EQ(layout.programToStart(), layout.link);
    // A system tool's path is reported as package-managed.
    EXPECT_EQ(InstallLayout::ofProgram(QStringLiteral("/usr/bin/env")).kind, InstallLayout::Kind::PackageManaged);
}

} // namespace
} // namespace tolm::test
