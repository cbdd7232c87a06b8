/*
 * Runs the native-messaging host: it reads length-prefixed frames from the browser's pipe and
 * passes each accepted address to the application's local socket. start() connects the socket
 * first and only then watches the input fd. readInput() feeds the bytes to m_reader, handle()
 * filters the frames, and forward() writes one report line. Every exit path goes through finish(),
 * which runs once, stops the input, flushes pending reports and emits finished(0).
 */
#include "platform/linux/browserhost/BrowserHostRelay.h"

#include "platform/linux/browserhost/BrowserTabReport.h"

#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tolm::browserhost {

namespace {
Q_LOGGING_CATEGORY(lcHost, "tolm.browserhost")
constexpr int kConnectTimeoutMs = 2000;
// The longest time finish() waits for queued reports to reach the application before
// disconnecting.
constexpr int kFlushTimeoutMs = 2000;
} // namespace

BrowserHostRelay::BrowserHostRelay(int inputFd, qint64 browserPid, QString socketPath, QObject *parent)
    : QObject(parent), m_inputFd(inputFd), m_browserPid(browserPid), m_socketPath(std::move(socketPath))
{
}

BrowserHostRelay::~BrowserHostRelay() = default;

bool BrowserHostRelay::start()
{
    m_socket = new QLocalSocket(this);
    if (m_socketPath.isEmpty()) {
        finish("the user has no runtime folder for the application's socket");
        return false;
    }
    // A blocking connect with a deadline; with no server the host ends at once instead of reading
    // frames it could not deliver.
    m_socket->connectToServer(m_socketPath);
    if (!m_socket->waitForConnected(kConnectTimeoutMs)) {
        qCInfo(lcHost) << "Tolm does not run:" << m_socket->errorString();
        finish(nullptr);
        return false;
    }
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { finish("Tolm closed the connection"); });
    // The application never writes; whatever comes is read and dropped.
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { m_socket->readAll(); });

    ::fcntl(m_inputFd, F_SETFL, ::fcntl(m_inputFd, F_GETFL) | O_NONBLOCK);
    m_input = new QSocketNotifier(qintptr(m_inputFd), QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, &BrowserHostRelay::readInput);
    return true;
}

void BrowserHostRelay::readInput()
{
    // The loop reads until the pipe is empty, hits end of file or fails. EINTR retries the read;
    // EAGAIN means that all currently available input has been consumed.
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(m_inputFd, buffer, sizeof buffer);
        if (got > 0) {
            for (const NativeMessageReader::Frame &frame : m_reader.feed(QByteArray(buffer, got)))
                handle(frame);
            // handle() can lead to finish() through the socket, and once finished nothing more is
            // read.
            if (m_finished)
                return;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The browser closed the pipe (or it broke).
        if (!m_reader.endsCleanly())
            qCWarning(lcHost) << "the last message was cut short after" << m_reader.pendingBytes() << "bytes; dropped";
        // A read of 0 (end of file) or a read error other than EINTR or EAGAIN both end the host.
        finish(nullptr);
        return;
    }
}

void BrowserHostRelay::handle(const NativeMessageReader::Frame &frame)
{
    switch (frame.kind) {
    case NativeMessageReader::Frame::Kind::Empty:
        qCWarning(lcHost) << "an empty message was dropped";
        return;
    case NativeMessageReader::Frame::Kind::Oversized:
        qCWarning(lcHost) << "a message of" << frame.length << "bytes is over the limit of"
                          << NativeMessageReader::kMaxFrameBytes << "and was dropped";
        return;
    case NativeMessageReader::Frame::Kind::Message:
        break;
    }
    QString error;
    // The frame's payload must be a JSON object holding only an acceptable "url"; otherwise it is
    // logged and dropped, and reading goes on with the next frame.
    const std::optional<QString> url = parseExtensionMessage(frame.payload, &error);
    if (!url) {
        qCWarning(lcHost) << "a malformed message was dropped:" << error;
        return;
    }
    forward(*url);
}

void BrowserHostRelay::forward(const QString &url)
{
    // After finish(), or once the socket has left ConnectedState, reports are dropped silently.
    if (m_finished || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(encodeReport({m_browserPid, url}));
    m_socket->flush();
}

void BrowserHostRelay::finish(const char *why)
{
    // Guards against re-entry, for example when disconnectFromServer() below fires the
    // disconnected handler, which calls finish() again.
    if (m_finished)
        return;
    m_finished = true;
    if (why)
        qCInfo(lcHost) << why;
    if (m_input)
        m_input->setEnabled(false);
    // Pending bytes are flushed only while still connected; if the application closed its end,
    // nothing can be delivered.
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState) {
        if (m_socket->bytesToWrite() > 0)
            m_socket->waitForBytesWritten(kFlushTimeoutMs);
        m_socket->disconnectFromServer();
    }
    emit finished(0);
}

} // namespace tolm::browserhost
