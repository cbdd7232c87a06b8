#include "SessionsFixture.h"

#include "model/StoreQuery.h"
#include "sessions/SessionEditing.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class SessionEditing : public SessionsFixture {};

TEST_F(SessionEditing, ANoteChangeKeepsTheStoredActiveTime)
{
    const auto p = addProject(QStringLiteral("Film"), std::nullopt);
    const auto s = addSession(p, at(5, 9), 3000); // span 50 min stored as 50 min
    s->setEndedAt(at(5, 10));                     // the span is an hour, 10 minutes of it idle
    IdlePeriod::create(s, at(5, 9, 20), at(5, 9, 30), 600);
    context->save();

    ASSERT_TRUE(saveSessionEdit(*context, s, {at(5, 9), at(5, 10), QStringLiteral("nová"), QString()}, clock.now()));
    EXPECT_DOUBLE_EQ(s->activeDuration(), 3000);
    EXPECT_EQ(s->notes(), QStringLiteral("nová"));

    // A new span bills the span less the idle time inside it.
    ASSERT_TRUE(saveSessionEdit(*context, s, {at(5, 9), at(5, 11), QString(), QString()}, clock.now()));
    EXPECT_DOUBLE_EQ(s->activeDuration(), 2 * 3600 - 600);
    EXPECT_FALSE(s->notes().has_value());
    // Idle time outside the new span does not count.
    ASSERT_TRUE(saveSessionEdit(*context, s, {at(5, 9, 25), at(5, 10), QStringLiteral("  "), QString()}, clock.now()));
    EXPECT_DOUBLE_EQ(s->activeDuration(), 35 * 60 - 5 * 60);
    EXPECT_EQ(s->notes(), QStringLiteral("  "));
    // An end not after the start changes nothing.
    EXPECT_FALSE(saveSessionEdit(*context, s, {at(5, 10), at(5, 10), QString(), QString()}, clock.now()));
    EXPECT_EQ(s->startedAt(), at(5, 9, 25));
}

TEST_F(SessionEditing, TheRunningSessionIsEndedThroughTheEngineFirst)
{
    const auto p = addProject(QStringLiteral("Film"), std::nullopt);
    auto running = WorkSession::create(p, at(5, 9));
    context->insert(running);
    context->save();
    QList<SessionPtr> ended;
    const EndRunningSession endRunning = [&](const SessionPtr &s) {
        ended << s;
        s->setEndedAt(at(5, 9, 40));
        s->setActiveDuration(2400);
    };
    ASSERT_TRUE(saveSessionEdit(*context, running, {at(5, 9), at(5, 9, 30), QString(), QString()}, clock.now(), endRunning));
    EXPECT_EQ(ended, QList<SessionPtr>{running});
    EXPECT_EQ(running->endedAt(), at(5, 9, 30));
    EXPECT_DOUBLE_EQ(running->activeDuration(), 1800);

    auto other = WorkSession::create(p, at(6, 9));
    context->insert(other);
    IdlePeriod::create(other, at(6, 9, 5), at(6, 9, 6), 60);
    context->save();
    deleteSession(*context, other, endRunning);
    EXPECT_EQ(ended.size(), 2);
    EXPECT_TRUE(other->isDeleted());
    EXPECT_EQ(context->count(Query<IdlePeriod>()), 0);
    EXPECT_EQ(p->sessions().size(), 1);
}

TEST_F(SessionEditing, ManualEntries)
{
    clock.advance(60 * 24 * 3600); // every entry below lies in the past
    const QTimeZone zone("Europe/Bratislava");
    const auto p = addProject(QStringLiteral("Film"), std::nullopt);
    struct Row {
        QDate date;
        QTime start, end;
        bool added;
        double seconds;
    };
    const Row rows[] = {
        {QDate(2026, 1, 5), QTime(10, 15, 42), QTime(11, 45), true, 90 * 60},
        // An end earlier in the day than the start is on the next day.
        {QDate(2026, 1, 5), QTime(23, 0), QTime(1, 0), true, 2 * 3600},
        {QDate(2026, 1, 7), QTime(9, 0), QTime(9, 0), false, 0},
        {QDate(2026, 1, 5), QTime(9, 0), QTime(9, 0, 30), false, 0},
        // The night the clocks go forward: 01:30 to 03:30 is one hour.
        {QDate(2026, 3, 29), QTime(1, 30), QTime(3, 30), true, 3600},
    };
    for (const Row &row : rows) {
        const ManualSpan span = manualSpan(row.date, row.start, row.end, zone);
        EXPECT_EQ(manualEntryProblem(span).isEmpty(), row.added) << row.start.toString().toStdString();
        const SessionPtr s = addManualEntry(*context, p, span, QStringLiteral("  Mix \t"), clock.now());
        ASSERT_EQ(s != nullptr, row.added);
        if (!s)
            continue;
        EXPECT_DOUBLE_EQ(s->activeDuration(), row.seconds);
        EXPECT_EQ(s->startedAt().toTimeZone(zone).time().second(), 0);
        EXPECT_TRUE(s->isManual());
        EXPECT_EQ(s->manualLabel(), QStringLiteral("Mix"));
    }
    const SessionPtr unlabelled =
        addManualEntry(*context, p, manualSpan(QDate(2026, 1, 6), QTime(8, 0), QTime(9, 0), zone), QStringLiteral(" "),
                       clock.now());
    ASSERT_TRUE(unlabelled);
    EXPECT_EQ(unlabelled->manualLabel(), QString());
}

