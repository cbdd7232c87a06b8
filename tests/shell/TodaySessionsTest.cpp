/*
 * Tests of the helpers that choose and label today's sessions and of the widgets built on them:
 * the list view, the note popover and the quick-note sheet. The helpers below build projects and
 * sessions in memory, and a test turns them into stored data only by inserting them and saving.
 * The fixture supplies a store and a clock fixed at noon of day 5, which is "today" for the view.
 * After a save, the tests wait until the view's sessions change instead of reading them at once.
 * The one exception is a hidden view, which is read right after it is shown.
 */
#include "shell/TodaySessions.h"
#include "model/StoreFixture.h"
#include "platform/fake/FakeClock.h"
#include "shell/NoteFieldWidget.h"
#include "shell/QuickNoteSheet.h"
#include "shell/SessionNotePopover.h"
#include "shell/TodaySessionsView.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tolm;

namespace {
// Every time in these tests falls in one fixed month; `day` picks the day of it. No time spec is
// given, so the QDateTime is in local time.
QDateTime local(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute));
}

// Colour, order and creation time are fixed. Only the name, the app and the URL pattern vary, and
// those decide a row's badges.
ProjectPtr makeProject(const QString &name, const QString &app, const std::optional<QString> &url = std::nullopt)
{
    auto p = FCPProject::create(name, std::nullopt, QStringLiteral("#336699"), app, 0, local(1, 8));
    p->setUrlPattern(url);
    return p;
}

// A nullopt `seconds` leaves the session without an end, that is, still running. Otherwise the end
// is the start plus the whole seconds, and the active duration takes the exact value: 5400 gives
// an end 1h 30m later.
SessionPtr makeSession(const ProjectPtr &project, const QDateTime &start, std::optional<double> seconds)
{
    auto s = WorkSession::create(project, start);
    if (seconds) {
        s->setEndedAt(start.addSecs(qint64(*seconds)));
        s->setActiveDuration(*seconds);
    }
    return s;
}
} // namespace

// The fake clock is what the view treats as now, so day 5 is today and day 4 is yesterday.
class TodaySessionsTest : public test::StoreFixture {
protected:
    // Today's list over `store`, shown, at noon on 5 January.
    std::unique_ptr<TodaySessionsView> showList(ModelContext &store)
    {
        // The size and show() matter: a hidden view does not read the store, and the row geometry
        // that later tests measure depends on the size.
        auto view = std::make_unique<TodaySessionsView>(store, clock);
        view->resize(340, 200);
        view->show();
        return view;
    }
    FakeClock clock{local(5, 12)};
};

TEST_F(TodaySessionsTest, OnlySessionsBegunTodayInTheGivenOrder)
{
    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    const auto lateYesterday = makeSession(p, local(4, 23, 50), std::nullopt); // still running
    const auto midnight = makeSession(p, local(5, 0, 0), 60);
    const auto morning = makeSession(p, local(5, 9, 0), 60);
    // The moment given is ten minutes past midnight, yet the midnight session counts, so the
    // choice is by calendar day, not by start time. The result keeps the input order (morning
    // before midnight), and the running session from yesterday is left out.
    const auto today = todaySessions({morning, midnight, lateYesterday}, local(5, 0, 10));
    EXPECT_EQ(today, QList<SessionPtr>({morning, midnight}));
}

