#include "EngineFixture.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"
#include "tracking/SessionHeartbeat.h"

#include <QFile>

#include <sqlite3.h>

namespace tolm::test {

namespace {

QString psTitle(const char *name) { return QString::fromUtf8(name) + QStringLiteral(".psd @ 100% (RGB/8)"); }

// The heartbeat as the previous version reads it, which a user may go back to: one
// "<session id> <milliseconds>" under its key; anything else reads as none.
std::optional<SessionHeartbeat> previousVersionsHeartbeat(const Preferences &preferences)
{
    const QStringList parts =
        preferences.textValue(QLatin1String(kSessionHeartbeatKey), QString()).split(QLatin1Char(' '));
    bool ok = false;
    const qint64 msecs = parts.size() == 2 ? parts.at(1).toLongLong(&ok) : 0;
    const QUuid id = parts.size() == 2 ? QUuid::fromString(parts.at(0)) : QUuid();
    if (id.isNull() || !ok)
        return std::nullopt;
    return SessionHeartbeat{id, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC)};
}

// What happens when the process dies: no shutdown, no destructors that could still save.
class CrashRecoveryTest : public EngineFixture {
protected:
    ProjectPtr addProject(const QString &name)
    {
        ProjectPtr project = FCPProject::create(name, std::nullopt, QStringLiteral("#FF6B35"), QStringLiteral("Ps"), 0.0,
                                                platform.clock.now());
        context->insert(project);
        EXPECT_TRUE(context->save());
        return project;
    }
    // A session an earlier run left open, begun at `start`, with the heartbeat `heartbeat`.
    SessionPtr leftOpen(const QDateTime &start, const QDateTime &heartbeat)
    {
        const SessionPtr session = WorkSession::create(addProject(QStringLiteral("Wedding")), start);
        context->insert(session);
        EXPECT_TRUE(context->save());
        writeSessionHeartbeats(preferences, {{session->id(), heartbeat}});
        return session;
    }
    // The next start: a fresh engine over the same files at `when`.
    void restartAt(const QDateTime &when)
    {
        engine.reset();
        context.reset();
        platform.clock.set(when);
        openStore();
        frontFinder();
        startEngine();
    }
    bool exec(const char *sql)
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(storePath()).constData(), &db);
        const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }
};

} // namespace

// A heartbeat later than the start (a clock that was set back, a settings file from elsewhere) once
// billed the whole distance: days, or 2.5 × 10^11 s.
TEST_F(CrashRecoveryTest, AHeartbeatFromTheFutureCountsOnlyUpToTheStart)
{
    struct Row {
        const char *name;
        QDateTime heartbeat;
    };
    const Row rows[] = {
        {"three days ahead", at(9, 0, 0, 8)},
        {"one second ahead", at(9, 0, 1)},
        {"2.5e11 s after 1970", QDateTime::fromMSecsSinceEpoch(qint64(2.5e14), Qt::UTC)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const SessionPtr session = leftOpen(at(8, 0, 0), row.heartbeat);
        restartAt(at(9, 0, 0));
        const SessionPtr closed = context->fetchFirst(Query<WorkSession>().whereIn(WorkSession::Column::id, {session->id()}));
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->endedAt(), at(9, 0, 0));
        EXPECT_DOUBLE_EQ(closed->activeDuration(), 3600.0);
        EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
    }
}

TEST_F(CrashRecoveryTest, ASessionLeftOpenThatComesOutShorterThanTheMinimumIsRemoved)
{
    const SessionPtr shortOne = leftOpen(at(8, 0, 0), at(8, 0, 2));
    restartAt(at(9, 0, 0));
    EXPECT_TRUE(sessions().isEmpty());
    EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
}

// The heartbeat used to be written once a minute: a crash lost up to a minute of the session.
TEST_F(CrashRecoveryTest, ACrashLosesAtMostFifteenSeconds)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(2 + 44); // the session began at 09:00:02; now 09:00:46
    const auto heartbeats = readSessionHeartbeats(preferences);
    ASSERT_EQ(heartbeats.size(), 1);
    EXPECT_EQ(heartbeats.first().at, at(9, 0, 32));

    restartAt(at(9, 30, 0));
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first()->endedAt(), at(9, 0, 32));
    EXPECT_DOUBLE_EQ(sessions().first()->activeDuration(), 30.0);
}

