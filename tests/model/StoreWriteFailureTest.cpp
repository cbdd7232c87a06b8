#include "StoreFixture.h"

#include "model/StoreQueries.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

#include <thread>

namespace tolm::test {

namespace {

// A second connection to the store file, for what the context must not see or do.
class RawStore {
public:
    explicit RawStore(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &m_db); }
    ~RawStore() { sqlite3_close(m_db); }
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // From now on every insert, update and delete of these tables fails, as on a disk that refuses writes.
    bool refuseWrites(std::initializer_list<const char *> tables)
    {
        for (const char *table : tables) {
            for (const char *what : {"INSERT", "UPDATE", "DELETE"}) {
                const QByteArray sql = QByteArray("CREATE TRIGGER refuse_") + what + '_' + table + " BEFORE " + what
                                       + " ON " + table + " BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END";
                if (!exec(sql.constData()))
                    return false;
            }
        }
        return true;
    }
    bool acceptWrites(std::initializer_list<const char *> tables)
    {
        for (const char *table : tables) {
            for (const char *what : {"INSERT", "UPDATE", "DELETE"}) {
                const QByteArray sql = QByteArray("DROP TRIGGER refuse_") + what + '_' + table;
                if (!exec(sql.constData()))
                    return false;
            }
        }
        return true;
    }

private:
    sqlite3 *m_db = nullptr;
};

class StoreWriteFailureTest : public StoreFixture {
protected:
    static QStringList names(const QList<SessionPtr> &sessions)
    {
        QStringList result;
        for (const SessionPtr &s : sessions)
            result << s->notes().value_or(QString());
        return result;
    }
    static SessionPtr named(const ProjectPtr &owner, const QString &name, const QDateTime &start, double seconds)
    {
        SessionPtr s = session(owner, start, seconds);
        s->setNotes(name);
        return s;
    }
};

} // namespace

// Before, every fetch and count gave nothing while a change could not be written: tracking, today's
// total and the closing of sessions at start-up all stopped.
TEST_F(StoreWriteFailureTest, WhileWritesFailQueriesAnswerFromTheStoredRowsWithThePendingChanges)
{
    auto store = openStore();
    const ProjectPtr wedding = project(QStringLiteral("Wedding"));
    const SessionPtr a = named(wedding, QStringLiteral("a"), at(2, 8), 100);
    const SessionPtr b = named(wedding, QStringLiteral("b"), at(3, 8), 200);
    const ProjectPtr old = project(QStringLiteral("Old"));
    const SessionPtr kept = named(old, QStringLiteral("kept"), at(2, 7), 10);
    store->insert(wedding);
    store->insert(kept);
    ASSERT_TRUE(store->save());

    RawStore raw(storePath());
    ASSERT_TRUE(raw.refuseWrites({"FCPProject", "WorkSession"}));
    QSignalSpy writeState(store.get(), &ModelContext::writeStateChanged);
    const SessionPtr c = named(wedding, QStringLiteral("c"), at(4, 8), 300);
    const ProjectPtr fresh = project(QStringLiteral("Fresh"));
    const SessionPtr d = named(fresh, QStringLiteral("d"), at(2, 9), 50);
    store->insert(c);
    store->insert(d);
    a->setStartedAt(at(5, 8)); // moves out of the 2nd
    store->remove(b);
    store->remove(old); // and its session "kept" with it
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->writesFailing());
    EXPECT_FALSE(store->writeError().isEmpty());
    EXPECT_EQ(writeState.count(), 1);

    const auto byStart = Query<WorkSession>().orderBy(WorkSession::Column::startedAt);
    EXPECT_EQ(names(store->fetch(byStart)), (QStringList{"d", "c", "a"}));
    EXPECT_EQ(names(store->fetch(queries::sessionsStartedBetween(at(2, 0), at(3, 0)))), QStringList{"d"});
    EXPECT_EQ(names(store->fetch(queries::sessionsOf(wedding))), (QStringList{"c", "a"}));
    EXPECT_EQ(names(store->fetch(queries::sessionsOf(fresh))), QStringList{"d"});
    EXPECT_EQ(names(store->fetch(Query<WorkSession>()
                                     .orderBy(WorkSession::Column::activeDuration, SortOrder::Descending)
                                     .limit(2))),
              (QStringList{"c", "a"}));
    EXPECT_EQ(store->count(Query<WorkSession>().where(WorkSession::Column::activeDuration, Compare::Greater, 60.0)), 2);
    EXPECT_EQ(store->count(Query<FCPProject>()), 2);
    EXPECT_EQ(store->fetch(queries::projectsNamed(QStringLiteral("Fresh"), QStringLiteral("FCP"))),
              QList<ProjectPtr>{fresh});
    EXPECT_TRUE(store->fetch(queries::projectsNamed(QStringLiteral("Old"), QStringLiteral("FCP"))).isEmpty());
    EXPECT_EQ(store->fetch(byStart).first(), d); // the same objects as in memory

    // A second reader still sees only what was written.
    {
        auto reader = openStore();
        EXPECT_EQ(names(reader->fetch(byStart)), (QStringList{"kept", "a", "b"}));
    }

    // Once writes go through again, the save writes everything that was pending.
    ASSERT_TRUE(raw.acceptWrites({"FCPProject", "WorkSession"}));
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->writesFailing());
    EXPECT_EQ(writeState.count(), 2);
    auto reader = openStore();
    EXPECT_EQ(names(reader->fetch(byStart)), (QStringList{"d", "c", "a"}));
    EXPECT_EQ(reader->count(Query<FCPProject>()), 2);
}