TEST_F(TodaySessionsTest, RowTextsWithBadgesAndRunningEnd)
{
    struct Row {
        const char *name;
        QString app;
        std::optional<QString> url;
        QStringList badges;
    };
    // An empty pattern gives no Web badge, the same as no pattern. Where both apply, the app badge
    // comes first.
    const Row rows[] = {
        {"web only", QString(), QStringLiteral("figma.com/file"), {"Web"}},
        {"app only", QStringLiteral("Pr"), std::nullopt, {"Pr"}},
        {"both", QStringLiteral("Pr"), QStringLiteral("youtube.com"), {"Pr", "Web"}},
        {"empty pattern", QStringLiteral("Pr"), QString(), {"Pr"}},
    };
    for (const Row &row : rows) {
        const auto project = makeProject(QStringLiteral("Video"), row.app, row.url);
        const auto s = makeSession(project, local(5, 9), 5400);
        EXPECT_EQ(sessionRowText(*s).badges, row.badges) << row.name;
    }
    const QLocale locale(QLocale::Slovak, QLocale::Slovakia);
    const auto video = makeProject(QStringLiteral("Video"), QStringLiteral("Pr"));
    const auto running = makeSession(video, local(5, 9, 5), std::nullopt);
    // A session without an end shows "now" as its end, even under a Slovak locale.
    EXPECT_TRUE(sessionRowText(*running, locale).timeText.endsWith(QStringLiteral(" – now")));
    const auto ended = makeSession(video, local(5, 9), 5400);
    // 5400 seconds is 90 minutes, which shows as "1h 30m".
    EXPECT_EQ(sessionRowText(*ended, locale).duration, QStringLiteral("1h 30m"));

    // A session with no project falls back to a fixed name, a grey dot and no badges, and its
    // quick-note prompt names the session instead of a project.
    const auto orphan = makeSession(nullptr, local(5, 9), 60);
    const SessionRowText text = sessionRowText(*orphan);
    EXPECT_EQ(text.projectName, QStringLiteral("Unknown"));
    EXPECT_EQ(text.dot, QColor(0x88, 0x88, 0x88));
    EXPECT_TRUE(text.badges.isEmpty());
    EXPECT_EQ(quickNotePrompt(*orphan), QStringLiteral("Čo si robil v session?"));
    EXPECT_EQ(quickNoteTrackedText(*orphan), QStringLiteral("1m odsledovaného času"));
}

TEST_F(TodaySessionsTest, NoteRules)
{
    // For the popover, an empty text means no note, and anything else, even whitespace alone, is
    // kept as typed.
    EXPECT_FALSE(editedSessionNote(QString()).has_value());
    EXPECT_EQ(editedSessionNote(QStringLiteral("   ")), QStringLiteral("   ")); // stored as typed
    // For the quick note, whitespace alone means no note, and "  logo\n" loses its leading spaces
    // but keeps its trailing line break.
    EXPECT_FALSE(quickNoteToStore(QStringLiteral(" \t  ")).has_value());
    EXPECT_EQ(quickNoteToStore(QStringLiteral("  logo\n")), QStringLiteral("logo\n")); // line break stays
}

TEST_F(TodaySessionsTest, ListFollowsTheStoreAndEditsANoteByClick)
{
    auto store = openStore();
    const auto list = showList(*store);
    TodaySessionsView &view = *list;
    EXPECT_TRUE(view.showsEmptyText());

    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    store->insert(p);
    const auto first = makeSession(p, local(5, 8), 600);
    const auto second = makeSession(p, local(5, 10), 600);
    const auto old = makeSession(p, local(4, 10), 600);
    for (const auto &s : {first, second, old})
        store->insert(s);
    ASSERT_TRUE(store->save());
    // The list is newest first: the 10:00 session comes before the 8:00 one, and the day-4 session
    // is not shown.
    ASSERT_TRUE(test::waitUntil([&] { return view.sessions().size() == 2; }));
    EXPECT_EQ(view.sessions().at(0), second);
    EXPECT_EQ(view.sessions().at(1), first);
    EXPECT_FALSE(view.showsEmptyText());

    // Row 1 is `first` because of that order.
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, view.rowRect(1).center());
    QPointer<SessionNotePopover> editor = view.noteEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->field(), QStringLiteral("Skice"));
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_EQ(first->notes(), QStringLiteral("Skice"));
    // Saving in the popover also saves the store, so nothing is left pending.
    EXPECT_FALSE(store->hasChanges());

    // Saving an empty field removes the note.
    ASSERT_TRUE(test::waitUntil([&] { return view.sessions().size() == 2; }));
    // Opening the editor for a row loads the note the session already has.
    auto *again = view.openNoteEditor(1);
    EXPECT_EQ(again->field()->toPlainText(), QStringLiteral("Skice"));
    again->field()->clear();
    QTest::mouseClick(again->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(first->notes().has_value());
}

