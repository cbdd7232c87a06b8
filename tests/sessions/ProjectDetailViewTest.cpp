/*
 * GUI tests that drive a shown ProjectDetailView through QTest clicks and key presses, with the
 * fixture supplying the context, settings, preferences and clock, and a FakeFileReveal recording
 * reveal requests. They cover the editable budget, rate and group-budget cards, including Slovak
 * decimal commas and refused input, the closing of every editor when another project is selected,
 * money shown in the currency from the settings, and editing, deleting and adding sessions with
 * their checks against bad or overlapping times. One test saves a screenshot of a filled-in
 * detail, and a last test outside the anonymous namespace checks the budget ring's animation.
 */
#include "SessionsFixture.h"

#include "platform/fake/FakeFileReveal.h"
#include "sessions/BudgetRingCard.h"
#include "sessions/BudgetRingWidget.h"
#include "sessions/GroupTimeCard.h"
#include "sessions/ManualTimeEntrySheet.h"
#include "sessions/ProjectDetailView.h"
#include "sessions/RateCard.h"
#include "sessions/SessionDetailRow.h"
#include "sessions/SessionEditSheet.h"
#include "sessions/StatCard.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

namespace {

class ProjectDetailScreen : public SessionsFixture {
protected:
    // The view is shown at once so that clicks, key presses and visibility checks act on a live
    // widget.
    ProjectDetailScreen() : view({context.get(), &settings}, {}, &reveal)
    {
        view.resize(760, 900);
        view.show();
    }

    // Types into a card's field as a user would and presses "OK".
    static void typeAndConfirm(EditableCard &card, const QString &text)
    {
        // The editor has to be opened first; selecting all and pressing Backspace empties the
        // field, so the typed text replaces the stored value instead of being appended to it.
        QTest::mouseClick(card.editButton(), Qt::LeftButton);
        card.field()->selectAll();
        QTest::keyClick(card.field(), Qt::Key_Backspace);
        QTest::keyClicks(card.field(), text);
        QTest::mouseClick(card.okButton(), Qt::LeftButton);
    }

    // Lets queued events such as refreshes after a save or a settings change run before the next
    // check.
    void settle() { QCoreApplication::processEvents(); }

