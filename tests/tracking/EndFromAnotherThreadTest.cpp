#include "EngineFixture.h"

#include "support/TestSupport.h"
#include "tracking/RunningSessionMark.h"

#include <QFile>

#include <sqlite3.h>

#include <thread>

namespace tolm::test {

namespace {

QString psTitle(const char *name) { return QString::fromUtf8(name) + QStringLiteral(".psd @ 100% (RGB/8)"); }

// The watcher of termination signals ends the running session itself when the main thread does not
// answer (it waits for a display that froze).
class EndFromAnotherThreadTest : public EngineFixture {
protected:
    void track(int seconds)
    {
        frontPhotoshop(psTitle("Wedding"));
        startEngine();
        work(2 + seconds); // the session begins at the first tick
        ASSERT_TRUE(manager().currentSession());
    }
    // Ends the session the mark names at `end`, on a thread of its own, as the watcher does.
    bool endFromAnotherThread(const RunningSessionMark::Session &session, const QDateTime &end)
    {
        bool ended = false;
        std::thread([&] {
            ended = endSessionFromAnotherThread(*context, session, end, SessionManager::kMinimumSessionSeconds, 2000);
        }).join();
        return ended;
    }
    RunningSessionMark::Session marked()
    {
        const auto session = manager().runningSessionMark().get();
        EXPECT_TRUE(session);
        return session.value_or(RunningSessionMark::Session{});
    }
    // What the store file holds, read through a connection of its own.
    QList<SessionPtr> stored() { return storedSessions(m_reader); }

    std::unique_ptr<ModelContext> m_reader;
};

} // namespace

TEST_F(EndFromAnotherThreadTest, TheMarkNamesTheRunningSessionAndGoesWhenItEnds)
{
    track(30);
    const SessionPtr running = manager().currentSession();
    EXPECT_EQ(marked(), (RunningSessionMark::Session{running->id(), at(9, 0, 2), 0.0}));
    manager().endSession();
    EXPECT_FALSE(manager().runningSessionMark().get());
}

TEST_F(EndFromAnotherThreadTest, TheSessionEndsAtTheSignalInTheStore)
{
    track(600);
    ASSERT_TRUE(endFromAnotherThread(marked(), at(9, 8, 2)));
    const auto sessions = stored();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first()->endedAt(), at(9, 8, 2));
    EXPECT_DOUBLE_EQ(sessions.first()->activeDuration(), 480.0);
}

// A query writes the changes waiting in memory into the open transaction, which the next save commits;
// the process ends after the watcher's write, so it commits them.
TEST_F(EndFromAnotherThreadTest, WhatTheOpenTransactionHoldsGoesInWithIt)
{
    track(60);
    context->insert(FCPProject::create(QStringLiteral("Pending"), std::nullopt, QStringLiteral("#112233"),
                                       QStringLiteral("Ps"), 0.0, platform.clock.now()));
    ASSERT_EQ(projects().size(), 2); // written into the open transaction, not committed
    ASSERT_TRUE(endFromAnotherThread(marked(), at(9, 1, 2)));
    std::unique_ptr<ModelContext> reader;
    QString error;
    reader = ModelContext::open(storePath(), &error);
    ASSERT_TRUE(reader) << error.toStdString();
    EXPECT_EQ(reader->count(Query<FCPProject>()), 2);
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first()->endedAt(), at(9, 1, 2));
}

// A write the store refused took back the open transaction with it: what the main thread had written
// was gone.
TEST_F(EndFromAnotherThreadTest, AWriteTheStoreRefusesLeavesWhatTheOpenTransactionHolds)
{
    track(60);
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
        const char *refuse = "CREATE TRIGGER refuse BEFORE UPDATE ON WorkSession BEGIN SELECT RAISE(ABORT, 'no'); END";
        EXPECT_EQ(sqlite3_exec(db, refuse, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    context->insert(FCPProject::create(QStringLiteral("Pending"), std::nullopt, QStringLiteral("#112233"),
                                       QStringLiteral("Ps"), 0.0, platform.clock.now()));
    ASSERT_EQ(projects().size(), 2); // written into the open transaction, not committed
    capturedWarnings([&] { EXPECT_FALSE(endFromAnotherThread(marked(), at(9, 1, 2))); });
    std::unique_ptr<ModelContext> reader;
    QString error;
    reader = ModelContext::open(storePath(), &error);
    ASSERT_TRUE(reader) << error.toStdString();
    EXPECT_EQ(reader->count(Query<FCPProject>()), 2);
}

TEST_F(EndFromAnotherThreadTest, ASessionUnderTheMinimumGoesAndOneEndedAlreadyStaysAsItIs)
{
    track(10);
    RunningSessionMark::Session session = marked();
    ASSERT_TRUE(endFromAnotherThread(session, at(9, 0, 4))); // 2 s
    EXPECT_TRUE(stored().isEmpty());

    m_reader.reset();
    engine.reset();
    context.reset();
    openStore();
    track(10);
    session = marked();
    const QDateTime end = platform.clock.now();
    manager().endSession(); // the main thread came first
    ASSERT_TRUE(endFromAnotherThread(session, end.addSecs(300)));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first()->endedAt(), end);
}

} // namespace tolm::test
