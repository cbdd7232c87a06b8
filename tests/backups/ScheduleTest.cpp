#include "BackupFixture.h"

#include <QSignalSpy>

namespace tolm::test {

namespace {

class ScheduleTest : public BackupFixture {
protected:
    void SetUp() override
    {
        makeStore(store(), {QStringLiteral("A")});
        start = m_clock.now();
        QObject::connect(&manager(), &BackupManager::backupFinished, [this](const BackupOutcome &outcome) {
            if (outcome.succeeded())
                runs << start.secsTo(outcome.at);
            else if (failuresExpected)
                failed << start.secsTo(outcome.at);
            else
                ADD_FAILURE() << outcome.message.toStdString();
        });
    }

    // Opens the store, whose saves the manager follows.
    void watchStore()
    {
        QString error;
        context = ModelContext::open(store(), &error);
        ASSERT_TRUE(context) << error.toStdString();
        manager().watchSaves(*context);
    }
    // A save of the store: one project more.
    void save()
    {
        context->insert(FCPProject::create(QStringLiteral("P%1").arg(m_clock.now().toSecsSinceEpoch()), std::nullopt,
                                           QStringLiteral("#000000"), QStringLiteral("FCP"), 0, m_clock.now()));
        ASSERT_TRUE(context->save());
    }

    std::unique_ptr<ModelContext> context;
    QDateTime start;
    QList<qint64> runs; // seconds after the start at which each run happened
    bool failuresExpected = false;
    QList<qint64> failed; // the same for the runs that failed (when a test expects some)
};

TEST_F(ScheduleTest, TheFirstBackupComesNinetySecondsAfterStartThenEveryEightHours)
{
    manager().start();
    m_scheduler.advance(89);
    EXPECT_TRUE(runs.isEmpty());
    m_scheduler.advance(1);
    EXPECT_EQ(runs, QList<qint64>{90});
    m_scheduler.advance(2 * 8 * 3600);
    EXPECT_EQ(runs, (QList<qint64>{90, 8 * 3600, 16 * 3600}));
    // A second start() changes nothing.
    manager().start();
    m_scheduler.advance(100);
    EXPECT_EQ(runs.size(), 3);
}

TEST_F(ScheduleTest, TheIntervalIsTheChosenOneWhenItIsSwitchedOnAndPositive)
{
    struct Case {
        bool useCustom;
        qint64 hours;
        qint64 expected;
    };
    const Case cases[] = {{false, 2, 8}, {true, 2, 2}, {true, 48, 48}, {true, 0, 8}, {true, -3, 8}};
    for (const Case &c : cases) {
        m_settings.backupUseCustomInterval.set(c.useCustom);
        m_settings.backupCustomIntervalHours.set(c.hours);
        runs.clear();
        start = m_clock.now();
        manager().scheduleBackupTimer();
        m_scheduler.advance(double(c.expected) * 3600 - 1);
        EXPECT_TRUE(runs.isEmpty()) << c.useCustom << " " << c.hours;
        m_scheduler.advance(1);
        EXPECT_EQ(runs, QList<qint64>{c.expected * 3600}) << c.useCustom << " " << c.hours;
    }
}

TEST_F(ScheduleTest, ChangingTheIntervalRestartsTheTimerAtOnce)
{
    manager().start();
    m_scheduler.advance(3 * 3600);
    EXPECT_EQ(runs, QList<qint64>{90});
    m_settings.backupUseCustomInterval.set(true); // still 8 hours, counted from now
    m_settings.backupCustomIntervalHours.set(2);  // 2 hours from now
    m_scheduler.advance(2 * 3600);
    EXPECT_EQ(runs, (QList<qint64>{90, 5 * 3600}));
}

// A start used to take two automatic backups: one after the first saves, and the start-up one.
TEST_F(ScheduleTest, AStartTakesOneBackupAndSavesTriggerOneAfterTenQuietSecondsAtMostHourly)
{
    ASSERT_NO_FATAL_FAILURE(watchStore());
    // Saves before start() trigger nothing.
    save();
    m_scheduler.advance(20);
    EXPECT_TRUE(runs.isEmpty());

    start = m_clock.now();
    manager().start();
    save();                    // 0 s
    m_scheduler.advance(5);
    save();                    // 5 s
    m_scheduler.advance(7);
    save();                    // 12 s
    m_scheduler.advance(10);   // 22 s: the start-up backup, still to come, takes these saves
    EXPECT_TRUE(runs.isEmpty());
    m_scheduler.advance(63);
    save();                    // 85 s: quiet until 95 s, after the start-up backup
    m_scheduler.advance(5);    // 90 s: the start-up backup
    EXPECT_EQ(runs, QList<qint64>{90});
    m_scheduler.advance(100);
    EXPECT_EQ(runs, QList<qint64>{90});
    // Within the hour after it: no further one.
    save();
    m_scheduler.advance(3000); // now 3190 s
    EXPECT_EQ(runs, QList<qint64>{90});
    // An hour after it, a save triggers again; then not for another hour.
    m_scheduler.advance(500);  // now 3690 s
    save();
    m_scheduler.advance(10);
    EXPECT_EQ(runs, (QList<qint64>{90, 3700}));
    save();
    m_scheduler.advance(3000);
    EXPECT_EQ(runs, (QList<qint64>{90, 3700}));
}

// A start-up backup that failed (the backup folder could not be written) held back the backups after
// saves for an hour, as if it had been taken.
TEST_F(ScheduleTest, OnlyAWrittenBackupHoldsBackTheNextOneAfterSaves)
{
    ASSERT_NO_FATAL_FAILURE(watchStore());
    failuresExpected = true;
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    writeFile(blocked, "a file where the folder should be");
    m_settings.backupUseCustomPath.set(true);
    m_settings.backupCustomPath.set(blocked + QStringLiteral("/zálohy"));

    manager().start();
    m_scheduler.advance(90);
    EXPECT_EQ(failed, QList<qint64>{90});
    save(); // 90 s: the save-triggered backup fails too
    m_scheduler.advance(10);
    EXPECT_EQ(failed, (QList<qint64>{90, 100}));
    EXPECT_TRUE(runs.isEmpty());

    m_settings.backupUseCustomPath.set(false); // the folder can be written again
    m_scheduler.advance(20);
    save(); // 120 s
    m_scheduler.advance(10);
    EXPECT_EQ(runs, QList<qint64>{130});
    // A written one holds back the next for an hour.
    save();
    m_scheduler.advance(600);
    EXPECT_EQ(runs, QList<qint64>{130});
}

TEST_F(ScheduleTest, BusyIsReportedWhileRunsAreQueued)
{
    QSignalSpy busy(&manager(), &BackupManager::busyChanged);
    manager().backupNow();
    manager().backupNow(QStringLiteral("second"));
    EXPECT_TRUE(manager().isBusy());
    m_scheduler.runPending();
    EXPECT_FALSE(manager().isBusy());
    ASSERT_EQ(busy.size(), 2);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    EXPECT_EQ(runs.size(), 2);
}

} // namespace
} // namespace tolm::test
