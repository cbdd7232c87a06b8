/*
 * Tests ModelContext against a real SQLite file. The areas covered are: every field surviving a
 * reopen, declared defaults, one object per loaded row, cascading deletes, change tracking, saves
 * that write only dirty rows, recovery after failed saves, change and save signals, queries,
 * refusal of unusable files, and durability after a crash. RawConnection opens a second,
 * independent sqlite3 handle, like another process. Tests use it to read what really reached the
 * disk, to change rows behind the context, or to add triggers that make a save fail. The usual
 * pattern is: build records in memory, insert them, save, then reopen with a new context or read
 * through the raw handle.
 */
#include "StoreFixture.h"

#include "model/Client.h"
#include "model/StoreQueries.h"

#include <QFile>
#include <QCoreApplication>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tolm::test {

namespace {

// A second connection to the same file, as another process would have.
class RawConnection {
public:
    // The result of sqlite3_open is not checked. Tests notice trouble through exec's return value
    // or through empty text.
    explicit RawConnection(const QString &path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~RawConnection() { sqlite3_close(m_db); }
    // Returns true only when every statement in sql ran. No error text is kept.
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Returns the first column of the first row as text. It returns an empty string when the
    // statement fails to prepare or yields no row.
    QString text(const char *sql)
    {
        sqlite3_stmt *stmt = nullptr;
        QString result;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return result;
    }
    // Text that is not a number, including an empty result, parses as 0.
    qint64 number(const char *sql) { return text(sql).toLongLong(); }

private:
    sqlite3 *m_db = nullptr;
};

using StoreTest = StoreFixture;

// Every setter is given a distinct value, the context is closed, and a fresh context reads the
// file back. The checks cover each field, the ids, and the links from session to project and from
// idle period to session.
TEST_F(StoreTest, EveryFieldSurvivesAReopen)
{
    QUuid projectId, sessionId;
    {
        auto store = openStore();
        auto p = FCPProject::create(QStringLiteral("Svadba"), QStringLiteral("Novákovci"), QStringLiteral("#A1B2C3"),
                                    QStringLiteral("DVR"), 42.5, at(2, 8, 30));
        p->setIsArchived(true);
        p->setIsPaid(true);
        p->setPaidAt(at(9, 12));
        p->setIsHidden(true);
        p->setNotes(QStringLiteral("riadok 1\nriadok 2"));
        p->setBudgetHours(12.25);
        p->setUrlPattern(QStringLiteral("figma.com/file/abc"));
        p->setOriginalFilePath(QStringLiteral("/home/u/Svadba.drp"));
        p->setAutoDetectedName(QStringLiteral("Svadba"));
        p->setIsIgnored(true);
        auto s = session(p, at(3, 9, 15), 1234.5);
        s->setNotes(QStringLiteral("strih"));
        s->setIsManual(true);
        s->setManualLabel(QStringLiteral("ručne"));
        IdlePeriod::create(s, at(3, 9, 20), at(3, 9, 22), 120);
        // Inserting only the session is enough: the reload finds its project and idle period as
        // well.
        store->insert(s);
        ASSERT_TRUE(store->save());
        projectId = p->id();
        sessionId = s->id();
    }
    auto store = openStore();
    const auto projects = store->fetch(Query<FCPProject>());
    ASSERT_EQ(projects.size(), 1);
    const auto &p = projects.first();
    EXPECT_EQ(p->id(), projectId);
    EXPECT_EQ(p->name(), QStringLiteral("Svadba"));
    EXPECT_EQ(p->eventName(), QStringLiteral("Novákovci"));
    EXPECT_EQ(p->createdAt(), at(2, 8, 30));
    EXPECT_EQ(p->color(), QStringLiteral("#A1B2C3"));
    EXPECT_EQ(p->hourlyRate(), 42.5);
    EXPECT_TRUE(p->isArchived());
    EXPECT_TRUE(p->isPaid());
    EXPECT_EQ(p->paidAt(), at(9, 12));
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->notes(), QStringLiteral("riadok 1\nriadok 2"));
    EXPECT_EQ(p->budgetHours(), 12.25);
    EXPECT_EQ(p->urlPattern(), QStringLiteral("figma.com/file/abc"));
    EXPECT_EQ(p->appSource(), QStringLiteral("DVR"));
    EXPECT_EQ(p->originalFilePath(), QStringLiteral("/home/u/Svadba.drp"));
    EXPECT_EQ(p->autoDetectedName(), QStringLiteral("Svadba"));
    EXPECT_TRUE(p->isIgnored());
    const auto sessions = p->sessions();
    ASSERT_EQ(sessions.size(), 1);
    const auto &s = sessions.first();
    EXPECT_EQ(s->id(), sessionId);
    EXPECT_EQ(s->project(), p);
    EXPECT_EQ(s->startedAt(), at(3, 9, 15));
    // The end is 1234 s after the start, not 1234.5 s, because the fixture's session helper
    // truncates it.
    EXPECT_EQ(s->endedAt(), at(3, 9, 15).addSecs(1234));
    EXPECT_EQ(s->activeDuration(), 1234.5);
    EXPECT_EQ(s->notes(), QStringLiteral("strih"));
    EXPECT_TRUE(s->isManual());
    EXPECT_EQ(s->manualLabel(), QStringLiteral("ručne"));
    EXPECT_EQ(s->totalIdle(), 120);
    EXPECT_EQ(s->idlePeriods().first()->session(), s);
}

// The first context saves a project with no rate or event name, plus a running session with no
// project. Then a raw INSERT supplies only id, name, createdAt and color, so the other columns of
// that row take the schema's declared defaults.
TEST_F(StoreTest, AbsentValuesStayAbsentAndDeclaredDefaultsApplyToRowsWrittenElsewhere)
{
    {
        auto store = openStore();
        store->insert(project(QStringLiteral("p")));
        store->insert(WorkSession::create(nullptr, at(1, 1)));
        ASSERT_TRUE(store->save());
    }
    {
        RawConnection raw(storePath());
        ASSERT_TRUE(raw.exec("INSERT INTO FCPProject (id, name, createdAt, color) "
                             "VALUES (randomblob(16), 'raw', 0, '#000000')"));
    }
    auto store = openStore();
    // Sorting by name puts "p" first and "raw" second.
    const auto projects = store->fetch(Query<FCPProject>().orderBy(FCPProject::Column::name));
    ASSERT_EQ(projects.size(), 2);
    EXPECT_FALSE(projects[0]->hourlyRate());
    EXPECT_FALSE(projects[0]->eventName());
    EXPECT_EQ(projects[1]->name(), QStringLiteral("raw"));
    // This row never got an appSource, so "FCP" here comes from the column default.
    EXPECT_EQ(projects[1]->appSource(), QStringLiteral("FCP"));
    EXPECT_FALSE(projects[1]->isArchived());
    const auto running = store->fetchFirst(Query<WorkSession>());
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->isActive());
    // A session saved without a project loads back with none.
    EXPECT_FALSE(running->project());
}

