/*
 * Drives the update cycle as a state machine. A check fetches the feed over https, parses it and
 * either finishes with a result or emits an offer. Choosing UpdateNow downloads the zip into a
 * private temporary folder; a background task checks the signature and unpacks, an optional backup
 * runs, another task switches the version, and the new program starts before quit is requested.
 * Callbacks compare a captured pointer with m_download and drop stale results. fail() ends any
 * step.
 */
#include "updates/UpdateChecker.h"

#include "BuildInfo.h"
#include "model/Preferences.h"
#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "settings/AppRelauncher.h"
#include "updates/UpdateBundle.h"
#include "updates/UpdateLog.h"
#include "updates/UpdateSignature.h"
#include "updates/UpdateTexts.h"
#include "updates/VersionSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

namespace tolm {

namespace texts = update_texts;

namespace {

// The process-wide instance set by setShared; the destructor clears it only when it still points
// here.
UpdateChecker *g_shared = nullptr;

bool isHttps(const QUrl &url)
{
    // Invalid addresses and every other scheme are refused, both for the feed and for the bundle.
    return url.isValid() && url.scheme() == QLatin1String("https");
}

bool launchDetached(const QString &program, const QStringList &arguments)
{
    QString error;
    if (AppRelauncher::startDetached(program, arguments, &error))
        return true;
    // The reason goes to the log only; the caller sees just false.
    qCWarning(lcUpdates) << "cannot start" << program << ":" << error;
    return false;
}

// How the worker's steps before the backup ended.
struct Prepared {
    // An empty title means every step succeeded and folder is valid; otherwise title and text go
    // to fail().
    QString title; // empty: ready
    QString text;
    QString folder; // the unpacked version folder
};

} // namespace

struct UpdateChecker::Download {
    AppRelease release;
    // Destroying it removes the bundle and everything unpacked, so the new version must have been
    // moved out before m_download is reset.
    std::unique_ptr<QTemporaryDir> folder; // private, beside the installed versions
    QFile file;
    QPointer<QNetworkReply> reply;
    QTimer stall; // restarted by every byte that arrives
    // Set by cancelDownload and by the destructor; downloadFinished then closes quietly, without
    // an alert.
    bool cancelled = false;
    // It is reported instead of the network error that the abort produces.
    QString failure; // set when the download was stopped for a reason of ours
};

// Each Setup member that is empty or null is replaced by its built-in or shared counterpart;
// preferences must be given.
UpdateChecker::UpdateChecker(Setup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)),
      m_scheduler(m_setup.scheduler ? m_setup.scheduler : &QtTaskScheduler::shared()),
      m_clock(m_setup.clock ? m_setup.clock : &SystemClock::shared())
{
    Q_ASSERT(m_setup.preferences);
    if (m_setup.running.version.isEmpty())
        m_running = {QString::fromLatin1(build::kVersion), build::kBuildNumber};
    else
        m_running = m_setup.running;
    // Only an unset feedUrl takes the built-in address; a set but empty URL stays empty and turns
    // checks off.
    if (!m_setup.feedUrl)
        m_setup.feedUrl = builtInFeedUrl();
    if (m_setup.manualDownloadPage.isEmpty())
        m_setup.manualDownloadPage = builtInManualDownloadPage();
    if (m_setup.publicKey.isEmpty())
        m_setup.publicKey = builtInPublicKey();
    if (!m_setup.launcher)
        m_setup.launcher = launchDetached;
    m_layout = m_setup.layout ? *m_setup.layout : InstallLayout::ofThisProgram();
}

UpdateChecker::~UpdateChecker()
{
    // The reply is aborted with cancelled set, so if its finished handler still runs, it takes the
    // quiet cancel path.
    if (m_download && m_download->reply) {
        m_download->cancelled = true;
        m_download->reply->abort();
    }
    if (g_shared == this)
        g_shared = nullptr;
}

UpdateChecker *UpdateChecker::shared()
{
    return g_shared;
}
void UpdateChecker::setShared(UpdateChecker *checker)
{
    g_shared = checker;
}

