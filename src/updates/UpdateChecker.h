#pragma once

#include "settings/BackupOutcome.h"
#include "updates/AppRelease.h"
#include "updates/InstallLayout.h"
#include "updates/UpdateOffer.h"
#include "updates/VersionComparison.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace tolm {

class Clock;
class Preferences;
class TaskScheduler;

// Keeps the program current: reads the update feed (3 s after start, then every hour, and when the
// user asks), offers a newer release, downloads its zip bundle over https with progress, checks the
// bundle's Ed25519 signature against the built-in key before anything is unpacked, unpacks it under
// path and size checks into a private folder beside the installed versions, takes a backup of the
// store, switches the program link to the new version in one rename (the old version stays), starts
// the new program and asks the application to quit. Any failure leaves the old version installed and
// running, and is shown as one info alert.
//
// One check or download at a time: a periodic check while another check, a download or an
// installation runs is dropped; a check the user asks for during a check makes that check report to
// the user. Everything runs on the main thread; the signature check, unpacking and the link switch run
// in the background and report back to it. The screens (UpdateWindow, the About tab) only listen to the
// signals and call the public methods.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle,
        Checking,    // the feed is being read
        Offering,    // a newer release is offered and the answer is awaited
        Downloading, // the bundle is being downloaded
        Installing,  // signature check, unpacking, backup and link switch
        Relaunching, // the new version was started; the application quits shortly
    };
    Q_ENUM(State)

    // How a check ended.
    enum class CheckResult {
        Offered,  // a newer release was offered
        UpToDate, // the feed names no newer release (or, for a periodic check, the skipped one)
        Failed,   // the feed could not be read
        Dropped,  // not run: another check, download or installation was in progress
        NoFeed,   // not run: this build has no update feed (updates come with the build or a package)
    };
    Q_ENUM(CheckResult)

    static constexpr const char *kSkipVersionKey = "morvane.skipVersion";
    static constexpr double kFirstCheckDelay = 3.0;
    static constexpr double kCheckInterval = 3600.0;
    static constexpr int kFeedTimeoutMs = 10000;
    static constexpr qint64 kMaxFeedBytes = 1 << 20;
    static constexpr qint64 kMaxDownloadBytes = qint64(1) << 30;
    static constexpr qint64 kMaxUnpackedBytes = qint64(2) << 30;
    static constexpr double kQuitDelay = 2.0;
    // A download that receives nothing for this long is given up.
    static constexpr int kDownloadStallTimeoutMs = 30000;

    // Starts a program detached from this one; false when it could not be started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
    // Takes the pre-update backup of the store (label "preupdate") without blocking the caller, and
    // calls `done` on the main thread when it has ended.
    using PreUpdateBackup = std::function<void(std::function<void(const BackupOutcome &)> done)>;

    struct Setup {
        Preferences *preferences = nullptr;    // required: the skipped version
        std::optional<QUrl> feedUrl;           // absent: the built-in address; empty: no feed
        QString manualDownloadPage;            // empty: the built-in page (host and path, no scheme)
        RunningVersion running;                // empty version: this build's version and build number
        QByteArray publicKey;                  // 32 bytes; empty: the built-in verification key
        std::optional<InstallLayout> layout;   // absent: the layout of the running program
        PreUpdateBackup backup;                // required for installing
        Launcher launcher;                     // empty: a detached start of the program
        QList<QSslCertificate> caCertificates; // empty: the system's certificate authorities
        TaskScheduler *scheduler = nullptr;    // absent: the application's scheduler
        const Clock *clock = nullptr;          // absent: the system clock
        qint64 maxDownloadBytes = kMaxDownloadBytes;
        qint64 maxUnpackedBytes = kMaxUnpackedBytes;
        int downloadStallTimeoutMs = kDownloadStallTimeoutMs;
    };

    explicit UpdateChecker(Setup setup, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The instance the application runs with (null in tests and before main sets it).
    static UpdateChecker *shared();
    static void setShared(UpdateChecker *checker);

    // The first check 3 s from now, then one every hour. Called once at start-up.
    void startPeriodicChecks();
    // A check the user asked for (tray menu, About tab's "Skontrolovať"): it always ends in something
    // the user sees: the offer, "FENNRO Tolm je aktuálny", or why the feed could not be read.
    void checkNow();
    // One check; `periodic` checks show nothing unless a release is offered, and honour the skipped
    // version.
    void checkForUpdates(bool periodic);

    // The user's answer to an offer (see offerReady).
    void answerOffer(const UpdateOffer &offer, UpdateOffer::Choice choice);
    // Stops a download in progress, silently; nothing is installed.
    void cancelDownload();

    State state() const { return m_state; }
    // A short line for the state in the interface language ("Kontrolujem aktualizácie…", "Sťahujem
    // aktualizáciu…"), empty when idle.
    QString statusText() const;
    const RunningVersion &running() const { return m_running; }
    const InstallLayout &layout() const { return m_layout; }
    // The last check's result (Dropped before the first check).
    CheckResult lastCheckResult() const { return m_lastResult; }

    // The feed's address with exactly one query item "t" = `unixSeconds` (a query it had is replaced).
    static QUrl feedRequestUrl(const QUrl &feed, qint64 unixSeconds);
    // The built-in settings of this build.
    static QUrl builtInFeedUrl();
    static QString builtInManualDownloadPage();
    static QByteArray builtInPublicKey();

signals:
    void stateChanged(tolm::UpdateChecker::State state);
    // A check ended (also a dropped one).
    void checkFinished(tolm::UpdateChecker::CheckResult result);
    // Show the offer and answer it with answerOffer.
    void offerReady(const tolm::UpdateOffer &offer);
    // The download window: shown while downloading and installing; `fraction` is between 0 and 1, or
    // negative while it cannot be told (the bar turns indeterminate).
    void progressWindowShown(const QString &title);
    void progressChanged(double fraction, const QString &status);
    void progressWindowClosed();
    // One info alert (title, text, one button "OK").
    void infoAlert(const QString &title, const QString &text);
    // The new version has been started; the application stops answering later starts now and quits
    // when quitRequested comes.
    void relaunching();
    // The new version could not be started after `relaunching`: this copy goes on running.
    void relaunchFailed();
    void quitRequested();

private:
    struct Download;
    void setState(State state);
    void finishCheck(CheckResult result);
    void handleFeedReply(QNetworkReply *reply, bool periodic);
    void startDownload(const AppRelease &release);
    void downloadFinished();
    void install(const QString &bundle, const AppRelease &release);
    void switchToNewVersion(const QString &staged, const AppRelease &release);
    void launchNewVersion(const QString &program);
    // Takes copies: the texts may live in the download that failing ends.
    void fail(QString title, QString text);
    QNetworkAccessManager &network();
    void applyTls(QNetworkRequest &request) const;

    Setup m_setup;
    RunningVersion m_running;
    InstallLayout m_layout;
    TaskScheduler *m_scheduler;
    const Clock *m_clock;
    State m_state = State::Idle;
    CheckResult m_lastResult = CheckResult::Dropped;
    bool m_checkIsPeriodic = true;
    QPointer<QNetworkReply> m_feedReply;
    std::unique_ptr<Download> m_download;
    QNetworkAccessManager *m_network = nullptr;
    quint64 m_periodicTimer = 0;
};

} // namespace tolm