// Two distinct objects that share an id are saved as two rows. When a row is loaded, every query
// that matches it returns the same object. Identity follows the row, not the id value.
TEST_F(StoreTest, OneRowIsOneObjectAndEqualIdsInOtherRowsAreOtherRecords)
{
    auto store = openStore();
    auto a = project(QStringLiteral("A"), QStringLiteral("Ps"));
    auto twin = project(QStringLiteral("B"));
    twin->setId(a->id());
    store->insert(a);
    store->insert(twin);
    ASSERT_TRUE(store->save());

    auto reopened = openStore();
    const auto byName = reopened->fetchFirst(
        Query<FCPProject>().where(FCPProject::Column::name, Compare::Equal, QStringLiteral("A")));
    const auto byApp = reopened->fetchFirst(
        Query<FCPProject>().where(FCPProject::Column::appSource, Compare::Equal, QStringLiteral("Ps")));
    const auto byId = reopened->fetch(Query<FCPProject>().where(FCPProject::Column::id, Compare::Equal, a->id()));
    ASSERT_TRUE(byName);
    // The name query and the app query both reach row A, and they return one and the same pointer.
    EXPECT_EQ(byName, byApp);
    ASSERT_EQ(byId.size(), 2);
    EXPECT_EQ(byId[0], byName);
    // The second row with A's id is a separate object that carries the same id.
    EXPECT_NE(byId[1], byName);
    EXPECT_EQ(byId[1]->id(), byName->id());
    // The session's project is the same object as the fetched one.
    auto s = session(byName, at(2, 9), 60);
    ASSERT_TRUE(reopened->save());
    EXPECT_EQ(reopened->fetchFirst(Query<WorkSession>())->project(), byName);
}