// The heartbeat was removed when a session ended, whether or not its end reached the store: a crash
// before the store could be written again then closed the session at its start.
TEST_F(CrashRecoveryTest, TheHeartbeatStaysUntilTheSessionsEndIsSaved)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(2 + 605); // 09:10:07; the last heartbeat was at 09:10:02
    ASSERT_TRUE(exec("CREATE TRIGGER refuse BEFORE UPDATE ON WorkSession BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    manager().shutdown();
    const auto heartbeats = readSessionHeartbeats(preferences);
    ASSERT_EQ(heartbeats.size(), 1);
    EXPECT_EQ(heartbeats.first().at, at(9, 10, 7)); // moved to the end that could not be saved
    EXPECT_EQ(previousVersionsHeartbeat(preferences), heartbeats.first());

    capturedWarnings([&] {
        engine.reset();
        context.reset(); // the end could not be written before the process ended
    });
    ASSERT_TRUE(exec("DROP TRIGGER refuse"));
    restartAt(at(12, 0, 0));
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first()->endedAt(), at(9, 10, 7));
    EXPECT_DOUBLE_EQ(sessions().first()->activeDuration(), 605.0);
    EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
}

// A full disk and a switch to another document cost the earlier session: its end could not be saved,
// the next session's heartbeat took the one place there was, and after a crash the earlier session was
// closed at its start and removed as too short.
TEST_F(CrashRecoveryTest, AFullDiskAndASwitchKeepTheEarlierSessionsTime)
{
    FullDisk disk;
    context.reset();
    openStore(); // through the disk that fills up
    frontPhotoshop(psTitle("Alpha"));
    startEngine();
    work(2 + 45); // Alpha from 09:00:02
    disk.setFull(true);
    frontPhotoshop(psTitle("Beta"));
    work(20); // the switch at 09:00:48; Beta's heartbeats at 09:00:48 and 09:01:03
    ASSERT_GT(disk.refusedWrites(), 0);
    EXPECT_EQ(readSessionHeartbeats(preferences).size(), 2); // Alpha's end and Beta's last sign of life
    // The previous version, started after a crash now, closes Beta at its heartbeat.
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(previousVersionsHeartbeat(preferences),
              (SessionHeartbeat{manager().currentSession()->id(), at(9, 1, 3)}));

    capturedWarnings([&] {
        engine.reset();
        context.reset(); // killed while the disk is full: nothing more reaches the store
    });
    disk.setFull(false);
    restartAt(at(12, 0, 0));
    ASSERT_EQ(sessions().size(), 1);
    const SessionPtr alpha = sessions().first();
    EXPECT_EQ(alpha->project()->name(), QStringLiteral("Alpha"));
    EXPECT_EQ(alpha->endedAt(), at(9, 0, 48));
    EXPECT_DOUBLE_EQ(alpha->activeDuration(), 46.0);
    EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
}

// Once the store takes writes again, the ends waiting in memory are in it and their heartbeats go; the
// running session keeps its own.
TEST_F(CrashRecoveryTest, TheHeartbeatsOfUnsavedEndsGoOnceTheStoreIsWrittenAgain)
{
    FullDisk disk;
    context.reset();
    openStore();
    frontPhotoshop(psTitle("Alpha"));
    startEngine();
    work(2 + 45);
    disk.setFull(true);
    frontPhotoshop(psTitle("Beta"));
    work(4);
    disk.setFull(false);
    ASSERT_TRUE(context->save()); // the retry
    const auto heartbeats = readSessionHeartbeats(preferences);
    ASSERT_EQ(heartbeats.size(), 1);
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(heartbeats.first().sessionId, manager().currentSession()->id());

    std::unique_ptr<ModelContext> reader;
    const auto stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.first()->endedAt(), at(9, 0, 48));
}

} // namespace tolm::test