    // Declared before view so that it already exists when the view's constructor receives its
    // address, since members are initialised in declaration order.
    FakeFileReveal reveal;
    ProjectDetailView view;
};

TEST_F(ProjectDetailScreen, BudgetAndRateAreStoredAsTyped)
{
    const auto p = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"));
    addSession(p, at(5), 2 * 3600);
    view.setProject(p);

    // The decimal comma is read as 2.5 and shown again with a comma and the unit.
    typeAndConfirm(*view.budgetCard(), QStringLiteral("2,5"));
    EXPECT_EQ(p->budgetHours(), 2.5);
    EXPECT_FALSE(view.budgetCard()->isEditing());
    EXPECT_EQ(view.budgetCard()->primaryLine()->text(), QStringLiteral("2,5 h"));

    // Opening and confirming without typing changes nothing.
    QTest::mouseClick(view.budgetCard()->editButton(), Qt::LeftButton);
    // The reopened field is prefilled with the stored value in the same comma format, so
    // confirming it unchanged writes the same number.
    EXPECT_EQ(view.budgetCard()->field()->text(), QStringLiteral("2,5"));
    QTest::mouseClick(view.budgetCard()->okButton(), Qt::LeftButton);
    EXPECT_EQ(p->budgetHours(), 2.5);

    typeAndConfirm(*view.rateCard(), QStringLiteral("45,9"));
    EXPECT_EQ(p->hourlyRate(), 45.9);
    QTest::mouseClick(view.rateCard()->editButton(), Qt::LeftButton);
    EXPECT_EQ(view.rateCard()->field()->text(), QStringLiteral("45,9"));
    QTest::mouseClick(view.rateCard()->okButton(), Qt::LeftButton);
    EXPECT_EQ(p->hourlyRate(), 45.9);

    // Unreadable or negative input keeps what is stored and says so.
    for (const QString &bad :
         {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral(" "), QStringLiteral("inf")}) {
        typeAndConfirm(*view.rateCard(), bad);
        EXPECT_EQ(p->hourlyRate(), 45.9) << bad.toStdString();
        EXPECT_TRUE(view.rateCard()->isEditing());
        EXPECT_FALSE(view.rateCard()->errorLabel()->isHidden());
        view.rateCard()->cancel();
    }
    // A zero budget is refused as well, so the budget keeps 2.5.
    typeAndConfirm(*view.budgetCard(), QStringLiteral("0"));
    EXPECT_EQ(p->budgetHours(), 2.5);
    view.budgetCard()->cancel();

    // An empty field removes the rate.
    typeAndConfirm(*view.rateCard(), QString());
    EXPECT_FALSE(p->hourlyRate().has_value());

    // The group budget lives in the preferences under the group's name.
    typeAndConfirm(*view.groupCard(), QStringLiteral("1,5"));
    EXPECT_EQ(preferences.realValue(QStringLiteral("morvane.groupBudget.Reklama"), 0), 1.5);
    // The group has 2 h tracked against a 1.5 h budget, so the card warns of 30 minutes over.
    EXPECT_TRUE(view.groupCard()->secondaryLine()->text().startsWith(QStringLiteral("⚠️ +30m")));
}

TEST_F(ProjectDetailScreen, ReturnConfirmsAndRefusedInputSaysWhatTheCardTakes)
{
    // The third argument is the hourly rate, which later checks read back as 30.
    const auto p = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"), 30);
    view.setProject(p);
    const auto typeAndPressReturn = [](QLineEdit *field, const QString &text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };

    typeAndConfirm(*view.groupCard(), QStringLiteral("4"));
    // The refused -3 keeps the earlier 4, and the error shows an example value the card accepts.
    typeAndConfirm(*view.groupCard(), QStringLiteral("-3"));
    EXPECT_EQ(preferences.realValue(QStringLiteral("morvane.groupBudget.Reklama"), 0), 4);
    EXPECT_TRUE(view.groupCard()->isEditing());
    EXPECT_FALSE(view.groupCard()->errorLabel()->isHidden());
    EXPECT_TRUE(view.groupCard()->errorLabel()->text().contains(QStringLiteral("12,5")));

    QTest::mouseClick(view.rateCard()->editButton(), Qt::LeftButton);
    // Return confirms like "OK"; text with letters inside is refused as a whole rather than read
    // as its leading 12.
    typeAndPressReturn(view.rateCard()->field(), QStringLiteral("12abc,5"));
    EXPECT_EQ(p->hourlyRate(), 30);
    EXPECT_TRUE(view.rateCard()->isEditing());
    EXPECT_FALSE(view.rateCard()->errorLabel()->isHidden());
    EXPECT_TRUE(view.rateCard()->errorLabel()->text().contains(QStringLiteral("45,9")));
    typeAndPressReturn(view.rateCard()->field(), QStringLiteral("12,5"));
    EXPECT_EQ(p->hourlyRate(), 12.5);
    EXPECT_FALSE(view.rateCard()->isEditing());

    // In the URL editor Return saves the pattern and closes the editor.
    view.openUrlEditor();
    typeAndPressReturn(view.urlEdit(), QStringLiteral("klient.sk"));
    EXPECT_EQ(p->urlPattern(), QStringLiteral("klient.sk"));
    EXPECT_FALSE(view.urlEditorOpen());
}

TEST_F(ProjectDetailScreen, SelectingAnotherProjectClosesEveryEditor)
{
    const auto a = addProject(QStringLiteral("A"), QStringLiteral("Reklama"), 30);
    const auto b = addProject(QStringLiteral("B"), QStringLiteral("Film"), 50);
    view.setProject(a);
    QTest::mouseClick(view.rateCard()->editButton(), Qt::LeftButton);
    // The typed 99 is never confirmed; after the switch neither project may receive it, and B's
    // rate stays 50.
    QTest::keyClicks(view.rateCard()->field(), QStringLiteral("99"));
    view.openNotesEditor(QStringLiteral("pre A"));
    view.openUrlEditor();
    view.openManualEntry();
    ASSERT_TRUE(view.manualSheet());

    view.setProject(b);
    // Settles so that the closing of the manual-entry sheet is seen by the checks below.
    settle();
    EXPECT_FALSE(view.rateCard()->isEditing());
    EXPECT_FALSE(view.notesEditorOpen());
    EXPECT_FALSE(view.urlEditorOpen());
    EXPECT_FALSE(view.manualSheet());
    EXPECT_EQ(b->hourlyRate(), 50);
    EXPECT_FALSE(b->notes().has_value());
}

TEST_F(ProjectDetailScreen, NotesUrlAndFigures)
{
    const auto a = addProject(QStringLiteral("A"), QStringLiteral("Reklama"), 60);
    const auto b = addProject(QStringLiteral("B"), QStringLiteral("Reklama"), 30);
    a->setOriginalFilePath(QStringLiteral("/home/jana/Filmy/Klip.fcpbundle"));
    addSession(a, at(5), 3600);
    addSession(b, at(6), 7200);
    view.setProject(a);
    // The time card shows A's own hour, the fee is 60 × 1 h = €60, and the group fee adds B's 30 ×
    // 2 h for €120.
    EXPECT_EQ(view.timeCard()->value(), QStringLiteral("1h 0m"));
    EXPECT_EQ(view.feeCard()->value(), QStringLiteral("€60"));
    EXPECT_EQ(view.groupFeeCard()->value(), QStringLiteral("€120"));

    view.openNotesEditor(QString());
    view.notesEdit()->setPlainText(QStringLiteral("Farby podľa klienta"));
    view.saveNotes();
    EXPECT_EQ(a->notes(), QStringLiteral("Farby podľa klienta"));

    view.openUrlEditor();
    // Leading and trailing spaces and the tab are trimmed before the pattern is stored.
    view.urlEdit()->setText(QStringLiteral(" \tklient.sk/wp-admin  "));
    view.saveUrlPattern();
    EXPECT_EQ(a->urlPattern(), QStringLiteral("klient.sk/wp-admin"));
    view.openUrlEditor();
    view.removeUrlPattern();
    EXPECT_FALSE(a->urlPattern().has_value());

    // The stored path reaches FakeFileReveal unchanged.
    view.revealSourceFile();
    EXPECT_EQ(reveal.revealed, QStringList{QStringLiteral("/home/jana/Filmy/Klip.fcpbundle")});
}

TEST_F(ProjectDetailScreen, MoneyFollowsTheCurrencyAndShowsItsCents)
{
    const auto a = addProject(QStringLiteral("A"), QStringLiteral("Reklama"), 38.5);
    addSession(a, at(5), 3600);
    view.setProject(a);
    // A rate of 38.5 is shown with two decimal places, so cents never lose their trailing zero.
    EXPECT_EQ(view.feeCard()->value(), QStringLiteral("€38.50"));
    EXPECT_EQ(view.rateCard()->primaryLine()->text(), QStringLiteral("€38.50/h"));

    // Changed in the settings while the detail is up: shown at once, nothing saved in between.
    settings.currency.set(QStringLiteral("CZK"));
    settings.currencySymbolPositionRaw.set(QStringLiteral("AFTER"));
    // After the settings change the cards show "Kč" after the amount; the group fee equals the fee
    // because A is the group's only project with time.
    settle();
    EXPECT_EQ(view.feeCard()->value(), QStringLiteral("38.50 Kč"));
    EXPECT_EQ(view.groupFeeCard()->value(), QStringLiteral("38.50 Kč"));
    EXPECT_EQ(view.rateCard()->primaryLine()->text(), QStringLiteral("38.50 Kč/h"));
}

TEST_F(ProjectDetailScreen, EditDeleteAndAddSessions)
{
    // This project has no group and a rate of 40.
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt, 40);
    const auto s = addSession(p, at(5, 9), 3000);
    view.show();
    view.setProject(p);
    ASSERT_EQ(view.sessionRows().size(), 1);
    // The header counts the rows listed.
    EXPECT_EQ(view.sessionsHeader()->text(), QStringLiteral("Sessions (1)"));