// doomed has three sessions, each with one idle period, and kept has one session. After reopening,
// only the doomed project is loaded, so its sessions and idle periods are removed straight from
// the file.
TEST_F(StoreTest, DeletingAProjectDeletesItsSessionsAndTheirIdlePeriods)
{
    {
        auto store = openStore();
        auto doomed = project(QStringLiteral("doomed"));
        auto kept = project(QStringLiteral("kept"));
        for (int i = 0; i < 3; ++i)
            IdlePeriod::create(session(doomed, at(2, 8 + i), 600), at(2, 8 + i, 1), at(2, 8 + i, 2), 60);
        session(kept, at(2, 14), 600);
        store->insert(doomed);
        store->insert(kept);
        ASSERT_TRUE(store->save());
    }
    // Sessions that were never loaded go too.
    auto store = openStore();
    auto doomed = store->fetchFirst(
        Query<FCPProject>().where(FCPProject::Column::name, Compare::Equal, QStringLiteral("doomed")));
    ASSERT_TRUE(doomed);
    store->remove(doomed);
    EXPECT_TRUE(doomed->isDeleted());
    // The count already leaves out doomed's three sessions before saving: 4 − 3 = 1.
    ASSERT_EQ(store->count(Query<WorkSession>()), 1);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(store->count(Query<FCPProject>()), 1);
    EXPECT_EQ(store->count(Query<IdlePeriod>()), 0);

    auto reopened = openStore();
    EXPECT_EQ(reopened->count(Query<WorkSession>()), 1);
    EXPECT_EQ(reopened->count(Query<IdlePeriod>()), 0);
}

// When the sessions and idle periods are already loaded objects, removing their project flags each
// of them as deleted at once.
TEST_F(StoreTest, DeletingLoadedSessionsWithTheirProjectMarksThemDeleted)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    auto s = session(p, at(2, 8), 60);
    auto idle = IdlePeriod::create(s, at(2, 8), at(2, 8, 1), 60);
    store->insert(p);
    ASSERT_TRUE(store->save());
    store->remove(p);
    EXPECT_TRUE(s->isDeleted());
    EXPECT_TRUE(idle->isDeleted());
    ASSERT_TRUE(store->save());
    EXPECT_EQ(store->count(Query<WorkSession>()), 0);
}

// Removing one session takes it out of the project's list and totals (100 + 200 becomes 200). Its
// idle period goes with it, while the project and the other session stay.
TEST_F(StoreTest, DeletingASessionLeavesItsProjectAndTheOtherSessions)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    auto first = session(p, at(2, 8), 100);
    auto second = session(p, at(2, 9), 200);
    IdlePeriod::create(first, at(2, 8), at(2, 8, 1), 60);
    store->insert(p);
    ASSERT_TRUE(store->save());
    store->remove(first);
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(p->isDeleted());
    EXPECT_EQ(p->sessions(), QList<SessionPtr>{second});
    EXPECT_EQ(p->totalDuration(), 200);
    EXPECT_EQ(store->count(Query<IdlePeriod>()), 0);
    auto reopened = openStore();
    const auto projects = reopened->fetch(Query<FCPProject>());
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects.first()->totalDuration(), 200);
}

// An insert or edit is pending until save. Queries in the same context already see it, but the raw
// handle sees the file only as of the last save.
TEST_F(StoreTest, UnsavedChangesAreSeenByQueriesButNotByOtherConnections)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    store->insert(p);
    EXPECT_TRUE(store->hasChanges());
    EXPECT_EQ(store->fetch(Query<FCPProject>()), QList<ProjectPtr>{p});
    RawConnection raw(storePath());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject"), 0);
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->hasChanges());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject"), 1);

    p->setName(QStringLiteral("renamed"));
    EXPECT_TRUE(store->hasChanges());
    // The where clause matches the new, unsaved name, so queries see in-memory edits as well.
    EXPECT_EQ(store->count(Query<FCPProject>().where(FCPProject::Column::name, Compare::Equal,
                                                     QStringLiteral("renamed"))),
              1);
    EXPECT_EQ(raw.text("SELECT name FROM FCPProject"), QStringLiteral("p"));
    ASSERT_TRUE(store->save());
    EXPECT_EQ(raw.text("SELECT name FROM FCPProject"), QStringLiteral("renamed"));
}