QUrl UpdateChecker::builtInFeedUrl()
{
    return QUrl(QString::fromUtf8(build::kUpdateFeedUrl));
}
QString UpdateChecker::builtInManualDownloadPage()
{
    return QString::fromUtf8(build::kUpdateManualPage);
}
QByteArray UpdateChecker::builtInPublicKey()
{
    return update_signature::publicKeyFromBase64(QByteArray(build::kUpdatePublicKey));
}

// Adds t=<unix seconds> so that each request has a distinct address; any query already on the feed
// URL is replaced, and an invalid result falls back to the plain feed.
QUrl UpdateChecker::feedRequestUrl(const QUrl &feed, qint64 unixSeconds)
{
    QUrl url = feed;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("t"), QString::number(unixSeconds));
    url.setQuery(query);
    return url.isValid() ? url : feed;
}

QString UpdateChecker::statusText() const
{
    // Idle has no text, so it falls through to the empty string.
    switch (m_state) {
    case State::Idle:
        break;
    case State::Checking:
        return QCoreApplication::translate("UpdateTexts", "Kontrolujem aktualizácie…");
    case State::Offering:
        return QCoreApplication::translate("UpdateTexts", "Dostupná nová verzia");
    case State::Downloading:
        return texts::downloading();
    case State::Installing:
        return texts::installing();
    case State::Relaunching:
        return QCoreApplication::translate("UpdateTexts", "Spúšťam novú verziu…");
    }
    return QString();
}

void UpdateChecker::setState(State state)
{
    // stateChanged is emitted only on a real change.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QNetworkAccessManager &UpdateChecker::network()
{
    // Created on first use and owned by this object.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}

void UpdateChecker::applyTls(QNetworkRequest &request) const
{
    // Redirects are followed, except one from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Given CA certificates replace the default list for this request; without any, the default
    // configuration stays.
    if (m_setup.caCertificates.isEmpty())
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(m_setup.caCertificates);
    request.setSslConfiguration(tls);
}

// ---- Checks

void UpdateChecker::startPeriodicChecks()
{
    // A copy without a feed schedules nothing.
    if (m_setup.feedUrl->isEmpty())
        return;
    m_scheduler->singleShot(this, kFirstCheckDelay, [this] { checkForUpdates(true); });
    // An earlier repeating timer is cancelled, so only one runs.
    if (m_periodicTimer)
        m_scheduler->cancel(m_periodicTimer);
    m_periodicTimer = m_scheduler->repeating(this, kCheckInterval, [this] { checkForUpdates(true); });
}

void UpdateChecker::checkNow()
{
    checkForUpdates(false);
}

void UpdateChecker::finishCheck(CheckResult result)
{
    m_lastResult = result;
    emit checkFinished(result);
}

void UpdateChecker::checkForUpdates(bool periodic)
{
    // A manual check during a periodic one joins it: the flag is read when the reply arrives, so
    // the user then sees the result.
    if (m_state == State::Checking && !periodic) {
        m_checkIsPeriodic = false; // the running check now reports to the user
        return;
    }
    // While an offer, a download or an installation is open, the check is dropped and reported as
    // Dropped without changing m_lastResult.
    if (m_state != State::Idle) {
        emit checkFinished(CheckResult::Dropped);
        return;
    }
    const QUrl feed = *m_setup.feedUrl;
    if (feed.isEmpty()) {
        // Nothing to ask: a copy built without a feed is updated by building or installing a newer one.
        finishCheck(CheckResult::NoFeed);
        if (!periodic)
            emit infoAlert(texts::noFeedTitle(), texts::noFeedText());
        return;
    }
    m_checkIsPeriodic = periodic;
    if (!isHttps(feed)) {
        qCWarning(lcUpdates) << "update feed address is not https:" << feed.toDisplayString();
        finishCheck(CheckResult::Failed);
        if (!periodic)
            emit infoAlert(texts::checkFailedTitle(), texts::checkFailed(texts::notHttps()));
        return;
    }
    setState(State::Checking);
    QNetworkRequest request(feedRequestUrl(feed, m_clock->now().toSecsSinceEpoch()));
    // The feed is neither read from nor stored in the HTTP cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A feed transfer that stays idle for kFeedTimeoutMs is aborted.
    request.setTransferTimeout(kFeedTimeoutMs);
    applyTls(request);
    QNetworkReply *reply = network().get(request);
    m_feedReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater keeps the reply alive while handleFeedReply reads it.
        reply->deleteLater();
        handleFeedReply(reply, m_checkIsPeriodic);
    });
}

