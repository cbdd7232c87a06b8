#include "EngineFixture.h"

#include "tracking/StartupMaintenance.h"
#include "tracking/TextRules.h"

namespace tolm::test {

namespace {

using OddInputTest = EngineFixture;

} // namespace

// Other applications' titles can hold control characters (escape sequences, DEL, line breaks); they
// ended up in project names.
TEST_F(OddInputTest, ControlCharactersOfATitleNeverReachTheProjectName)
{
    frontPhotoshop(QStringLiteral("Wed\u001b[1mdi\u007fng\u0085\r\n\t.psd @ 100% (RGB/8)"));
    startEngine();
    work(20);
    ASSERT_EQ(projects().size(), 1);
    EXPECT_EQ(projects().first()->name(), QStringLiteral("Wed[1mding"));
    EXPECT_EQ(sessions().size(), 1); // the same session on every tick
    EXPECT_EQ(manager().currentSession(), sessions().first());
}

TEST_F(OddInputTest, ControlCharactersAreDroppedFromStoredNamesAtStart)
{
    const ProjectPtr project = FCPProject::create(QStringLiteral("Spot\u0007 2026\u009b"), QStringLiteral("Lib\r\n"),
                                                  QStringLiteral("#FF6B35"), QStringLiteral("FCP"), 0.0, platform.clock.now());
    project->setAutoDetectedName(QStringLiteral("Spot\u0007 2026\u009b"));
    context->insert(project);
    ASSERT_TRUE(context->save());
    startEngine();
    EXPECT_EQ(project->name(), QStringLiteral("Spot 2026"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Lib"));
    EXPECT_EQ(project->autoDetectedName(), QStringLiteral("Spot 2026"));
}

TEST_F(OddInputTest, OnlyControlCharactersAreDropped)
{
    struct Row {
        QString given;
        QString kept;
    };
    const Row rows[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a\u0000b\u001fc"), QStringLiteral("abc")},
        {QStringLiteral("\u007f\u0080\u009f"), QString()},
        {QStringLiteral("\u00a0é\u200b€"), QStringLiteral("\u00a0é\u200b€")}, // NBSP, é, zero-width space, euro
        {QStringLiteral("Ná\u0301vrh"), QStringLiteral("Ná\u0301vrh")},      // combining mark
    };
    for (const Row &row : rows)
        EXPECT_EQ(text::withoutControlCharacters(row.given), row.kept) << row.given.toStdString();
}

// A stored idle threshold of 0 (or below) made every check find the user idle: tracking stopped 10 s
// after each start, for good. It reads as the lowest allowed value, one minute.
TEST_F(OddInputTest, AnIdleThresholdOfZeroDoesNotStopTracking)
{
    for (const qint64 stored : {qint64(0), qint64(-5)}) {
        SCOPED_TRACE(stored);
        settings.idleThresholdMinutes.set(stored);
        engine.reset();
        frontPhotoshop(QStringLiteral("Wedding.psd @ 100% (RGB/8)"));
        startEngine();
        work(90);
        ASSERT_TRUE(manager().currentSession());
        EXPECT_FALSE(manager().userIsIdle());
        away(61);
        platform.scheduler.advance(10);
        EXPECT_TRUE(manager().userIsIdle()); // a minute without input is still idleness
        manager().shutdown();
    }
}

// Where no notification service runs, the reminder shows as the tray's message; a click on it (the usual
// way to dismiss one) once switched the reminders off for good. It brings up the reminder panel, whose
// button does that.
TEST_F(OddInputTest, AClickOnTheReminderOpensThePanelAndOnlyItsButtonSwitchesRemindersOff)
{
    frontPhotoshop(QStringLiteral("Untitled-1.psd @ 100% (RGB/8)"));
    startEngine();
    work(2 + 20);
    const auto posted = platform.notifier.posted();
    ASSERT_EQ(posted.size(), 1);
    panel.dismiss();

    platform.notifier.invoke(posted.first().identifier, QString::fromLatin1(UserNotifier::kDefaultAction));
    platform.scheduler.runPending();
    EXPECT_TRUE(settings.untitledReminderEnabled());
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.shown.last(), QStringLiteral("Untitled-1"));

    ASSERT_TRUE(panel.disable);
    panel.disable();
    EXPECT_FALSE(settings.untitledReminderEnabled());
}

} // namespace tolm::test
