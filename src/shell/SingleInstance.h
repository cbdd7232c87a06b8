#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace tolm {

// One running copy per user and store.
//
// The first copy takes a lock on a file beside the store (an advisory lock the kernel holds for as long
// as the process lives, however it ends: nothing stale is ever left behind) and listens on a local
// socket in the user's private runtime folder. A later start finds the lock taken and asks the running
// copy, through the socket, to come forward; then it ends without touching the store.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Primary,    // this copy holds the lock and listens: it runs
        HandedOver, // another copy runs and took the request to come forward: this one ends (status 0)
        Failed      // neither: the lock cannot be taken nor the running copy reached (see error)
    };
    // What a later start sends, and what the running copy answers once it has taken the request.
    static constexpr const char *kActivateRequest = "activate\n";
    static constexpr const char *kActivateAnswer = "ok\n";

    SingleInstance(QString lockPath, QString serverPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the copy that holds it. Tries again until `timeoutMs` has passed
    // while the running copy neither answers nor lets go of the lock (it may be starting or quitting).
    Outcome start(int timeoutMs, QString *error = nullptr);

    bool isPrimary() const { return m_lockFd >= 0; }
    // Stops answering later starts (while quitting, so that a start during the quit waits for the lock
    // instead of handing over to a copy that is going away). The lock stays until the process ends.
    void stopListening();
    // Answers later starts again after stopListening, when the quit it was for did not happen (the new
    // copy could not be started). False when this copy does not hold the lock or cannot listen.
    bool resumeListening();
    // While `quitting` says so, requests that come in are not answered: a quit decided on another thread
    // (a termination signal) whose word has not reached this thread yet. Any thread may call `quitting`.
    void setQuittingCheck(std::function<bool()> quitting) { m_quitting = std::move(quitting); }
    // Keeps the lock when this object goes, to the end of the process: what closes after it (the store,
    // at the very end) is closed before a new copy that waits for the lock opens it.
    void holdLockUntilExit() { m_holdUntilExit = true; }

    // The lock file and the socket for a store file.
    static QString lockPathFor(const QString &storeFile);
    static QString serverPathFor(const QString &storeFile);

signals:
    // A later start asked this copy to come forward.
    void activationRequested();

private:
    bool tryLock(QString *error);
    bool listen(QString *error);
    bool askRunningCopy(int timeoutMs);
    void answer();

    QString m_lockPath;
    QString m_serverPath;
    int m_lockFd = -1;
    bool m_holdUntilExit = false;
    QLocalServer *m_server = nullptr;
    std::function<bool()> m_quitting;
};

} // namespace tolm