// After the first save, the raw handle changes b's notes. Only a is then really edited, so the
// second save must leave b's row as it is on disk.
TEST_F(StoreTest, SaveWritesOnlyTheChangedRows)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    auto a = session(p, at(2, 8), 100);
    auto b = session(p, at(2, 9), 200);
    store->insert(p);
    ASSERT_TRUE(store->save());

    // Another writer changes b behind the context's back; rewriting b would undo that.
    RawConnection raw(storePath());
    ASSERT_TRUE(raw.exec("UPDATE WorkSession SET notes = 'elsewhere' WHERE activeDuration = 200"));
    a->setNotes(QStringLiteral("here"));
    // Setting a field to the value it already holds does not mark the record as changed.
    b->setActiveDuration(200); // the same value: no change
    ASSERT_TRUE(store->save());
    EXPECT_EQ(raw.text("SELECT notes FROM WorkSession WHERE activeDuration = 200"), QStringLiteral("elsewhere"));
    EXPECT_EQ(raw.text("SELECT notes FROM WorkSession WHERE activeDuration = 100"), QStringLiteral("here"));
}

// The trigger refuses any session insert, so a save that needs to write one fails as a whole. The
// new project stays unwritten and still new, and every pending change is kept for the retry. The
// retry after the trigger is dropped writes all of them.
TEST_F(StoreTest, AFailedSaveKeepsEveryChangeForTheNextSave)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    store->insert(p);
    ASSERT_TRUE(store->save());

    RawConnection raw(storePath());
    ASSERT_TRUE(raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON WorkSession BEGIN SELECT RAISE(ABORT, 'no'); END"));
    auto fresh = project(QStringLiteral("fresh"));
    auto s = session(fresh, at(2, 8), 100);
    p->setNotes(QStringLiteral("changed"));
    // Inserting s also brings its new project, fresh, into the store.
    store->insert(s);
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->hasChanges());
    EXPECT_TRUE(fresh->isNew());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject"), 1);

    ASSERT_TRUE(raw.exec("DROP TRIGGER refuse"));
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->hasChanges());
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject"), 2);
    EXPECT_EQ(raw.number("SELECT COUNT(*) FROM WorkSession"), 1);
    EXPECT_EQ(raw.text("SELECT notes FROM FCPProject WHERE name = 'p'"), QStringLiteral("changed"));
    EXPECT_EQ(fresh->sessions(), QList<SessionPtr>{s});
}

