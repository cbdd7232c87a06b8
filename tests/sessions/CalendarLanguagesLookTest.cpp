// The Kalendár tab in German (long words), Japanese (CJK line heights) and Slovak: a month with
// sessions, and a day's breakdown with a job and a project opened. Pictures in
// <build>/test-artifacts/languages/, and no text that does not fit where it is shown.
#include "CalendarFixture.h"

#include "sessions/CalendarView.h"
#include "sessions/DayCellWidget.h"
#include "sessions/DayDetailView.h"
#include "sessions/DayEventGroupRow.h"
#include "sessions/DayProjectRow.h"
#include "sessions/DayRowHeaderWidget.h"
#include "shell/MainWindow.h"
#include "support/InterfaceLanguage.h"

#include <QTabWidget>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

// Runs once per interface language, given by the parameter as a language code such as "de".
class CalendarLanguagesLook : public CalendarFixture, public testing::WithParamInterface<const char *> {
protected:
    // The clock stands at 10:00 on 14 December 2026, so the calendar opens on December with that
    // day as today.
    CalendarLanguagesLook() : timeZone("Europe/Bratislava") { clock.set(local(2026, 12, 14, 10)); }

    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // Builds names such as "calendar-month-de", one per state and language, so the three runs do
    // not overwrite each other's pictures.
    QString pictureName(const char *state) const
    {
        return QStringLiteral("calendar-") + QLatin1String(state) + u'-' + QLatin1String(GetParam());
    }

    ScopedTimeZone timeZone;
};

} // namespace

TEST_P(CalendarLanguagesLook, AMonthAndADay)
{
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    // A missing translation fails the run here instead of producing pictures in a fallback
    // language.
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    const auto spot = addProject(QStringLiteral("Reklamný spot jar"), QStringLiteral("Kaviareň Pod Hradom"), 45,
                                 QStringLiteral("#E4572E"));
    const auto film = addProject(QStringLiteral("Svadobný film"), QStringLiteral("Svadba Nováková"), 40,
                                 QStringLiteral("#17BEBB"));
    const auto logo = addProject(QStringLiteral("Logo"), std::nullopt, 30, QStringLiteral("#7E52A0"));
    // Weekdays 1 to 12 December get a morning session that grows by ten minutes a day, and odd
    // days also get an afternoon film session, so the cells show varied hours.
    for (int day = 1; day <= 12; ++day) {
        if (QDate(2026, 12, day).dayOfWeek() > 5)
            continue;
        addSession(spot, local(2026, 12, day, 9), 3600 + day * 600);
        if (day % 2)
            addSession(film, local(2026, 12, day, 13, 30), 5400);
    }
    addSession(logo, local(2026, 12, 10, 16), 2700);
    // A session still running today puts the live case into the month picture.
    addRunningSession(spot, local(2026, 12, 14, 9), 2400);

    // The main window builds its calendar tab through this factory, so the tab shows the fixture's
    // store, clock and calendar.
    MainWindow::setScreenFactory(MainTab::Calendar, [this](QWidget *parent) -> QWidget * {
        return new CalendarView(*context, clock, calendar(), parent);
    });
    {
        // The window lives in its own block, so it is destroyed before the factory is reset below.
        MainWindow window(settings);
        auto *screen = qobject_cast<CalendarView *>(showTabAtMinimumSize(window, MainTab::Calendar));
        ASSERT_TRUE(screen);
        EXPECT_EQ(keepLanguagePicture(&window, pictureName("month")), QStringList());

        // 10 December holds the spot and logo sessions in two groups. Opening the first project of
        // each group puts session lines into the day picture.
        click(screen->cellOf(QDate(2026, 12, 10)));
        DayDetailView &detail = *screen->dayDetail();
        ASSERT_FALSE(detail.groupRows().isEmpty());
        for (DayEventGroupRow *group : detail.groupRows())
            if (!group->projectRows().isEmpty())
                click(group->projectRows().first()->header());
        EXPECT_EQ(keepLanguagePicture(&window, pictureName("day")), QStringList());
    }
    // The factory is cleared so later tests get the default calendar screen.
    MainWindow::setScreenFactory(MainTab::Calendar, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
