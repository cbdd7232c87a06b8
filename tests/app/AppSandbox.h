#pragma once

// The program itself, run as a user runs it, in a home folder of the test's own: its settings, store
// and runtime folder are throw-away, no session bus or notification service answers, and it shows on
// the offscreen platform or on a test X server.

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace tolm::test {

// One run of the program; what it prints is collected.
class AppRun {
public:
    explicit AppRun(std::unique_ptr<QProcess> process) : m_process(std::move(process)) {}
    ~AppRun();

    QProcess &process() { return *m_process; }
    qint64 pid() const { return m_process->processId(); }
    // Everything it printed so far (standard error and output).
    QByteArray output();
    // Waits until it printed `text`.
    bool waitForOutput(const QByteArray &text, int timeoutMs);
    // Waits until it ended; its exit status, or nothing when it still runs (or crashed).
    std::optional<int> waitForExit(int timeoutMs);
    void signal(int number);

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
};

// A session the program left in its store.
struct StoredSession {
    QString project;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    double activeDuration = 0;
};

class AppSandbox {
public:
    AppSandbox();

    bool valid() const { return m_dir.isValid(); }
    QString home() const { return m_dir.path(); }
    QString storeFile() const;
    QString settingsFile() const;

    // Writes settings before the program starts (INI keys as the program keeps them).
    void setSetting(const QString &key, const QVariant &value);

    // Starts the program; on the test X server `display`, else on the offscreen platform.
    std::unique_ptr<AppRun> start(const QByteArray &display = {}, const QStringList &arguments = {}) const;

    // The sessions in the store, read through a connection of the test's own.
    QList<StoredSession> sessions() const;

    // Writes `megabytes` of changes into the store's write-ahead log and takes them back (the data stay
    // as they were), leaving the log for the running copy to fold into the store when it closes it, as
    // after a busy day. False when the store cannot be written.
    bool growWriteAheadLog(int megabytes) const;

    // Whether the running copy answers a later start's request to come forward within `timeoutMs`, as
    // its main thread does while it is free (the copy then brings its main window forward).
    bool answersLaterStarts(int timeoutMs) const;

private:
    QTemporaryDir m_dir;
};

// The program under test.
QString tolmExecutable();

// How many windows of process `pid` titled `title` show on `display`, larger than a tray icon (the
// icon's own window is titled after the program too); -1 when that cannot be told. Needs xdotool,
// which lists only windows that are mapped.
int shownWindows(const QByteArray &display, qint64 pid, const QString &title);

} // namespace tolm::test