// A save can fail after some rows of the transaction were already written: the rolled-back updates
// and deletions must be queued again, not only the failing one and those after it.
TEST_F(StoreTest, AFailedSaveKeepsRolledBackUpdatesAndDeletions)
{
    struct Case {
        const char *name;
        const char *trigger;
    };
    const Case cases[] = {
        // The project's update is written first, then the session's update fails.
        {"at the update step", "CREATE TRIGGER refuse BEFORE UPDATE ON WorkSession BEGIN SELECT RAISE(ABORT, 'no'); END"},
        // Every update and the client's deletion are written, then the project's deletion fails.
        {"at the delete step", "CREATE TRIGGER refuse BEFORE DELETE ON FCPProject BEGIN SELECT RAISE(ABORT, 'no'); END"},
    };
    // Each case gets its own folder and file, so the trigger and rows of one case don't reach the
    // next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.store"));
        auto store = openStore(path);
        auto kept = project(QStringLiteral("kept"));
        auto gone = project(QStringLiteral("gone"));
        auto work = session(kept, at(2, 8), 100);
        auto client = Client::create(QStringLiteral("Klient"));
        store->insert(kept);
        store->insert(gone);
        store->insert(client);
        ASSERT_TRUE(store->save());

        RawConnection raw(path);
        ASSERT_TRUE(raw.exec(c.trigger));
        // Four pending changes are made: a project update, a session update, a client deletion and
        // a project deletion.
        kept->setNotes(QStringLiteral("project note"));
        work->setNotes(QStringLiteral("session note"));
        store->remove(client);
        store->remove(gone);
        EXPECT_FALSE(store->save());
        EXPECT_TRUE(store->hasChanges());
        // In both cases the project update was written before the failure, but the rollback undid
        // it, so kept's notes are still null on disk. The client is still there even in the case
        // where its deletion ran.
        EXPECT_EQ(raw.text("SELECT IFNULL(notes, '') FROM FCPProject WHERE name = 'kept'"), QString());
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM Client"), 1);
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject"), 2);

        ASSERT_TRUE(raw.exec("DROP TRIGGER refuse"));
        // The retry must write again every change the rollback undid, not only the one that
        // failed.
        ASSERT_TRUE(store->save());
        EXPECT_FALSE(store->hasChanges());
        EXPECT_EQ(raw.text("SELECT notes FROM FCPProject WHERE name = 'kept'"), QStringLiteral("project note"));
        EXPECT_EQ(raw.text("SELECT notes FROM WorkSession"), QStringLiteral("session note"));
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM Client"), 0);
        EXPECT_EQ(raw.number("SELECT COUNT(*) FROM FCPProject WHERE name = 'gone'"), 0);
    }
}

// The changed signal is deferred: several edits in one event-loop turn give a single emission
// after processEvents, carrying the union of the record kinds. The saved signal fires once per
// save that writes something, with the kinds it wrote.
TEST_F(StoreTest, ChangesAreAnnouncedOncePerTurnAndSavesAfterTheyAreWritten)
{
    auto store = openStore();
    std::vector<RecordKinds> changed, saved;
    QObject::connect(store.get(), &ModelContext::changed, [&](RecordKinds kinds) { changed.push_back(kinds); });
    QObject::connect(store.get(), &ModelContext::saved, [&](RecordKinds kinds) { saved.push_back(kinds); });
    auto p = project(QStringLiteral("p"));
    store->insert(p);
    p->setNotes(QStringLiteral("n"));
    // The session is not inserted. It still counts as a Session change, because its project
    // already belongs to the context.
    session(p, at(2, 8), 60);
    EXPECT_TRUE(changed.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front(), RecordKinds(RecordKind::Project) | RecordKind::Session);
    EXPECT_TRUE(saved.empty());
    ASSERT_TRUE(store->save());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front(), RecordKinds(RecordKind::Project) | RecordKind::Session);
    // A save with nothing pending succeeds without emitting saved.
    ASSERT_TRUE(store->save()); // nothing to write
    EXPECT_EQ(saved.size(), 1u);
}

// Each session has its start time and active seconds: early is day 5 at 08:00 with 10 s, midnight
// is day 6 at 00:00 with 20 s, late is day 6 at 23:59 with 30 s, and nextDay is day 7 at 00:00
// with 40 s. running starts on day 6 at 12:00 with no end and 0 s.
TEST_F(StoreTest, QueriesFilterSortAndLimit)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    auto q = project(QStringLiteral("q"));
    auto early = session(p, at(5, 8), 10);
    auto midnight = session(q, at(6, 0), 20);
    auto late = session(p, at(6, 23, 59), 30);
    auto nextDay = session(q, at(7, 0), 40);
    auto running = WorkSession::create(p, at(6, 12));
    store->insert(p);
    store->insert(q);
    ASSERT_TRUE(store->save());

    // This builds the day as a half-open range, from day 6 at 00:00 up to but not including day 7
    // at 00:00. It includes midnight and late but leaves out nextDay.
    const auto day = [&](SortOrder order) {
        return store->fetch(Query<WorkSession>()
                                .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, at(6, 0))
                                .where(WorkSession::Column::startedAt, Compare::Less, at(7, 0))
                                .orderBy(WorkSession::Column::startedAt, order));
    };
    EXPECT_EQ(store->fetch(queries::sessionsStartedBetween(at(6, 0), at(7, 0))),
              (QList<SessionPtr>{midnight, running, late}));
    EXPECT_EQ(day(SortOrder::Descending), (QList<SessionPtr>{late, running, midnight}));
    EXPECT_EQ(store->fetch(queries::runningSessions()), QList<SessionPtr>{running});
    EXPECT_EQ(store->fetch(queries::sessionsOf(q)), (QList<SessionPtr>{midnight, nextDay}));
    // Sorted by active time, descending, and limited to two, the result is nextDay (40) and late
    // (30).
    EXPECT_EQ(store->fetch(Query<WorkSession>()
                               .orderBy(WorkSession::Column::activeDuration, SortOrder::Descending)
                               .limit(2)),
              (QList<SessionPtr>{nextDay, late}));
    EXPECT_EQ(store->fetch(Query<WorkSession>().whereIn(WorkSession::Column::id, {early->id(), nextDay->id()})),
              (QList<SessionPtr>{early, nextDay}));
    // An empty list in whereIn matches no rows; it does not mean "no filter".
    EXPECT_TRUE(store->fetch(Query<WorkSession>().whereIn(WorkSession::Column::id, {})).isEmpty());
    // The sessions with more than 15 s are 20, 30 and 40, which makes 3.
    EXPECT_EQ(store->count(Query<WorkSession>().where(WorkSession::Column::activeDuration, Compare::Greater, 15.0)),
              3);
}

