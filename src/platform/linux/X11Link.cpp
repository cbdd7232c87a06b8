/*
 * Shares one X connection behind a recursive mutex and reopens it on a detached worker thread. The
 * Shared block is held through shared_ptr, so a worker that outlives the X11Link still writes into
 * live state. withConnection() drops a broken connection before and after running the caller's
 * code. A drop or a failed attempt sets retryAt from the back-off, and connectInBackground()
 * starts an attempt only when none runs and retryAt has passed.
 */
#include "platform/linux/X11Link.h"

#include "platform/linux/PlatformLog.h"
#include "platform/linux/X11Connection.h"

#include <QDeadlineTimer>
#include <QRecursiveMutex>

#include <thread>

namespace tolm::linux_platform {

struct X11Link::Shared {
    QByteArray display;
    // Recursive, so code run by withConnection can call into the link again on the same thread
    // without deadlocking.
    mutable QRecursiveMutex mutex;
    std::unique_ptr<X11Connection> connection;
    bool connecting = false;
    ReconnectBackoff backoff;
    // A deadline of 0 has already expired, so the first attempt may start at once.
    QDeadlineTimer retryAt{0};

    // Under the lock.
    void dropLocked()
    {
        if (!connection)
            return;
        connection.reset();
        // The back-off's seconds become milliseconds: 2.0 gives a 2000 ms wait.
        retryAt = QDeadlineTimer(qint64(backoff.failed() * 1000.0));
        qCWarning(lcPlatform) << "lost the connection to the X server; next attempt in"
                              << retryAt.remainingTime() << "ms";
    }
};

X11Link::X11Link(QByteArray display) : m_shared(std::make_shared<Shared>())
{
    m_shared->display = display.isEmpty() ? qgetenv("DISPLAY") : std::move(display);
}

X11Link::~X11Link()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->connection.reset();
}

bool X11Link::hasDisplay() const { return !m_shared->display.isEmpty(); }

bool X11Link::withConnection(const std::function<void(X11Connection &)> &use)
{
    {
        QMutexLocker lock(&m_shared->mutex);
        if (m_shared->connection && m_shared->connection->broken())
            m_shared->dropLocked();
        if (m_shared->connection) {
            use(*m_shared->connection);
            // `use` may have broken the connection, and the check is repeated so the next caller
            // does not run on it.
            if (m_shared->connection && m_shared->connection->broken())
                m_shared->dropLocked();
            return true;
        }
    }
    // Reached only without a live connection; the attempt is still subject to the back-off.
    connectInBackground();
    return false;
}

bool X11Link::connected() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->connection && !m_shared->connection->broken();
}

bool X11Link::connectInBackground(Finished finished)
{
    {
        QMutexLocker lock(&m_shared->mutex);
        if (m_shared->display.isEmpty() || m_shared->connecting || m_shared->connection
            || !m_shared->retryAt.hasExpired())
            return false;
        m_shared->connecting = true;
    }
    std::shared_ptr<Shared> shared = m_shared;
    std::thread([shared, finished = std::move(finished)] {
        QString error;
        std::unique_ptr<X11Connection> connection = X11Connection::open(shared->display, &error);
        bool ok = false;
        {
            QMutexLocker lock(&shared->mutex);
            shared->connecting = false;
            if (connection) {
                shared->connection = std::move(connection);
                shared->backoff.succeeded();
                ok = true;
            } else {
                shared->retryAt = QDeadlineTimer(qint64(shared->backoff.failed() * 1000.0));
                // Only the first failure of a run is logged, so retries every up to 30 s do not
                // flood the log.
                if (shared->backoff.failures() == 1)
                    qCWarning(lcPlatform) << error;
            }
        }
        if (finished)
            finished(ok);
    }).detach();
    return true;
}

double X11Link::secondsUntilRetry() const
{
    QMutexLocker lock(&m_shared->mutex);
    return double(m_shared->retryAt.remainingTime()) / 1000.0;
}

void X11Link::drop()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->dropLocked();
}

} // namespace tolm::linux_platform