// Tracking saves the store while the user writes a note (a session ends when Tolm's own popup is in
// front): the open editor and what was typed stay, and the list stays current under it.
TEST_F(TodaySessionsTest, AnOpenNoteEditorSurvivesAStoreChange)
{
    auto store = openStore();
    const auto list = showList(*store);
    TodaySessionsView &view = *list;
    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    store->insert(p);
    const auto first = makeSession(p, local(5, 8), 600);
    store->insert(first);
    ASSERT_TRUE(store->save());
    ASSERT_TRUE(test::waitUntil([&] { return view.sessions().size() == 1; }));

    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, view.rowRect(0).center());
    QPointer<SessionNotePopover> editor = view.noteEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->field(), QStringLiteral("Skice"));

    // A new session is stored while the editor is open and holds unsaved text.
    store->insert(makeSession(p, local(5, 11), std::nullopt)); // tracking starts the next session
    ASSERT_TRUE(store->save());
    ASSERT_TRUE(test::waitUntil([&] { return view.sessions().size() == 2; }));
    // The QPointer turns null if the editor was deleted, so this catches a view that rebuilt its
    // editor when the store changed.
    ASSERT_TRUE(editor) << "the editor went away under the user";
    EXPECT_EQ(editor->field()->toPlainText(), QStringLiteral("Skice"));

    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_EQ(first->notes(), QStringLiteral("Skice"));

    // Closed without saving (a click elsewhere): the note stays as it was.
    editor = view.openNoteEditor(1);
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->field(), QStringLiteral(" and more"));
    // After this save `first` moves from row 1 to row 2, but the open editor stays with its
    // session.
    store->insert(makeSession(p, local(5, 11, 30), std::nullopt));
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(test::waitUntil([&] { return view.sessions().size() == 3; }));
    ASSERT_TRUE(editor);
    // Closing drops the typed " and more" without writing it.
    editor->close();
    EXPECT_EQ(first->notes(), QStringLiteral("Skice"));
}

// A day of thousands of sessions (a clock that ran away, a script gone wrong): the popover's list once
// built a widget for each, on every change.
TEST_F(TodaySessionsTest, AListOfThousandsDrawsOnlyWhatShows)
{
    auto store = openStore();
    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    store->insert(p);
    // 5000 sessions of 5 s each, 8 s apart, span about 11 hours, all before noon on the same day.
    for (int i = 0; i < 5000; ++i)
        store->insert(makeSession(p, local(5, 0).addSecs(i * 8), 5));
    ASSERT_TRUE(store->save());
    const auto list = showList(*store);
    ASSERT_EQ(list->sessions().size(), 5000);
    // Fewer than five labels with 5000 rows shows that rows are painted by the list, not built as
    // widgets.
    EXPECT_TRUE(list->findChildren<QLabel *>().size() < 5) << "no widget per row";
    EXPECT_TRUE(list->rowRect(0).isValid());
    // The last row lies outside the viewport, so only the first rows are on screen.
    EXPECT_FALSE(list->rowRect(4999).intersects(list->list()->viewport()->rect()));
}

