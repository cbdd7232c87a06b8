/*
 * Guards against a second copy with an flock on a lock file plus a QLocalServer. start() loops
 * until its deadline. When tryLock succeeds, it listens and returns Primary. When the lock is only
 * busy, it sends the activate request over the socket and returns HandedOver on the exact answer.
 * Otherwise it sleeps 100 ms and tries again. On the primary, answer() replies to each request
 * line unless the quitting check says to stay silent. stopListening, also run at aboutToQuit,
 * removes the server so that later starts keep waiting for the lock. m_lockFd is the state that
 * makes this object primary.
 */
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "tolm.shell.instance")

namespace tolm {

namespace {
constexpr int kRetryMs = 100;
constexpr qint64 kLongestRequest = 64;
} // namespace

SingleInstance::SingleInstance(QString lockPath, QString serverPath, QObject *parent)
    : QObject(parent), m_lockPath(std::move(lockPath)), m_serverPath(std::move(serverPath))
{}

SingleInstance::~SingleInstance()
{
    stopListening();
    // With holdLockUntilExit the descriptor stays open, and the kernel drops the lock only when
    // the process ends.
    if (m_lockFd >= 0 && !m_holdUntilExit)
        ::close(m_lockFd); // lets go of the lock
}

QString SingleInstance::lockPathFor(const QString &storeFile)
{
    return storeFile + QStringLiteral(".lock");
}

QString SingleInstance::serverPathFor(const QString &storeFile)
{
    // A socket path is short (108 bytes): the store is named by a digest of its path.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder, the socket goes beside the store.
    if (folder.isEmpty())
        folder = QFileInfo(storeFile).absolutePath();
    // The first 16 hex characters, 64 bits of the SHA-256 of the absolute path, keep the socket
    // name short. A relative and an absolute spelling of the same store get the same name.
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(storeFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QDir(folder).filePath(QStringLiteral("tolm-%1.socket").arg(QString::fromLatin1(digest)));
}

SingleInstance::Outcome SingleInstance::start(int timeoutMs, QString *error)
{
    // One deadline spans every retry, not each attempt.
    const QDeadlineTimer deadline(timeoutMs);
    QString lockError;
    for (;;) {
        if (tryLock(&lockError)) {
            QString listenError;
            if (!listen(&listenError))
                qCWarning(lcInstance) << "later starts cannot reach this copy:" << listenError;
            return Outcome::Primary;
        }
        // tryLock leaves the error empty only when another process holds the lock. Any other
        // failure would not change by retrying.
        if (!lockError.isEmpty())
            break; // the lock file itself cannot be used
        // Each attempt gets the remaining time clamped to 100..2000 ms. Example: 5000 ms left
        // gives 2000, and 30 ms left still gives 100.
        if (askRunningCopy(int(std::clamp<qint64>(deadline.remainingTime(), kRetryMs, 2000))))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            break;
        QThread::msleep(kRetryMs);
    }
    if (error)
        *error = lockError.isEmpty() ? QStringLiteral("Tolm already runs for this store (%1) but does not answer")
                                           .arg(QDir::toNativeSeparators(m_lockPath))
                                     : lockError;
    return Outcome::Failed;
}

bool SingleInstance::tryLock(QString *error)
{
    error->clear();
    // An object that already holds the lock succeeds again without reopening the file.
    if (m_lockFd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_lockPath);
    // Close-on-exec: a program this copy starts (a relaunch of itself) must not inherit the lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QStringLiteral("cannot open the lock file %1: %2")
                     .arg(QDir::toNativeSeparators(m_lockPath), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of blocking.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        // Contention is reported as false with an empty error, which start() reads as "ask the
        // running copy".
        if (reason != EWOULDBLOCK)
            *error = QStringLiteral("cannot lock %1: %2")
                         .arg(QDir::toNativeSeparators(m_lockPath), QString::fromLocal8Bit(std::strerror(reason)));
        return false;
    }
    m_lockFd = fd;
    // For people looking: which process holds it.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // Failing to write the pid is only logged; the lock is held either way.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size())
        qCInfo(lcInstance) << "could not write the process id into" << m_lockPath;
    return true;
}

bool SingleInstance::listen(QString *error)
{
    // Holding the lock, no other copy listens: a socket file left by a copy that crashed goes.
    QLocalServer::removeServer(m_serverPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption); // only this user may connect
    if (!m_server->listen(m_serverPath)) {
        *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    // The signal belongs to the new server, so a second listen() from resumeListening cannot
    // double it. aboutToQuit needs UniqueConnection for the same reason.
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SingleInstance::stopListening, Qt::UniqueConnection);
    return true;
}

bool SingleInstance::resumeListening()
{
    if (!isPrimary())
        return false;
    // Already listening counts as success.
    if (m_server)
        return true;
    QString error;
    if (listen(&error))
        return true;
    qCWarning(lcInstance) << "cannot answer later starts again:" << error;
    return false;
}

void SingleInstance::stopListening()
{
    if (!m_server)
        return;
    m_server->close();
    delete m_server;
    m_server = nullptr;
    qCInfo(lcInstance) << "no longer answering later starts";
}

void SingleInstance::answer()
{
    // Drains every pending connection. The m_server check covers a server already removed by
    // stopListening.
    while (QLocalSocket *peer = m_server ? m_server->nextPendingConnection() : nullptr) {
        // Each peer deletes itself once the other side has gone.
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            // A partial line waits for more bytes. More than 64 bytes without a newline drops the
            // connection.
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > kLongestRequest)
                    peer->abort(); // not one of ours
                return;
            }
            const QByteArray request = peer->readLine(kLongestRequest);
            // No answer is written while quitting. The asking copy never sees "ok\n", so it keeps
            // trying for the lock.
            if (m_quitting && m_quitting()) {
                qCInfo(lcInstance) << "quitting: a later start is left to wait for the lock";
            } else if (request == kActivateRequest) {
                peer->write(kActivateAnswer);
                peer->flush();
                qCInfo(lcInstance) << "another start asked this copy to come forward";
                emit activationRequested();
            }
            // Every request, answered or not, ends with a disconnect.
            peer->disconnectFromServer();
        });
    }
}

bool SingleInstance::askRunningCopy(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivateRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    const QDeadlineTimer deadline(timeoutMs);
    // Reads until a newline arrives, 64 bytes have come, or the deadline passes.
    while (!reply.contains('\n') && reply.size() < kLongestRequest && !deadline.hasExpired()) {
        const bool more = socket.waitForReadyRead(int(deadline.remainingTime()));
        reply += socket.readAll();
        if (!more)
            break;
    }
    // Only the exact answer counts; a disconnect or a short read leaves the caller retrying.
    return reply == kActivateAnswer;
}

} // namespace tolm
