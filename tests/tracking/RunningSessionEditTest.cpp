#include "EngineFixture.h"

#include "model/StoreQueries.h"
#include "sessions/SessionEditSheet.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

class RunningSessionEdit : public EngineFixture {
protected:
    // The sheet as the project detail opens it: the engine lets go of the session before the edit.
    std::unique_ptr<SessionEditSheet> openEditSheet(const SessionPtr &session)
    {
        SessionManager *sessions = &manager();
        auto sheet = std::make_unique<SessionEditSheet>(
            *context, session, [sessions](const SessionPtr &s) { sessions->releaseSession(s); }, platform.clock);
        sheet->show();
        return sheet;
    }
};

} // namespace

// A session only seconds old is below the engine's minimum; the user's edit still keeps it.
TEST_F(RunningSessionEdit, AnEditOfAJustStartedSessionKeepsItWithTheEditedSpan)
{
    frontPhotoshop(QStringLiteral("Plagát.psd @ 100% (RGB/8)"));
    startEngine();
    work(2);
    const SessionPtr running = manager().currentSession();
    ASSERT_TRUE(running);
    ASSERT_LT(running->startedAt().secsTo(platform.clock.now()), SessionManager::kMinimumSessionSeconds);
    const QDateTime end = platform.clock.now();
    const auto sheet = openEditSheet(running);

    // The user had started earlier and moves the start back by half an hour.
    sheet->startEdit()->setDateTime(running->startedAt().addSecs(-1800).toLocalTime());
    ASSERT_TRUE(sheet->saveButton()->isEnabled()) << sheet->problemLabel()->text().toStdString();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);

    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_FALSE(running->isDeleted());
    std::unique_ptr<ModelContext> reader;
    const QList<SessionPtr> stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->id(), running->id());
    EXPECT_EQ(stored.first()->endedAt(), end);
    EXPECT_GE(stored.first()->activeDuration(), 1800);
}

// Saving the edit of the running session (or deleting it) from the main window, while the grace period
// ran, left the grace period and the last running time standing with no project: the tray's time froze
// and the popover said the timer ran beside "no active project".
TEST_F(RunningSessionEdit, AfterTheRunningSessionIsEditedOrDeletedTrackingGoesOnFromTheDocumentInFront)
{
    settings.quickNoteEnabled.set(true);
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "deleted" : "edited");
        // Named like its application, so that an ordinary end would ask for a quick note.
        frontPhotoshop(QStringLiteral("Ps.psd @ 100% (RGB/8)"));
        if (!engine)
            startEngine();
        work(10);
        const SessionPtr running = manager().currentSession();
        ASSERT_TRUE(running);
        frontFinder(); // the program's own window comes to the front
        work(2);
        ASSERT_TRUE(manager().isInGracePeriod());

        if (deleting) {
            deleteSession(*context, running, [this](const SessionPtr &s) { manager().releaseSession(s); });
        } else {
            const auto sheet = openEditSheet(running);
            QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
            ASSERT_EQ(sheet->result(), QDialog::Accepted) << sheet->problemLabel()->text().toStdString();
        }
        EXPECT_FALSE(manager().currentSession());
        EXPECT_FALSE(manager().isInGracePeriod());
        EXPECT_EQ(manager().trackingState(), TrackingState::idle());
        EXPECT_EQ(states.last(), TrackingState::idle()) << "the tray shows the idle state";
        EXPECT_FALSE(manager().pendingQuickNoteSession()) << "the user is at the session already";
        work(4);
        EXPECT_FALSE(manager().currentSession());
        EXPECT_FALSE(manager().isInGracePeriod());

        frontPhotoshop(QStringLiteral("Ps.psd @ 100% (RGB/8)"));
        work(4);
        ASSERT_TRUE(manager().currentSession());
        EXPECT_NE(manager().currentSession(), running);
        EXPECT_TRUE(manager().trackingState().isTracking());
        EXPECT_TRUE(states.last().isTracking());
        manager().endSession();
        manager().setPendingQuickNoteSession(nullptr);
    }
}