// The list shows whole rows only, as many as fit into the room it has and no more than there are; the
// room they leave stays below them.
TEST_F(TodaySessionsTest, TheListShowsWholeRowsInTheRoomItHas)
{
    auto store = openStore();
    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    store->insert(p);
    for (int i = 0; i < 12; ++i)
        store->insert(makeSession(p, local(5, 8).addSecs(i * 600), 300));
    ASSERT_TRUE(store->save());
    const auto list = showList(*store);
    // At 1000 all 12 rows fit, while the other heights cut the list.
    for (const int height : {330, 287, 200, 1000}) {
        list->resize(340, height);
        QCoreApplication::processEvents();
        const int row = list->rowRect(0).height();
        ASSERT_GT(row, 0);
        const int viewport = list->list()->viewport()->height();
        EXPECT_EQ(viewport % row, 0) << "a row cut in part at a height of " << height;
        // When not all rows fit, the room below the list is less than a row; otherwise one more
        // row would have fit.
        if (viewport / row < 12) {
            EXPECT_LT(list->height() - list->list()->geometry().bottom() - 1, row) << "room for another row is left empty";
        }
        list->list()->scrollToBottom();
        // Scrolled to the end, row 11 ends exactly at the viewport's bottom. With the multiple
        // checked above, this means no partial row shows, and at 1000 the viewport is no taller
        // than the 12 rows.
        EXPECT_EQ(list->list()->viewport()->rect().bottom() - list->rowRect(11).bottom(), 0) << height;
        list->list()->scrollToTop();
    }
}

// The list is read only while it shows.
TEST_F(TodaySessionsTest, AHiddenListCatchesUpWhenItShows)
{
    auto store = openStore();
    TodaySessionsView view(*store, clock);
    const auto p = makeProject(QStringLiteral("Logo"), QStringLiteral("Ps"));
    store->insert(p);
    store->insert(makeSession(p, local(5, 8), 600));
    ASSERT_TRUE(store->save());
    // Whatever the store announced has been delivered, yet the view stays empty because it was
    // never shown.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.sessions().isEmpty());
    view.show();
    // Showing reads the store at once, so no wait is needed here.
    EXPECT_EQ(view.sessions().size(), 1);
}

TEST_F(TodaySessionsTest, QuickNoteSheetSavesTrimmedSkipsAndRefusesBlanks)
{
    auto store = openStore();
    const auto p = makeProject(QStringLiteral("Doc"), QStringLiteral("Doc"));
    store->insert(p);
    const auto s = makeSession(p, local(5, 8), 1500);
    s->setNotes(QStringLiteral("old"));
    store->insert(s);
    ASSERT_TRUE(store->save());

    {
        // The prompt names the project, and 1500 seconds shows as "25m".
        QuickNoteSheet sheet(s, *store);
        sheet.show();
        EXPECT_EQ(sheet.promptText(), QStringLiteral("Čo si robil v Doc?"));
        EXPECT_EQ(sheet.trackedText(), QStringLiteral("25m odsledovaného času"));
        QSignalSpy closed(&sheet, &QuickNoteSheet::closed);
        QTest::keyClicks(sheet.field(), QStringLiteral("  \t "));
        // A field of whitespace alone disables Save.
        EXPECT_FALSE(sheet.saveButton()->isEnabled());
        // Return still closes the sheet, but with a blank field it leaves the old note in place.
        QTest::keyClick(sheet.field(), Qt::Key_Return); // submit: closes, writes nothing
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(s->notes(), QStringLiteral("old"));
    }
    {
        QuickNoteSheet sheet(s, *store);
        sheet.show();
        QSignalSpy closed(&sheet, &QuickNoteSheet::closed);
        QTest::keyClicks(sheet.field(), QStringLiteral("novy text"));
        // Skip closes the sheet and drops what was typed.
        QTest::mouseClick(sheet.skipButton(), Qt::LeftButton);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(s->notes(), QStringLiteral("old"));
    }
    {
        QuickNoteSheet sheet(s, *store);
        sheet.show();
        QTest::keyClicks(sheet.field(), QStringLiteral("  tvorba loga  "));
        EXPECT_TRUE(sheet.saveButton()->isEnabled());
        QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
        // The sheet trims both ends before storing, and it saves the store.
        EXPECT_EQ(s->notes(), QStringLiteral("tvorba loga"));
        EXPECT_FALSE(store->hasChanges());
    }
}