    // Edit: move the end by an hour.
    SessionDetailRow *row = view.sessionRows().first();
    QTest::mouseClick(row->editButton(), Qt::LeftButton);
    SessionEditSheet *sheet = row->editSheet();
    ASSERT_TRUE(sheet);
    // Moving the end an hour later adds 3600 s to the 3000 s already stored.
    sheet->endEdit()->setDateTime(sheet->endEdit()->dateTime().addSecs(3600));
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_DOUBLE_EQ(s->activeDuration(), 3000 + 3600);

    // An end before the start cannot be saved.
    row = view.sessionRows().first();
    QTest::mouseClick(row->editButton(), Qt::LeftButton);
    sheet = row->editSheet();
    sheet->endEdit()->setDateTime(sheet->startEdit()->dateTime());
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // Rejecting the sheet discards the edit, so the duration stays as saved above.
    sheet->reject();

    // Manual entry: an end equal to the start disables "Pridať" and says why.
    QTest::mouseClick(view.addManualButton(), Qt::LeftButton);
    ManualTimeEntrySheet *manual = view.manualSheet();
    ASSERT_TRUE(manual);
    manual->dateEdit()->setDate(QDate(2026, 1, 7));
    manual->startEdit()->setTime(QTime(14, 0));
    // With both times at 14:00 the span is zero.
    manual->endEdit()->setTime(QTime(14, 0));
    EXPECT_FALSE(manual->addButton()->isEnabled());
    EXPECT_FALSE(manual->problemLabel()->isHidden());
    // 14:00 to 15:30 is 5400 s, which the total below adds to the 3000 + 3600 of the edited
    // session.
    manual->endEdit()->setTime(QTime(15, 30));
    EXPECT_TRUE(manual->addButton()->isEnabled());
    QTest::keyClicks(manual->labelEdit(), QStringLiteral("Strih"));
    QTest::mouseClick(manual->addButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(p->sessions().size(), 2);
    ASSERT_EQ(view.sessionRows().size(), 2);
    EXPECT_DOUBLE_EQ(p->totalDuration(), 3000 + 3600 + 5400);

    // Delete asks first.
    row = view.sessionRows().last();
    // Pressing delete only opens a question; nothing is removed until it is answered.
    QTest::mouseClick(row->deleteButton(), Qt::LeftButton);
    QMessageBox *question = row->deleteQuestion();
    ASSERT_TRUE(question);
    // The confirming button is found by its visible Slovak label, so a change to that text breaks
    // this test.
    QAbstractButton *remove = nullptr;
    for (QAbstractButton *button : question->buttons())
        if (button->text() == QStringLiteral("Vymazať"))
            remove = button;
    ASSERT_TRUE(remove);
    remove->click();
    settle();
    EXPECT_EQ(p->sessions().size(), 1);
    EXPECT_EQ(view.sessionRows().size(), 1);
}

TEST_F(ProjectDetailScreen, MovingASessionOverOthersIsRefusedNamingTheFirstOneAndKeepsWhatWasTyped)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt, 60);
    QList<SessionPtr> sessions;
    // Start minutes are i × 20 past nine, split into hours and minutes: i = 4 gives 80, that is
    // 10:20, and i = 6 gives 11:00; each session lasts 600 s.
    for (int i = 0; i < 7; ++i) // 9:00, 9:20 … 11:00, ten minutes each
        sessions << addSession(p, at(5, 9 + (i * 20) / 60, (i * 20) % 60), 600);
    view.setProject(p);
    // The 11:00 session runs to 11:10.
    SessionDetailRow *row = view.sessionRows().first(); // newest first: the 11:00 session
    QTest::mouseClick(row->editButton(), Qt::LeftButton);
    SessionEditSheet *sheet = row->editSheet();
    ASSERT_TRUE(sheet);

    // The start moved back to 9:05 lies over the six earlier sessions.
    const QDateTime typed = at(5, 9, 5).toLocalTime();
    sheet->startEdit()->setDateTime(typed);
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    ASSERT_FALSE(sheet->problemLabel()->isHidden());
    const QString problem = sheet->problemLabel()->text();
    EXPECT_TRUE(problem.contains(QStringLiteral("Klip"))) << problem.toStdString();
    // The message names the earliest overlapped session, the one at 9:00, by the same range text
    // the rows use.
    EXPECT_TRUE(problem.contains(sessionDateRangeText(*sessions.first()))) << problem.toStdString();
    // Clicking the disabled button does nothing: the sheet stays open with the typed start, the
    // total stays 7 × 600 and the last session still starts at 11:00.
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->startEdit()->dateTime(), typed);
    EXPECT_DOUBLE_EQ(p->totalDuration(), 7 * 600);
    EXPECT_EQ(sessions.last()->startedAt(), at(5, 11));

    // Back to where the previous session ends: free time, saved.
    sheet->startEdit()->setDateTime(at(5, 10, 50).toLocalTime());
    EXPECT_TRUE(sheet->problemLabel()->isHidden());
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sessions.last()->startedAt(), at(5, 10, 50));
    // Starting ten minutes earlier with the same end adds 600 s, making 8 × 600.
    EXPECT_DOUBLE_EQ(p->totalDuration(), 8 * 600);
}