// The sheet of the running session stood open while the user went on working: saving it ended the
// session where the sheet had been opened, and the time until the next tick belonged to no session.
TEST_F(RunningSessionEdit, AnUnchangedEndOfTheRunningSessionIsTheMomentOfSavingAndATypedEndIsKept)
{
    frontPhotoshop(QStringLiteral("Plagát.psd @ 100% (RGB/8)"));
    startEngine();
    work(60);
    const SessionPtr running = manager().currentSession();
    ASSERT_TRUE(running);
    auto sheet = openEditSheet(running);
    sheet->noteEdit()->setPlainText(QStringLiteral("prvý návrh"));
    work(45); // in Photoshop, with the sheet open
    ASSERT_EQ(manager().currentSession(), running) << "tracking goes on while the sheet is open";
    const QDateTime saved = platform.clock.now();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sheet->problemLabel()->text().toStdString();
    EXPECT_EQ(running->endedAt(), saved);
    EXPECT_DOUBLE_EQ(running->activeDuration(), double(running->startedAt().secsTo(saved)));
    EXPECT_EQ(running->notes(), QStringLiteral("prvý návrh"));

    work(int(SessionManager::kTickInterval));
    const SessionPtr next = manager().currentSession();
    ASSERT_TRUE(next);
    EXPECT_NE(next, running);
    EXPECT_EQ(next->project(), running->project());
    EXPECT_GE(next->startedAt(), saved);
    EXPECT_LE(saved.secsTo(next->startedAt()), SessionManager::kTickInterval) << "no gap beyond one tick";
    {
        std::unique_ptr<ModelContext> reader;
        const QList<SessionPtr> stored = storedSessions(reader);
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored.first()->endedAt(), saved);
    }

    // An end the user types stays as typed, however long the sheet stands open afterwards.
    work(120);
    sheet = openEditSheet(next);
    const QDateTime typed = next->startedAt().toLocalTime().addSecs(60);
    const QDateTime typedMinute(typed.date(), QTime(typed.time().hour(), typed.time().minute()));
    sheet->endEdit()->setDateTime(typedMinute);
    work(45);
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sheet->problemLabel()->text().toStdString();
    EXPECT_EQ(next->endedAt(), typedMinute);
}

namespace {

// How tracking ends the running session while its sheet stands open.
struct TrackingEnd {
    const char *name;
    bool idle; // the user stops giving input; otherwise goes on in an application that is not tracked
};
void PrintTo(const TrackingEnd &end, std::ostream *os) { *os << end.name; }

std::string timeText(const std::optional<QDateTime> &moment)
{
    return moment ? moment->toString(Qt::ISODateWithMs).toStdString() : "none";
}

class RunningSessionEndedByTracking : public RunningSessionEdit, public ::testing::WithParamInterface<TrackingEnd> {
protected:
    // One second at a time, until the engine has ended the running session (at most an hour).
    void untilTrackingEndsTheSession()
    {
        for (int second = 0; second < 3600 && manager().currentSession(); ++second) {
            if (GetParam().idle)
                away(1);
            else
                work(1);
        }
    }
};

} // namespace

// Tracking ends the running session while its sheet stands open: saving the sheet with the end as shown
// keeps the end tracking gave, not the moment of saving, so the time the user was away is no work.
TEST_P(RunningSessionEndedByTracking, AnUnchangedEndKeepsTheEndTrackingGave)
{
    frontPhotoshop(QStringLiteral("Plagát.psd @ 100% (RGB/8)"));
    startEngine();
    work(60);
    const SessionPtr running = manager().currentSession();
    ASSERT_TRUE(running);
    const auto sheet = openEditSheet(running);
    sheet->noteEdit()->setPlainText(QStringLiteral("prvý návrh"));

    if (!GetParam().idle)
        frontFinder(); // Photoshop stays open behind: the grace period runs
    untilTrackingEndsTheSession();
    ASSERT_FALSE(manager().currentSession());
    ASSERT_TRUE(running->endedAt());
    ASSERT_FALSE(running->isDeleted());
    const QDateTime ended = *running->endedAt();
    const double active = running->activeDuration();

    // The user comes back to the sheet ten minutes later.
    if (GetParam().idle)
        away(600);
    else
        work(600);
    ASSERT_FALSE(manager().currentSession());
    ASSERT_GE(ended.secsTo(platform.clock.now()), 600);
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sheet->problemLabel()->text().toStdString();

    EXPECT_EQ(running->endedAt(), ended)
        << "saved with the end " << timeText(running->endedAt()) << ", tracking ended it at " << timeText(ended);
    EXPECT_DOUBLE_EQ(running->activeDuration(), active);
    EXPECT_EQ(running->notes(), QStringLiteral("prvý návrh"));
    std::unique_ptr<ModelContext> reader;
    const QList<SessionPtr> stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->endedAt(), ended) << "stored with the end " << timeText(stored.first()->endedAt());
    EXPECT_DOUBLE_EQ(stored.first()->activeDuration(), active);
}

INSTANTIATE_TEST_SUITE_P(TrackingEnds, RunningSessionEndedByTracking,
                         ::testing::Values(TrackingEnd{"Idle", true}, TrackingEnd{"SwitchedAway", false}),
                         [](const ::testing::TestParamInfo<TrackingEnd> &info) { return info.param.name; });