void UpdateChecker::handleFeedReply(QNetworkReply *reply, bool periodic)
{
    // Back to Idle first, so an offer below can move on to Offering.
    setState(State::Idle);
    QString reason;
    std::optional<AppRelease> release;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a failure with no HTTP status uses the network error text; an error status goes to the
    // branch below.
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        reason = reply->errorString();
    } else if (status != 200) {
        reason = texts::httpStatus(status);
    } else {
        // Reading one byte past the limit tells a body that is too long from one exactly at the
        // limit: a body of limit+1 bytes is refused as unreadable.
        const QByteArray body = reply->read(kMaxFeedBytes + 1);
        if (body.size() <= kMaxFeedBytes)
            release = AppRelease::fromJson(body);
        if (!release)
            reason = texts::feedUnreadable();
    }
    if (!release) {
        qCInfo(lcUpdates) << "update feed not read:" << reason;
        finishCheck(CheckResult::Failed);
        if (!periodic)
            emit infoAlert(texts::checkFailedTitle(), texts::checkFailed(reason));
        return;
    }

    // A skipped version is silenced only for periodic checks; a manual check still offers it.
    if (periodic && m_setup.preferences->textValue(QLatin1String(kSkipVersionKey), QString()) == release->version) {
        finishCheck(CheckResult::UpToDate);
        return;
    }
    // isUpdateFor compares the release with m_running.
    if (!isUpdateFor(*release, m_running)) {
        finishCheck(CheckResult::UpToDate);
        if (!periodic)
            emit infoAlert(texts::upToDateTitle(), texts::upToDateText(m_running));
        return;
    }

    UpdateOffer offer;
    offer.release = *release;
    offer.title = texts::offerTitle(*release);
    offer.text = texts::offerText(*release);
    // A package-managed copy gets a note instead of UpdateNow, a critical release gets no Skip,
    // and Later is always offered.
    if (m_layout.kind == InstallLayout::Kind::PackageManaged)
        offer.text += QStringLiteral("\n\n") + texts::packageManagerNote();
    else
        offer.choices.append(UpdateOffer::Choice::UpdateNow);
    if (!release->isCritical())
        offer.choices.append(UpdateOffer::Choice::Skip);
    offer.choices.append(UpdateOffer::Choice::Later);
    // Offering blocks further checks until answerOffer is called.
    setState(State::Offering);
    finishCheck(CheckResult::Offered);
    emit offerReady(offer);
}

void UpdateChecker::answerOffer(const UpdateOffer &offer, UpdateOffer::Choice choice)
{
    // An answer to an offer that is no longer open, such as a second click, is ignored.
    if (m_state != State::Offering)
        return;
    setState(State::Idle);
    switch (choice) {
    case UpdateOffer::Choice::UpdateNow:
        // UpdateNow counts only if the offer carried it, so a package-managed offer can never
        // start a download.
        if (offer.choices.contains(UpdateOffer::Choice::UpdateNow))
            startDownload(offer.release);
        return;
    case UpdateOffer::Choice::Skip:
        // A critical release is never stored as skipped, even when Skip is passed.
        if (!offer.release.isCritical())
            m_setup.preferences->setValue(QLatin1String(kSkipVersionKey), offer.release.version);
        return;
    case UpdateOffer::Choice::Later:
        return;
    }
}

// ---- Download

void UpdateChecker::fail(QString title, QString text)
{
    qCWarning(lcUpdates).noquote() << title << "-" << text;
    // Resetting removes the temporary folder and everything in it.
    m_download.reset();
    setState(State::Idle);
    emit progressWindowClosed();
    emit infoAlert(title, text);
}