// There are three projects named é: two FCP, one of them archived and unsaved, and one Pr. A
// decomposed search name still finds the FCP project once both are normalised. By default the
// archived one is left out. Passing true includes it, which gives 2, and that count also takes in
// the unsaved insert.
TEST_F(StoreTest, NameQueriesCompareInNormalFormC)
{
    auto store = openStore();
    auto p = project(QStringLiteral("Caf\u00e9"), QStringLiteral("FCP"));
    store->insert(p);
    store->insert(project(QStringLiteral("Caf\u00e9"), QStringLiteral("Pr")));
    ASSERT_TRUE(store->save());
    auto archived = project(QStringLiteral("Caf\u00e9"), QStringLiteral("FCP"));
    archived->setIsArchived(true);
    store->insert(archived);
    const auto found = store->fetch(queries::projectsNamed(QStringLiteral("Cafe\u0301"), QStringLiteral("FCP")));
    EXPECT_EQ(store->count(queries::projectsNamed(QStringLiteral("Caf\u00e9"), QStringLiteral("FCP"), true)), 2);
    EXPECT_EQ(found, QList<ProjectPtr>{p});
}

// Inserting only the session takes its new project into the context as well, so both are saved.
TEST_F(StoreTest, ANewSessionBringsItsNewProjectIntoTheStore)
{
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    auto s = WorkSession::create(p, at(2, 8));
    store->insert(s);
    EXPECT_EQ(p->context(), store.get());
    ASSERT_TRUE(store->save());
    auto reopened = openStore();
    const auto loaded = reopened->fetchFirst(Query<WorkSession>());
    ASSERT_TRUE(loaded && loaded->project());
    EXPECT_EQ(loaded->project()->name(), QStringLiteral("p"));
}