TEST_F(ProjectDetailScreen, ManualEntryRunsPastMidnightStartsWithTheHourUpToNowAndRefusesOverlaps)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt, 60);
    const auto other = addProject(QStringLiteral("Bannery"), std::nullopt, 30);
    // Builds wall-clock times in local time, on fixed days of one month.
    const auto late = [](int day, int hour, int minute) { return QDateTime(QDate(2026, 1, day), QTime(hour, minute)); };

    // Opened at 00:20: the hour up to now, from 23:20 of the day before.
    const QDateTime now = late(7, 0, 20);
    // The sheet gets this clock, so its default span is the hour up to this "now".
    FakeClock night(now.toUTC());
    ManualTimeEntrySheet opened(*context, p, night);
    opened.show();
    // The start at 23:20 falls before midnight, so the date field shows the previous day and the
    // next-day label marks an end on the following date.
    EXPECT_EQ(opened.dateEdit()->date(), QDate(2026, 1, 6));
    EXPECT_EQ(opened.startEdit()->time(), QTime(23, 20));
    EXPECT_EQ(opened.endEdit()->time(), QTime(0, 20));
    EXPECT_EQ(opened.durationLabel()->text(), QStringLiteral("1:00:00"));
    EXPECT_FALSE(opened.nextDayLabel()->isHidden());
    // An end later than now is refused.
    opened.endEdit()->setTime(QTime(0, 21));
    EXPECT_FALSE(opened.addButton()->isEnabled());
    opened.endEdit()->setTime(QTime(0, 20));
    QTest::mouseClick(opened.addButton(), Qt::LeftButton);
    ASSERT_EQ(p->sessions().size(), 1);
    EXPECT_EQ(p->sessions().first()->endedAt(), now);
    // A week later, so the entries below lie in the past of this clock.
    night.advance(7 * 24 * 3600);

    // 22:00 to 01:30 is three and a half hours, across the date change.
    ManualTimeEntrySheet overnight(*context, p, night);
    overnight.show();
    overnight.dateEdit()->setDate(QDate(2026, 1, 8));
    overnight.startEdit()->setTime(QTime(22, 0));
    // An end earlier in the day than the start is taken as the next day: 22:00 to 01:30 is 12600
    // s, and the stored end falls on the following date.
    overnight.endEdit()->setTime(QTime(1, 30));
    EXPECT_EQ(overnight.durationLabel()->text(), QStringLiteral("3:30:00"));
    EXPECT_FALSE(overnight.nextDayLabel()->isHidden());
    QTest::keyClicks(overnight.labelEdit(), QStringLiteral("Strih"));
    QTest::mouseClick(overnight.addButton(), Qt::LeftButton);
    ASSERT_EQ(p->sessions().size(), 2);
    const SessionPtr entry = p->sessions().last();
    EXPECT_EQ(entry->startedAt(), late(8, 22, 0));
    EXPECT_EQ(entry->endedAt(), late(9, 1, 30));
    EXPECT_DOUBLE_EQ(entry->activeDuration(), 3.5 * 3600);

    // Time already tracked on another project is refused by name; the typed values stay.
    addSession(other, late(9, 23, 0).toUTC(), 3600);
    ManualTimeEntrySheet overlapping(*context, p, night);
    overlapping.show();
    overlapping.dateEdit()->setDate(QDate(2026, 1, 9));
    overlapping.startEdit()->setTime(QTime(22, 30));
    overlapping.endEdit()->setTime(QTime(23, 30));
    EXPECT_FALSE(overlapping.addButton()->isEnabled());
    // The end is later in the day than the start, so no next-day label shows.
    EXPECT_TRUE(overlapping.nextDayLabel()->isHidden());
    EXPECT_TRUE(overlapping.problemLabel()->text().contains(QStringLiteral("Bannery")))
        << overlapping.problemLabel()->text().toStdString();
    // The refused click leaves the sheet open with the typed end and adds no session.
    QTest::mouseClick(overlapping.addButton(), Qt::LeftButton);
    EXPECT_TRUE(overlapping.isVisible());
    EXPECT_EQ(overlapping.endEdit()->time(), QTime(23, 30));
    EXPECT_EQ(p->sessions().size(), 2);
    // Ending exactly at 23:00, where the other session starts, is no overlap, so the entry can be
    // added.
    overlapping.endEdit()->setTime(QTime(23, 0));
    EXPECT_TRUE(overlapping.addButton()->isEnabled());
}

