#pragma once

#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "settings/BackupManager.h"
#include "support/LocalPeer.h"
#include "support/ZipFiles.h"
#include "updates/UpdateChecker.h"

#include <gtest/gtest.h>

#include <QSslCertificate>
#include <QTemporaryDir>

#include <memory>

namespace tolm::test {

// An https server on 127.0.0.1 (tests/updates/https_peer.py under /usr/bin/python3) that serves the
// files of www() with a throw-away certificate made for the test.
class HttpsPeer {
public:
    bool start(QString *error);
    QString www() const { return m_dir.filePath(QStringLiteral("www")); }
    QString url(const QString &path) const;
    QList<QSslCertificate> certificates() const;
    QStringList requests() const; // request targets, in order

private:
    QTemporaryDir m_dir;
    LocalPeerProcess m_process;
    int m_port = 0;
};

QByteArray fileBytes(const QString &path);
// Every file below `folder` with its bytes and mode, for a byte-for-byte comparison.
QMap<QString, QByteArray> snapshot(const QString &folder);

// An installed copy 1.0.0 (build 10000) under a temporary prefix, its store with a backup manager, a key
// pair, and the https server with the feed.
class UpdateFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString prefix() const { return m_dir.filePath(QStringLiteral("prefix")); }
    QString versions() const { return prefix() + QStringLiteral("/lib/tolm"); }
    QString link() const { return prefix() + QStringLiteral("/bin/tolm"); }
    QString linkTarget() const;
    QString backupFolder() const;

    // A signed bundle of `version` (program and a data file) served as `name`; returns its address.
    QString serveBundle(const QString &name, const QString &version, const QList<ZipEntry> &extra = {});
    QByteArray sign(const QString &file) const;
    // The feed served as feed.json.
    void serveFeed(const AppRelease &release);
    AppRelease release(const QString &zipUrl, const QString &signature) const;

    UpdateChecker &checker();
    // Runs the event loop until `done` or 30 s.
    bool waitFor(const std::function<bool()> &done, int ms = 30000);

    QTemporaryDir m_dir;
    HttpsPeer m_peer;
    MemoryPreferences m_preferences;
    AppSettings m_settings{m_preferences};
    std::unique_ptr<BackupManager> m_backups;
    QByteArray m_publicKey;
    QByteArray m_secretKey;
    UpdateChecker::Setup m_setup;
    std::unique_ptr<UpdateChecker> m_checker;

    // What the checker reported.
    QList<QPair<QString, QString>> m_alerts;
    QList<UpdateOffer> m_offers;
    QList<UpdateChecker::CheckResult> m_results;
    QList<QPair<QString, QStringList>> m_launched;
    int m_quitRequests = 0;
    QStringList m_relaunchSteps; // "relaunching", "relaunchFailed" as the checker sent them
    bool m_windowOpen = false;
    QList<double> m_fractions;
};

} // namespace tolm::test