void UpdateChecker::startDownload(const AppRelease &release)
{
    // StrictMode refuses addresses with invalid characters instead of correcting them.
    const QUrl url(release.zipURL, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return; // nothing to download; the Part's "no valid address" shows nothing
    if (!isHttps(url)) {
        fail(texts::downloadErrorTitle(), texts::notHttps());
        return;
    }
    // Only a Replaceable layout goes on; each other kind gets its own explanation.
    switch (m_layout.kind) {
    case InstallLayout::Kind::Replaceable:
        break;
    case InstallLayout::Kind::NotInstalled:
        fail(texts::notPossibleTitle(), texts::notInstalled());
        return;
    case InstallLayout::Kind::PackageManaged:
        fail(texts::notPossibleTitle(), texts::packageManaged());
        return;
    case InstallLayout::Kind::ReadOnly:
        fail(texts::notPossibleTitle(), texts::readOnlyLocation(m_setup.manualDownloadPage));
        return;
    }

    auto download = std::make_unique<Download>();
    download->release = release;
    // Created inside the versions folder, so the unpacked version lies on the same file system as
    // the installed versions.
    download->folder =
        std::make_unique<QTemporaryDir>(QDir(m_layout.versionsFolder).filePath(QStringLiteral(".update-XXXXXX")));
    if (!download->folder->isValid()) {
        fail(texts::downloadErrorTitle(), download->folder->errorString());
        return;
    }
    download->file.setFileName(download->folder->filePath(QStringLiteral("bundle.zip")));
    // NewOnly refuses any file already there.
    if (!download->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(texts::downloadErrorTitle(), download->file.errorString());
        return;
    }
    // m_download is set only once the folder and file exist; the failures above had nothing to
    // reset.
    m_download = std::move(download);
    setState(State::Downloading);
    emit progressWindowShown(texts::windowTitle(release));
    emit progressChanged(0.0, texts::downloading());

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    applyTls(request);
    QNetworkReply *reply = network().get(request);
    m_download->reply = reply;
    // Every handler captures this pointer and ignores calls from a download that has since been
    // replaced.
    Download *current = m_download.get();
    // A server that stops sending without closing the connection would keep the window open forever.
    current->stall.setSingleShot(true);
    current->stall.setInterval(m_setup.downloadStallTimeoutMs);
    connect(&current->stall, &QTimer::timeout, this, [this, current, reply] {
        // A timeout from a replaced download, or from one that has already failed, does nothing.
        if (m_download.get() != current || !current->failure.isEmpty())
            return;
        current->failure = texts::downloadStalled(m_setup.downloadStallTimeoutMs / 1000);
        // Later: the abort ends the download, and with it this timer, which must not go while it fires.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    current->stall.start();
    // Each chunk is written at once, and the limit is checked before writing: with a limit of 100,
    // a file of 90 and a chunk of 20, the download is aborted.
    connect(reply, &QNetworkReply::readyRead, this, [this, current, reply] {
        if (m_download.get() != current)
            return;
        current->stall.start();
        const QByteArray bytes = reply->readAll();
        if (current->file.size() + bytes.size() > m_setup.maxDownloadBytes) {
            current->failure = texts::downloadTooLarge();
            reply->abort();
            return;
        }
        if (current->file.write(bytes) != bytes.size()) {
            current->failure = current->file.errorString();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, current](qint64 received, qint64 total) {
        // A total below 1 means an unknown length, so no progress is shown; the fraction is capped
        // at 1.
        if (m_download.get() != current || current->cancelled || total < 1)
            return;
        emit progressChanged(std::min(1.0, double(received) / double(total)), texts::downloadProgress(received, total));
    });
    connect(reply, &QNetworkReply::finished, this, [this, current, reply] {
        reply->deleteLater();
        // A finished signal from a replaced download only frees its reply.
        if (m_download.get() == current)
            downloadFinished();
    });
}

void UpdateChecker::cancelDownload()
{
    // Only a running download can be cancelled; the abort ends in finished, where downloadFinished
    // sees the flag.
    if (m_state != State::Downloading || !m_download)
        return;
    m_download->cancelled = true;
    if (m_download->reply)
        m_download->reply->abort();
}

void UpdateChecker::downloadFinished()
{
    // m_download is set here, because the finished handler calls this only after comparing the
    // pointer.
    Download &download = *m_download;
    // Stopped first, so a stall timeout cannot arrive during the steps below.
    download.stall.stop();
    QNetworkReply *reply = download.reply;
    if (download.cancelled) {
        // The user stopped it: no alert, nothing kept.
        m_download.reset();
        setState(State::Idle);
        emit progressWindowClosed();
        return;
    }
    // Our own reason (stall, too large, write error) comes before the network error the abort
    // produced.
    if (!download.failure.isEmpty()) {
        fail(texts::downloadErrorTitle(), download.failure);
        return;
    }
    const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    // Status 0, with no HTTP answer, falls through to the error check below.
    if (status != 0 && status != 200) {
        fail(texts::downloadErrorTitle(), texts::httpStatus(status));
        return;
    }
    // Bytes that arrived after the last readyRead.
    const QByteArray rest = reply ? reply->readAll() : QByteArray();
    if (download.file.write(rest) != rest.size() || !download.file.flush()) {
        fail(texts::downloadErrorTitle(), download.file.errorString());
        return;
    }
    // A transfer cut short is a transfer error, whatever arrived before: never a bundle to check. (A
    // compressed transfer announces the compressed length, which says nothing of what arrives.)
    const QVariant announced = reply ? reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    const QByteArray encoding = reply ? reply->rawHeader("Content-Encoding").trimmed().toLower() : QByteArray();
    const qint64 received = download.file.size();
    // If 10 MB were announced without compression and 9 MB arrived, both numbers are reported;
    // with gzip the comparison is skipped.
    if (reply && announced.isValid() && (encoding.isEmpty() || encoding == "identity") &&
        received < announced.toLongLong()) {
        fail(texts::downloadErrorTitle(), texts::downloadInterrupted(received, announced.toLongLong()));
        return;
    }
    if (!reply || reply->error() != QNetworkReply::NoError) {
        fail(texts::downloadErrorTitle(), reply ? reply->errorString() : QString());
        return;
    }
    // Closed before the background task reads the bundle.
    download.file.close();
    install(download.file.fileName(), download.release);
}

// ---- Installation

void UpdateChecker::install(const QString &bundle, const AppRelease &release)
{
    setState(State::Installing);
    emit progressChanged(-1.0, texts::unpacking());
    const QString unpackFolder = QDir(m_download->folder->path()).filePath(QStringLiteral("unpacked"));
    // What the task needs is copied into locals captured by value.
    const QByteArray key = m_setup.publicKey;
    const QString manualPage = m_setup.manualDownloadPage;
    const qint64 maxBytes = m_setup.maxUnpackedBytes;
    Download *current = m_download.get();
    // The task returns a continuation that the scheduler runs afterwards; it acts only while the
    // same download is still current.
    m_scheduler->runInBackground(this, [=, this]() -> TaskScheduler::Task {
        // The signature is checked before a single entry is unpacked.
        Prepared prepared;
        // A missing or invalid signature stops installation before any entry is unpacked and
        // points to the manual download page.
        switch (update_signature::verifyFile(bundle, release.signature, key)) {
        case update_signature::Verdict::Valid:
            break;
        case update_signature::Verdict::Missing:
            prepared.title = texts::installErrorTitle();
            prepared.text = texts::withManualHint(texts::noSignature(), manualPage);
            break;
        case update_signature::Verdict::Invalid:
            prepared.title = texts::installErrorTitle();
            prepared.text = texts::withManualHint(texts::badSignature(), manualPage);
            break;
        }
        if (prepared.title.isEmpty()) {
            if (!QDir().mkpath(unpackFolder)) {
                prepared.title = texts::installErrorTitle();
                prepared.text = texts::unpackFailed();
            } else {
                using Problem = update_bundle::Unpacked::Problem;
                const update_bundle::Unpacked unpacked =
                    update_bundle::unpack(bundle, unpackFolder, release.version, maxBytes);
                // Damaged and WriteFailed share one message; UnsafeEntry names the entry and
                // NoVersionFolder and NoProgram name the version.
                switch (unpacked.problem) {
                case Problem::None:
                    prepared.folder = unpacked.folder;
                    break;
                case Problem::Damaged:
                case Problem::WriteFailed:
                    prepared.title = texts::installErrorTitle();
                    prepared.text = texts::unpackFailed();
                    break;
                case Problem::UnsafeEntry:
                    prepared.title = texts::installErrorTitle();
                    prepared.text = texts::unpackFailed() + QStringLiteral("\n\n") + texts::unsafeEntry(unpacked.entry);
                    break;
                case Problem::TooLarge:
                    prepared.title = texts::installErrorTitle();
                    prepared.text = texts::unpackFailed() + QStringLiteral("\n\n") + texts::bundleTooLarge();
                    break;
                case Problem::NoVersionFolder:
                    prepared.title = texts::invalidBundleTitle();
                    prepared.text = texts::missingVersionFolder(release.version);
                    break;
                case Problem::NoProgram:
                    prepared.title = texts::invalidBundleTitle();
                    prepared.text = texts::missingProgram(release.version);
                    break;
                }
            }
        }
        return [this, current, prepared, release] {
            if (m_download.get() != current)
                return;
            if (!prepared.title.isEmpty()) {
                fail(prepared.title, prepared.text);
                return;
            }
            emit progressChanged(-1.0, texts::backingUp());
            // Without a backup hook, the switch follows at once.
            if (!m_setup.backup) {
                switchToNewVersion(prepared.folder, release);
                return;
            }
            // The hook reports later; only Failed stops the update, and any other result goes on
            // to the switch.
            m_setup.backup([this, current, folder = prepared.folder, release](const BackupOutcome &outcome) {
                if (m_download.get() != current)
                    return;
                if (outcome.result == BackupOutcome::Result::Failed) {
                    fail(texts::installErrorTitle(), texts::backupFailed(outcome.message));
                    return;
                }
                switchToNewVersion(folder, release);
            });
        };
    });
}

void UpdateChecker::switchToNewVersion(const QString &staged, const AppRelease &release)
{
    emit progressChanged(-1.0, texts::installing());
    // The layout is copied for the task, which runs apart from this object's state.
    const InstallLayout layout = m_layout;
    const QString manualPage = m_setup.manualDownloadPage;
    Download *current = m_download.get();
    m_scheduler->runInBackground(this, [=, this]() -> TaskScheduler::Task {
        // An empty string means success; anything else is the message shown.
        const QString failure = version_switch::install(layout, staged, release.version);
        return [=, this] {
            if (m_download.get() != current)
                return;
            if (!failure.isEmpty()) {
                fail(texts::installErrorTitle(), texts::withManualHint(failure, manualPage));
                return;
            }
            qCInfo(lcUpdates) << "installed version" << release.version << "in" << layout.folderOf(release.version);
            m_download.reset(); // the private folder goes; the new version has left it
            // Starts the link, which now names the new version.
            launchNewVersion(layout.link);
        };
    });
}

void UpdateChecker::launchNewVersion(const QString &program)
{
    // Later starts must wait for this copy to end instead of handing over to it.
    emit relaunching();
    emit progressWindowClosed();
    // If the launch fails, the state returns to Idle and this copy keeps running.
    if (!m_setup.launcher(program, QStringList())) {
        emit relaunchFailed();
        setState(State::Idle);
        emit infoAlert(texts::installErrorTitle(), texts::launchFailed());
        return;
    }
    setState(State::Relaunching);
    // quitRequested is emitted only after kQuitDelay.
    m_scheduler->singleShot(this, kQuitDelay, [this] { emit quitRequested(); });
}

} // namespace tolm
