/*
 * Runs the built program as a child process inside a temporary home and inspects what it leaves
 * behind. AppSandbox creates the XDG folders and settings, and start launches the program with an
 * environment that points at them. The returned AppRun collects the program's output and ends it.
 * sessions and growWriteAheadLog open the program's store through their own SQLite connections,
 * and answersLaterStarts speaks the single-instance protocol over the program's local socket.
 */
#include "AppSandbox.h"

#include "shell/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>

namespace tolm::test {

QString tolmExecutable() { return QStringLiteral(TOLM_EXECUTABLE); }

int shownWindows(const QByteArray &display, qint64 pid, const QString &title)
{
    // Asks xdotool, on the given display, for the visible windows of that pid whose name matches
    // the whole title, and prints each window's geometry.
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(pid), QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$'),
                   QStringLiteral("getwindowgeometry"), QStringLiteral("%@")});
    // A run that never starts or does not finish within ten seconds gives -1.
    if (!xdotool.waitForFinished(10000))
        return -1;
    int count = 0;
    static const QRegularExpression geometry(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    for (auto match = geometry.globalMatch(QString::fromLatin1(xdotool.readAllStandardOutput())); match.hasNext();) {
        const QRegularExpressionMatch size = match.next();
        // Only windows wider than 100 and taller than 60 pixels count, which leaves out a tray
        // icon titled after the program.
        if (size.captured(1).toInt() > 100 && size.captured(2).toInt() > 60)
            ++count;
    }
    return count;
}

AppRun::~AppRun()
{
    // A program still running when the run is dropped is killed and given up to five seconds to
    // end.
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished(5000);
}

QByteArray AppRun::output()
{
    // readAll drains the process buffer, so every read is appended to m_output and each call
    // returns the whole output so far.
    m_output += m_process->readAll();
    return m_output;
}

bool AppRun::waitForOutput(const QByteArray &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Polls in waits of up to 50 ms. Once the deadline passes or the program ends, one last read
    // decides the result.
    while (!output().contains(text)) {
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return output().contains(text);
        m_process->waitForReadyRead(50);
    }
    return true;
}

std::optional<int> AppRun::waitForExit(int timeoutMs)
{
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(timeoutMs))
        return std::nullopt;
    // Reads what is left before returning, so output() still holds the final lines. A crash counts
    // as having no exit code.
    output();
    if (m_process->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process->exitCode();
}

void AppRun::signal(int number)
{
    // A program that already ended has no process id (0), and kill(0) would signal this test's whole
    // process group, the test runner included.
    if (const qint64 pid = m_process->processId(); pid > 0)
        ::kill(pid_t(pid), number);
}

AppSandbox::AppSandbox()
{
    // Qt expects an XDG runtime folder that only its owner can use and warns about other
    // permissions, hence owner-only access.
    for (const char *folder : {"config", "data", "cache", "runtime"})
        QDir(home()).mkpath(QString::fromLatin1(folder));
    QFile(QDir(home()).filePath(QStringLiteral("runtime")))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString AppSandbox::storeFile() const
{
    return QDir(home()).filePath(QStringLiteral("data/MORVANETolm/morvanetolm.store"));
}

QString AppSandbox::settingsFile() const { return QDir(home()).filePath(QStringLiteral("config/Tolm/Tolm.conf")); }

void AppSandbox::setSetting(const QString &key, const QVariant &value)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

std::unique_ptr<AppRun> AppSandbox::start(const QByteArray &display, const QStringList &arguments) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test machine's desktop session variables are removed and then set again only as this run
    // needs them.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS",
                             "QT_QPA_PLATFORM", "XAUTHORITY", "QT_SCALE_FACTOR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home()).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home()).filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(home()).filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(home()).filePath(QStringLiteral("runtime")));
    // No session bus: nothing of the test machine's desktop answers (and none is started for us).
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    // Turns on info logging for the program's tolm categories, so tests can wait for those lines
    // in the merged output.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tolm.*.info=true"));
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    }
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(tolmExecutable(), arguments);
    process->waitForStarted(10000);
    return std::make_unique<AppRun>(std::move(process));
}

QList<StoredSession> AppSandbox::sessions() const
{
    QList<StoredSession> result;
    sqlite3 *db = nullptr;
    // Opening without SQLITE_OPEN_CREATE returns an empty list when no store exists yet, instead
    // of creating one. The handle is closed even on failure, because SQLite may allocate it
    // anyway.
    if (sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return result;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt *select = nullptr;
    const char *sql = "SELECT p.name, s.startedAt, s.endedAt, s.activeDuration FROM WorkSession s "
                      "LEFT JOIN FCPProject p ON p.pk = s.project ORDER BY s.startedAt";
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            StoredSession session;
            session.project = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, 0)));
            // Times are read as milliseconds since the epoch in UTC. A NULL end leaves endedAt
            // empty.
            session.startedAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 1), Qt::UTC);
            if (sqlite3_column_type(select, 2) != SQLITE_NULL)
                session.endedAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 2), Qt::UTC);
            session.activeDuration = sqlite3_column_double(select, 3);
            result.append(session);
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return result;
}

bool AppSandbox::growWriteAheadLog(int megabytes) const
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, 5000);
    // Once a step fails, the later statements are skipped and ok stays false.
    const auto exec = [&](const QByteArray &sql) {
        ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // With automatic checkpoints off, this connection does not fold its commit back into the
    // store, so the log keeps every page written.
    exec("PRAGMA wal_autocheckpoint = 0");
    exec("BEGIN");
    exec("CREATE TABLE TestBallast (data BLOB)");
    // The recursive count yields one row per megabyte, each a 1 MiB random blob, so 3 gives three
    // such rows. Dropping the table in the same transaction leaves the data as before, while the
    // log still holds the pages.
    exec("INSERT INTO TestBallast (data) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
         + QByteArray::number(megabytes) + ") SELECT randomblob(1048576) FROM n");
    exec("DROP TABLE TestBallast");
    exec("COMMIT");
    sqlite3_close(db); // the running copy has the store open: the log stays
    return ok;
}

bool AppSandbox::answersLaterStarts(int timeoutMs) const
{
    // The running copy listens in its runtime folder, on a socket named after its store.
    const QString name = QFileInfo(SingleInstance::serverPathFor(storeFile())).fileName();
    QLocalSocket socket;
    socket.connectToServer(QDir(home()).filePath(QStringLiteral("runtime/") + name));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(SingleInstance::kActivateRequest);
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray reply;
    // Reads until the reply holds a newline, the deadline passes or the program closes the
    // connection. The reply must then equal the answer exactly.
    while (!reply.contains('\n') && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState) {
        // Waits at least 1 ms, because the remaining time can reach 0 just before the deadline
        // expires.
        socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        reply += socket.readAll();
    }
    return reply == SingleInstance::kActivateAnswer;
}

} // namespace tolm::test
