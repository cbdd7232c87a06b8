/*
 * Receives active-tab addresses from host processes over a local socket and answers which address
 * belongs to a given browser process. listen opens the server, first probing any socket file
 * already at the path. accept checks each peer's uid and registers it. readFrom splits incoming
 * bytes into lines, decodes them and records the latest report for each connection. drop forgets a
 * connection once it closes. The socket work runs on the object's thread through Qt signals, while
 * the host table, listen error, sequence counter and connection flag sit behind m_mutex for
 * activeTabUrl and the diagnostics.
 */
#include "platform/linux/ExtensionBrowserTabSource.h"

#include "platform/linux/PlatformLog.h"
#include "platform/linux/browserhost/BrowserTabReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace tolm::linux_platform {

namespace {
// How long listen waits for an existing socket to accept a connection before treating it as left
// behind.
constexpr int kProbeTimeoutMs = 300;
} // namespace

bool peerIsSameUser(qintptr socketDescriptor)
{
    // SO_PEERCRED yields the credentials of the connected process. A failed call or a short result
    // refuses the peer.
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof credentials)
        return false;
    // The peer's uid is compared with this process's effective uid.
    return credentials.uid == ::geteuid();
}

ExtensionBrowserTabSource::ExtensionBrowserTabSource(QString socketPath, std::function<bool()> manifestsInstalled,
                                                     QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath)), m_manifestsInstalled(std::move(manifestsInstalled))
{
}

ExtensionBrowserTabSource::~ExtensionBrowserTabSource()
{
    if (m_server)
        m_server->close();
}

bool ExtensionBrowserTabSource::listen()
{
    // Calling listen again after a success does nothing and returns true.
    if (m_server && m_server->isListening())
        return true;
    // An empty path means there is no runtime folder. The message is kept so that
    // unavailableReason can report it.
    if (m_socketPath.isEmpty()) {
        setListenError(QCoreApplication::translate("BrowserTabs", "Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR)."));
        qCWarning(lcPlatform) << "browser tabs: no runtime folder for the socket";
        return false;
    }
    if (QFileInfo::exists(m_socketPath)) {
        // A socket that answers belongs to another running copy; one that does not was left behind.
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(kProbeTimeoutMs)) {
            probe.disconnectFromServer();
            setListenError(QCoreApplication::translate("BrowserTabs", "Adresy kariet prijíma iná spustená kópia Tolmu."));
            qCWarning(lcPlatform) << "browser tabs: another copy listens on" << m_socketPath;
            return false;
        }
        // On Unix, listen fails while a file exists at the path, so the stale socket file is
        // removed first.
        QLocalServer::removeServer(m_socketPath);
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption); // only this user may connect
    if (!m_server->listen(m_socketPath)) {
        setListenError(m_server->errorString());
        qCWarning(lcPlatform) << "browser tabs: cannot listen on" << m_socketPath << m_server->errorString();
        return false;
    }
    // A successful listen clears any earlier error, so the diagnostics stop reporting it.
    setListenError(QString());
    connect(m_server, &QLocalServer::newConnection, this, &ExtensionBrowserTabSource::accept);
    return true;
}

void ExtensionBrowserTabSource::setListenError(const QString &error)
{
    QMutexLocker lock(&m_mutex);
    m_listenError = error;
}