TEST_F(ProjectDetailScreen, Picture)
{
    // Builds a fully filled detail and saves a screenshot to the artifacts directory; only the
    // saving is checked, not the picture's content.
    settings.preferences().setValue(QStringLiteral("morvane.groupBudget.Reklama"), 20.0);
    const auto p =
        addProject(QStringLiteral("Jarná kampaň – spot 30s"), QStringLiteral("Reklama"), 45, QStringLiteral("#8E44AD"));
    const auto other = addProject(QStringLiteral("Bannery"), QStringLiteral("Reklama"), 30);
    p->setBudgetHours(12);
    p->setNotes(QStringLiteral("Klient chce zelenšie farby v druhom zábere.\nExport do 4K aj 1080p."));
    p->setUrlPattern(QStringLiteral("klient.sk/wp-admin"));
    p->setAutoDetectedName(QStringLiteral("spot_30s_v3"));
    p->setOriginalFilePath(QStringLiteral("/home/jana/Projekty/Jarna kampan.fcpbundle"));
    addSession(p, at(5, 9), 4 * 3600);
    addSession(p, at(6, 9), 3 * 3600 + 1200);
    const auto noted = addSession(p, at(7, 13), 5400);
    noted->setNotes(QStringLiteral("Color grading"));
    IdlePeriod::create(noted, at(7, 13, 30), at(7, 13, 40), 600);
    addManualEntry(*context, p, manualSpan(QDate(2026, 1, 8), QTime(10, 0), QTime(11, 15)),
                   QStringLiteral("Storyboard"), clock.now());
    addSession(other, at(6, 14), 2 * 3600);
    // Saves the context, then builds a second view of its own size for the picture.
    context->save();
    ProjectDetailView shown({context.get(), &settings}, {}, &reveal);
    shown.resize(760, 860);
    shown.show();
    shown.setProject(p);
    settle();
    const QImage picture = shown.grab().toImage();
    ASSERT_TRUE(picture.save(artifactsDir(QStringLiteral("sessions")) + QStringLiteral("/project-detail.png")));
}

} // namespace

TEST(BudgetRing, AChangedProgressSweepsThereAndANewArcIsDrawnAtOnce)
{
    // Before the widget is shown a new progress is drawn at once; once shown, a change sweeps
    // towards the target, so right after setLook the drawn value is still below 0.8.
    BudgetRingWidget ring;
    BudgetRingWidget::Look look;
    look.progress = 0.2;
    ring.setLook(look); // not shown yet
    EXPECT_EQ(ring.drawnProgress(), 0.2);
    ring.show();
    look.progress = 0.8;
    ring.setLook(look);
    EXPECT_LT(ring.drawnProgress(), 0.8);
    // Waits up to 2000 ms for the sweep, which has to end exactly on the target for the equality
    // to hold.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ring.drawnProgress() == 0.8; }, 2000));
    look.progress = -1; // no budget any more: the arc goes at once
    ring.setLook(look);
    EXPECT_EQ(ring.drawnProgress(), -1);
}