TEST_F(SessionEditing, ASpanThatSharesTimeWithAnotherSessionOfAnyProjectIsRefused)
{
    const auto film = addProject(QStringLiteral("Film"), std::nullopt);
    const auto ad = addProject(QStringLiteral("Reklama"), std::nullopt);
    const auto morning = addSession(film, at(5, 9), 3600);  // 9:00–10:00
    const auto noon = addSession(film, at(5, 11), 3600);    // 11:00–12:00
    const auto lunch = addSession(ad, at(5, 13), 3600);     // 13:00–14:00
    auto running = WorkSession::create(ad, at(5, 15));      // 15:00, still running at 16:00
    context->insert(running);
    context->save();
    const QDateTime now = at(5, 16);

    struct Row {
        const char *what;
        QDateTime start, end;
        SessionPtr overlapped;
    };
    const Row rows[] = {
        {"touching both neighbours", at(5, 10), at(5, 11), nullptr},
        {"into the morning", at(5, 9, 30), at(5, 10, 30), morning},
        {"over several, the earliest named", at(5, 8), at(5, 13, 30), morning},
        {"into another project's session", at(5, 12, 30), at(5, 13, 1), lunch},
        {"into the running session", at(5, 15, 30), at(5, 15, 45), running},
        {"after now, past the running session", at(5, 16, 30), at(5, 17), nullptr},
        {"between the lunch and the running session", at(5, 14), at(5, 15), nullptr},
    };
    for (const Row &row : rows)
        EXPECT_EQ(overlappingSession(*context, row.start, row.end, now), row.overlapped) << row.what;

    // The text names the other session's project and its time.
    const QString text = overlapProblem(*lunch, QLocale::c());
    EXPECT_TRUE(text.contains(QStringLiteral("Reklama"))) << text.toStdString();
    EXPECT_TRUE(text.contains(sessionDateRangeText(*lunch, QLocale::c()))) << text.toStdString();

    // An edit that moves the noon session back over the morning is refused and changes nothing.
    EXPECT_FALSE(saveSessionEdit(*context, noon, {at(5, 9, 50), at(5, 12), QString(), QString()}, now));
    EXPECT_EQ(noon->startedAt(), at(5, 11));
    EXPECT_DOUBLE_EQ(film->totalDuration(), 2 * 3600);
    // A session never overlaps itself: it may grow into free time.
    EXPECT_TRUE(saveSessionEdit(*context, noon, {at(5, 10, 30), at(5, 12, 30), QString(), QString()}, now));
    // A manual entry over the running session is not stored, nor one that ends after now.
    EXPECT_FALSE(addManualEntry(*context, film, {at(5, 15, 40), at(5, 15, 55)}, QString(), now));
    EXPECT_FALSE(addManualEntry(*context, film, {at(5, 16, 30), at(5, 16, 45)}, QString(), now));
    EXPECT_EQ(film->sessions().size(), 2);
    // Nor may an edit end after now: the tracking would record that time again when it comes.
    EXPECT_FALSE(saveSessionEdit(*context, noon, {at(5, 10, 30), at(5, 16, 5), QString(), QString()}, now));
    EXPECT_EQ(noon->endedAt(), at(5, 12, 30));
}

TEST_F(SessionEditing, AnOldOverlapDoesNotBlockANoteButMovingTheSpanIsChecked)
{
    const auto film = addProject(QStringLiteral("Film"), std::nullopt);
    addSession(film, at(5, 9), 3600);
    const auto older = addSession(film, at(5, 9, 30), 3600); // stored overlapping before the check existed
    EXPECT_TRUE(saveSessionEdit(*context, older, {at(5, 9, 30), at(5, 10, 30), QStringLiteral("pozn."), QString()},
                                clock.now()));
    EXPECT_EQ(older->notes(), QStringLiteral("pozn."));
    EXPECT_FALSE(saveSessionEdit(*context, older, {at(5, 9, 45), at(5, 10, 30), QString(), QString()}, clock.now()));
}

TEST_F(SessionEditing, RangeText)
{
    const auto p = addProject(QStringLiteral("Film"), std::nullopt);
    auto running = WorkSession::create(p, at(5, 9));
    EXPECT_TRUE(sessionDateRangeText(*running, QLocale::c()).endsWith(QStringLiteral(" → beží")));
    running->setEndedAt(at(5, 10));
    EXPECT_FALSE(sessionDateRangeText(*running, QLocale::c()).contains(QStringLiteral("beží")));
}

} // namespace