void ExtensionBrowserTabSource::accept()
{
    // The loop drains every pending connection, because one newConnection signal may stand for
    // several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // A refused socket is aborted and deleted without ever entering m_hosts, so readFrom and
        // drop ignore it.
        if (!peerIsSameUser(socket->socketDescriptor())) {
            qCWarning(lcPlatform) << "browser tabs: a connection of another user was refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        {
            QMutexLocker lock(&m_mutex);
            // A new host starts with no URL and a pid of 0 until its first report arrives.
            m_hosts.insert(socket, Host{});
            // This flag stays true after hosts disconnect, so unavailableReason stops pointing at
            // missing setup once any host has connected.
            m_everConnected = true;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        emit hostsChanged();
        // Bytes that arrived before readyRead was connected would raise no signal, so they are
        // read right away.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void ExtensionBrowserTabSource::readFrom(QLocalSocket *socket)
{
    // The partial line is copied out, so the socket is read and lines are decoded without holding
    // the mutex.
    QByteArray pending;
    {
        QMutexLocker lock(&m_mutex);
        // A socket that has already been dropped is ignored.
        if (!m_hosts.contains(socket))
            return;
        pending = m_hosts[socket].pending;
    }
    pending += socket->readAll();
    QList<browserhost::BrowserTabReport> reports;
    qsizetype start = 0;
    // Each complete newline-terminated line is decoded on its own. A malformed line is logged and
    // skipped without closing the connection. For example, with pending "A\nB\nC" the loop decodes
    // "A" and "B", start ends at 4, and "C" stays pending.
    for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
        QString error;
        const QByteArray line = pending.mid(start, end - start);
        if (const auto report = browserhost::decodeReport(line, &error))
            reports << *report;
        else
            qCWarning(lcPlatform) << "browser tabs: a malformed report was dropped:" << error;
    }
    pending.remove(0, start);
    // Only the incomplete remainder is limited. A tail longer than kMaxReportLineBytes with no
    // newline ends the connection, and this read's decoded reports are discarded.
    if (pending.size() > browserhost::kMaxReportLineBytes) {
        qCWarning(lcPlatform) << "browser tabs: a host sent a line over the limit; disconnected";
        socket->abort();
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        Host &host = m_hosts[socket];
        host.pending = pending;
        // When one read brings several reports, the last one's pid and URL remain. Each report
        // takes a new sequence number, so this host now outranks hosts that reported earlier.
        for (const browserhost::BrowserTabReport &report : reports) {
            host.browserPid = report.browserPid;
            host.url = report.url;
            host.sequence = ++m_sequence;
        }
    }
    // Signals are emitted after the lock is released, so connected slots can call connectedHosts
    // or activeTabUrl without deadlocking on the non-recursive mutex.
    for (const browserhost::BrowserTabReport &report : reports)
        emit reported(report.browserPid, report.url);
}

void ExtensionBrowserTabSource::drop(QLocalSocket *socket)
{
    {
        QMutexLocker lock(&m_mutex);
        m_hosts.remove(socket);
    }
    // deleteLater is used because this runs inside the socket's own disconnected signal.
    socket->deleteLater();
    emit hostsChanged();
}

// Among connected hosts reporting this browser's pid, the one with the highest sequence wins. For
// example, hosts with sequences 3 and 7 give the URL from 7. No match gives nullopt.
std::optional<QString> ExtensionBrowserTabSource::activeTabUrl(BrowserKind, const RunningApplication &browser)
{
    QMutexLocker lock(&m_mutex);
    const Host *latest = nullptr;
    for (const Host &host : std::as_const(m_hosts))
        if (host.browserPid == browser.pid && (!latest || host.sequence > latest->sequence))
            latest = &host;
    if (!latest)
        return std::nullopt;
    return latest->url;
}

int ExtensionBrowserTabSource::connectedHosts() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_hosts.size());
}

// A listen error outranks everything. Once any host has ever connected, there is no general
// reason. Otherwise the optional manifestsInstalled callback, called outside the lock, chooses
// between the install hint and the extension hint.
QString ExtensionBrowserTabSource::unavailableReason() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_listenError.isEmpty())
            return QCoreApplication::translate("BrowserTabs", "Tolm nemôže prijímať adresy kariet prehliadačov: %1").arg(m_listenError);
        if (m_everConnected)
            return {};
    }
    if (m_manifestsInstalled && !m_manifestsInstalled())
        return QCoreApplication::translate("BrowserTabs", "Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm "
                    "--install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).");
    return QCoreApplication::translate("BrowserTabs", "Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. "
                "Pridaj rozšírenie do prehliadača (postup je v README).");
}

// A general reason takes precedence. Otherwise the message names the browser, using its bundle id
// when the name is empty, together with its pid.
QString ExtensionBrowserTabSource::noAddressReason(const RunningApplication &browser) const
{
    const QString general = unavailableReason();
    if (!general.isEmpty())
        return general;
    return QCoreApplication::translate("BrowserTabs", "%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.")
        .arg(browser.name.isEmpty() ? browser.bundleId : browser.name)
        .arg(browser.pid);
}

} // namespace tolm::linux_platform
