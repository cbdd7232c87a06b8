#pragma once

#include "platform/linux/browserhost/NativeMessageFrames.h"

#include <QObject>
#include <QString>

class QLocalSocket;
class QSocketNotifier;

namespace tolm::browserhost {

// The native-messaging host's work: reads the extension's frames from the browser's pipe and passes
// each address, with the browser's process id, to the running application over its socket.
//
// A frame that is oversized, empty, not JSON or of the wrong shape is dropped and logged; the frames
// after it are read on. It finishes (status 0) when the browser closes the pipe and when the
// application is not running (it cannot be reached, or its end of the socket closes).
class BrowserHostRelay : public QObject {
    Q_OBJECT
public:
    BrowserHostRelay(int inputFd, qint64 browserPid, QString socketPath, QObject *parent = nullptr);
    ~BrowserHostRelay() override;

    // Connects to the application; false (and finished) when it does not run.
    bool start();

signals:
    void finished(int status);

private:
    void readInput();
    void handle(const NativeMessageReader::Frame &frame);
    void forward(const QString &url);
    void finish(const char *why);

    int m_inputFd;
    qint64 m_browserPid;
    QString m_socketPath;
    NativeMessageReader m_reader;
    QSocketNotifier *m_input = nullptr;
    QLocalSocket *m_socket = nullptr;
    bool m_finished = false;
};

} // namespace tolm::browserhost
