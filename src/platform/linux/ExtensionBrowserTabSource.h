#pragma once

#include "platform/BrowserTabSource.h"

#include <QHash>
#include <QMutex>
#include <QObject>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace tolm::linux_platform {

// The address of a browser's active tab on Linux, as Tolm's browser extension reports it.
//
// A browser tells no other program the address of its tab; the extension does, through a
// native-messaging host (tolm-browser-host) that the browser starts. Each host connects to this
// source's socket in the user's private runtime folder and reports, line by line, the address of the
// focused window's active tab together with the process id of the browser that started it. The socket
// takes connections of this user only (the peer's credentials are checked) and refuses reports of the
// wrong shape.
//
// When the browser in front has a host connected, its last report is the answer; a report stays fresh
// for as long as its host is connected (the host ends with the browser, and the extension reports
// every tab change, navigation and window focus change). Otherwise the answer is "no address", and
// noAddressReason() says what is missing.
//
// The socket lives on the main thread; activeTabUrl() may be called from a worker thread.
class ExtensionBrowserTabSource final : public QObject, public BrowserTabSource {
    Q_OBJECT
public:
    // `manifestsInstalled` says whether a browser can find the host (for the diagnostics).
    explicit ExtensionBrowserTabSource(QString socketPath, std::function<bool()> manifestsInstalled = {},
                                       QObject *parent = nullptr);
    ~ExtensionBrowserTabSource() override;

    // Starts taking reports; false (with the reason kept for the diagnostics) when the socket cannot be
    // opened, for instance because another copy of Tolm takes them.
    bool listen();
    QString socketPath() const { return m_socketPath; }

    std::optional<QString> activeTabUrl(BrowserKind kind, const RunningApplication &browser) override;
    QString unavailableReason() const override;
    QString noAddressReason(const RunningApplication &browser) const override;

    // The hosts connected now.
    int connectedHosts() const;

signals:
    // A host reported an address (after it has been taken).
    void reported(qint64 browserPid, const QString &url);
    // A host connected or went away.
    void hostsChanged();

private:
    struct Host {
        qint64 browserPid = 0; // 0 until its first report
        QString url;
        quint64 sequence = 0;  // the order of reports, so that the latest wins
        QByteArray pending;    // bytes of a line not yet complete
    };

    void setListenError(const QString &error);
    void accept();
    void readFrom(QLocalSocket *socket);
    void drop(QLocalSocket *socket);

    QString m_socketPath;
    std::function<bool()> m_manifestsInstalled;
    QLocalServer *m_server = nullptr;

    mutable QMutex m_mutex; // guards what follows, read by activeTabUrl() on a worker thread
    QString m_listenError;
    QHash<QLocalSocket *, Host> m_hosts;
    quint64 m_sequence = 0;
    bool m_everConnected = false;
};

// True when the process at the other end of a local socket runs as this process's user.
bool peerIsSameUser(qintptr socketDescriptor);

} // namespace tolm::linux_platform