// Project i gets i + 1 sessions of 60 s each. After loadAll, each project's sessions are linked,
// so the totals are 60, 120 and 180.
TEST_F(StoreTest, LoadAllLinksEveryRelationship)
{
    {
        auto store = openStore();
        for (int i = 0; i < 3; ++i) {
            auto p = project(QStringLiteral("p%1").arg(i));
            for (int j = 0; j <= i; ++j)
                session(p, at(2 + j, 8 + i), 60);
            store->insert(p);
        }
        ASSERT_TRUE(store->save());
    }
    auto store = openStore();
    store->loadAll();
    const auto projects = store->fetch(Query<FCPProject>().orderBy(FCPProject::Column::name));
    ASSERT_EQ(projects.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(projects[i]->totalDuration(), 60.0 * (i + 1)) << i;
}

// A file of 8192 'x' bytes has no SQLite header. Opening it fails, and SQLite's "not a database"
// message reaches the error text.
TEST_F(StoreTest, AFileThatIsNotADatabaseIsRefused)
{
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    QString error;
    EXPECT_FALSE(ModelContext::open(storePath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a database"))) << error.toStdString();
}

// An existing FCPProject table that lacks the model's columns makes the open fail with an error,
// instead of being used.
TEST_F(StoreTest, AStoreWithoutTheNeededColumnsIsRefused)
{
    {
        RawConnection raw(storePath());
        ASSERT_TRUE(raw.exec("CREATE TABLE FCPProject (pk INTEGER PRIMARY KEY, name TEXT)"));
    }
    QString error;
    EXPECT_FALSE(ModelContext::open(storePath(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A user_version of 99 is taken as a store from a newer version.
TEST_F(StoreTest, AStoreFromANewerVersionIsRefused)
{
    {
        RawConnection raw(storePath());
        ASSERT_TRUE(raw.exec("PRAGMA user_version = 99"));
    }
    QString error;
    EXPECT_FALSE(ModelContext::open(storePath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("newer"))) << error.toStdString();
}

// A crash leaves the saved transactions in the write-ahead log; copying the file and its log while the
// connection is still open is what the next start finds.
TEST_F(StoreTest, SavedWorkSurvivesACrashThroughTheLog)
{
    const QString crashed = QDir(folder()).filePath(QStringLiteral("crashed.store"));
    auto store = openStore();
    auto p = project(QStringLiteral("p"));
    session(p, at(2, 8), 100);
    store->insert(p);
    ASSERT_TRUE(store->save());
    auto s = session(p, at(2, 9), 200);
    ASSERT_TRUE(store->save());
    p->setNotes(QStringLiteral("never saved"));
    ASSERT_EQ(store->count(Query<FCPProject>()), 1); // writes the change into the open transaction

    // The saves so far are still in the write-ahead log, not yet merged into the main file.
    ASSERT_GT(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0);
    // The main file and its log are copied while the connection is still open, as a crash would
    // leave them.
    ASSERT_TRUE(QFile::copy(storePath(), crashed));
    ASSERT_TRUE(QFile::copy(storePath() + QStringLiteral("-wal"), crashed + QStringLiteral("-wal")));

    auto recovered = openStore(crashed);
    recovered->loadAll();
    const auto projects = recovered->fetch(Query<FCPProject>());
    ASSERT_EQ(projects.size(), 1);
    // Both saved sessions come back (100 + 200 = 300 s). The notes flushed into the open
    // transaction were never committed, so they are absent.
    EXPECT_EQ(projects.first()->totalDuration(), 300);
    EXPECT_FALSE(projects.first()->notes());
}

// A writer killed right after its save: the next opening replays the log and finds everything saved.
TEST_F(StoreTest, AWriterKilledAfterSavingLosesNothing)
{
    {
        // The parent's context is closed before forking, so the child opens the file by itself.
        auto store = openStore();
        store->insert(project(QStringLiteral("before")));
        ASSERT_TRUE(store->save());
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // In the child, exit codes 2 and 3 mark a failed open or save, and 4 would mean raise
    // returned. The parent accepts only death by SIGKILL. _exit skips the atexit and test teardown
    // copied from the parent.
    if (child == 0) {
        QString error;
        auto store = ModelContext::open(storePath(), &error);
        if (!store)
            _exit(2);
        auto p = project(QStringLiteral("killed"));
        for (int i = 0; i < 50; ++i)
            session(p, at(2, 8).addSecs(i * 60), 60);
        store->insert(p);
        if (!store->save())
            _exit(3);
        // This edit is flushed into the open transaction by count but never committed before the
        // kill.
        p->setNotes(QStringLiteral("not saved"));
        store->count(Query<FCPProject>());
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;
    // The killed writer left a non-empty log, so the next open must replay it.
    ASSERT_GT(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0);

    auto store = openStore();
    const auto killed = store->fetchFirst(queries::projectsNamed(QStringLiteral("killed"), QStringLiteral("FCP")));
    ASSERT_TRUE(killed);
    EXPECT_EQ(killed->sessions().size(), 50);
    EXPECT_FALSE(killed->notes());
    // The count is two: "before" from the first save and "killed" from the child.
    EXPECT_EQ(store->count(Query<FCPProject>()), 2);
}

} // namespace
} // namespace tolm::test