// The lazily read sessions of a stored project include the pending ones while writes fail.
TEST_F(StoreWriteFailureTest, RelationshipsReadWhileWritesFail)
{
    {
        auto store = openStore();
        const ProjectPtr p = project(QStringLiteral("p"));
        named(p, QStringLiteral("stored"), at(2, 8), 100);
        store->insert(p);
        ASSERT_TRUE(store->save());
    }
    auto store = openStore();
    RawStore raw(storePath());
    ASSERT_TRUE(raw.refuseWrites({"WorkSession"}));
    const ProjectPtr p = store->fetchFirst(Query<FCPProject>());
    ASSERT_TRUE(p);
    const SessionPtr pending = WorkSession::create(p, at(3, 8));
    store->insert(pending);
    EXPECT_FALSE(store->save());
    ASSERT_EQ(p->sessions().size(), 2);
    EXPECT_EQ(p->sessions().last(), pending);
}

// A disk that fills up: the commit itself fails. Nothing is lost, reads go on, and the retry writes the
// pending changes once there is room again, without anyone saving.
TEST_F(StoreWriteFailureTest, AFullDiskLosesNothingAndTheRetryWritesOnceThereIsRoom)
{
    FullDisk disk;
    auto store = openStore();
    const ProjectPtr p = project(QStringLiteral("p"));
    named(p, QStringLiteral("before"), at(2, 8), 100);
    store->insert(p);
    ASSERT_TRUE(store->save());

    disk.setFull(true);
    store->insert(named(p, QStringLiteral("during"), at(3, 8), 200));
    EXPECT_FALSE(store->save());
    EXPECT_GT(disk.refusedWrites(), 0);
    EXPECT_TRUE(store->writesFailing());
    EXPECT_EQ(store->writeErrorCode(), SQLITE_FULL);
    const auto byStart = Query<WorkSession>().orderBy(WorkSession::Column::startedAt);
    EXPECT_EQ(names(store->fetch(byStart)), (QStringList{"before", "during"}));
    EXPECT_EQ(store->count(Query<WorkSession>()), 2);

    disk.setFull(false);
    ASSERT_TRUE(waitUntil([&] { return !store->writesFailing(); }, 3 * ModelContext::kFirstRetryMs + 5000));
    EXPECT_FALSE(store->hasChanges());
    auto reader = openStore();
    EXPECT_EQ(names(reader->fetch(byStart)), (QStringList{"before", "during"}));
}

TEST_F(StoreWriteFailureTest, WhatCannotBeWrittenWhenTheStoreClosesIsLoggedByName)
{
    auto store = openStore();
    const ProjectPtr p = project(QStringLiteral("Wedding"));
    store->insert(p);
    ASSERT_TRUE(store->save());
    RawStore raw(storePath());
    ASSERT_TRUE(raw.refuseWrites({"WorkSession"}));
    const SessionPtr lost = session(p, at(3, 8), 200);
    store->insert(lost);
    const QStringList logged = capturedWarnings([&] { store.reset(); });
    const QString all = logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("lost"))) << all.toStdString();
    EXPECT_TRUE(all.contains(lost->id().toString(QUuid::WithoutBraces))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"Wedding\""))) << all.toStdString();
}

// A store that cannot serve is refused before anything is written to it: no tables, indexes, version
// or journal mode of this program end up in a file that another program (or version) owns.
TEST_F(StoreWriteFailureTest, ARefusedStoreIsLeftAsItWas)
{
    {
        RawStore raw(storePath());
        ASSERT_TRUE(raw.exec("CREATE TABLE FCPProject (pk INTEGER PRIMARY KEY, name TEXT)"));
        ASSERT_TRUE(raw.exec("INSERT INTO FCPProject (name) VALUES ('kept')"));
    }
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QString error;
    EXPECT_FALSE(ModelContext::open(storePath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("FCPProject"))) << error.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(QFile::exists(storePath() + QStringLiteral("-wal")));
}

// A copy that was quitting still held the store for a moment when a restarted copy opened it: the new
// copy's first statement (the check of the tables) failed at once with "database is locked", and
// nothing ran.
TEST_F(StoreWriteFailureTest, AStoreAnotherConnectionHoldsAtOpenIsWaitedFor)
{
    openStore(); // a store that exists
    FullDisk disk; // tells when the opening finds the file locked
    auto holder = std::make_unique<RawStore>(storePath());
    ASSERT_TRUE(holder->exec("PRAGMA locking_mode = EXCLUSIVE"));
    ASSERT_TRUE(holder->exec("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(holder->exec("COMMIT")); // the lock stays with the connection until it closes
    std::thread letGo([&] {
        const QDeadlineTimer deadline(30000);
        while (disk.busyLocks() == 0 && !deadline.hasExpired())
            std::this_thread::yield();
        holder.reset();
    });
    QString error;
    const auto context = ModelContext::open(storePath(), &error);
    letGo.join();
    EXPECT_GT(disk.busyLocks(), 0);
    EXPECT_TRUE(context) << error.toStdString();
}

} // namespace tolm::test
