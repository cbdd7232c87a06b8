/*
 * Creates real shell windows against settings from ScopedSharedAppSettings and checks that they
 * follow those settings and the user's input. Covered are the main window's tabs and selection,
 * its screen factories and its layout at several sizes, and the goal bar fed by a GoalBarModel
 * whose documents come from a lambda. Also covered are the onboarding window, driven through the
 * callbacks of an OnboardingEnvironment, and the reminder panel's timing. Tab selection flows both
 * ways: a click writes the settings, and a settings change moves the window. Windows that delete
 * themselves are watched through QPointer, with deferred deletes flushed before checking that they
 * are gone.
 */
#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"
#include "shell/GoalBar.h"
#include "shell/GoalBarModel.h"
#include "shell/MainWindow.h"
#include "shell/OnboardingWindow.h"
#include "shell/PlaceholderView.h"
#include "ui/SwitchWidget.h"
#include "shell/UntitledReminderPanel.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolm;

TEST(MainWindow, FiveTitledTabsFollowTheSharedSelection)
{
    ScopedSharedAppSettings shared;
    AppSettings &settings = shared.settings();
    auto window = std::make_unique<MainWindow>(settings);
    ASSERT_EQ(window->tabs()->count(), 5);
    // A single & in a tab title marks a shortcut letter, so the tab text doubles it while the
    // tooltip keeps the plain title.
    EXPECT_EQ(window->tabs()->tabText(4), QStringLiteral("Reporty && Export")); // shown as one "&"
    EXPECT_EQ(window->tabs()->tabToolTip(4), QStringLiteral("Reporty & Export"));
    auto *page = qobject_cast<PlaceholderView *>(window->tabs()->widget(3));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), QStringLiteral("Kalendár"));

    window->show();
    // Clicking the centre of the fourth tab must update both the window and the shared settings.
    QTest::mouseClick(window->tabs()->tabBar(), Qt::LeftButton, {}, window->tabs()->tabBar()->tabRect(3).center());
    EXPECT_EQ(window->selectedTab(), 3);
    EXPECT_EQ(settings.selectedTab(), 3);

    settings.setSelectedTab(2); // a screen asks for the documents
    EXPECT_EQ(window->selectedTab(), 2);
    // Index 9 is outside 0..4 and is ignored, which leaves tab 2.
    window->setSelectedTab(9);
    EXPECT_EQ(window->selectedTab(), 2);

    // The last choice is stored in the settings, which outlive the window, so a window built from
    // them opens on tab 3.
    window->tabs()->setCurrentIndex(3);
    window.reset(); // closed; a new window shows the tab chosen last
    MainWindow reopened(settings);
    EXPECT_EQ(reopened.selectedTab(), 3);
}

TEST(MainWindow, TabScreensComeFromTheirFactories)
{
    ScopedSharedAppSettings shared;
    // The factory is held by MainWindow as a class, not by one window, so it is set before the
    // window is built. It is cleared at the end; otherwise later windows in the same run would
    // still get this screen.
    MainWindow::setScreenFactory(MainTab::Clients, [](QWidget *parent) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("clientsScreen"));
        return w;
    });
    MainWindow window(shared.settings());
    EXPECT_EQ(window.tabs()->widget(1)->objectName(), QStringLiteral("clientsScreen"));
    MainWindow::setScreenFactory(MainTab::Clients, nullptr);
}

TEST(MainWindow, TabContentNeverSlidesUnderTheTabBar)
{
    ScopedSharedAppSettings shared;
    MainWindow window(shared.settings());
    window.show();
    // The last size is lower than the others. At each size, the page's top edge in window
    // coordinates must not lie above the first row below the tab bar.
    for (QSize size : {QSize(1400, 830), QSize(1800, 1000), QSize(1350, 700)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        const QWidget *page = window.tabs()->currentWidget();
        const int pageTop = page->mapTo(&window, QPoint(0, 0)).y();
        const QTabBar *bar = window.tabs()->tabBar();
        const int barBottom = bar->mapTo(&window, QPoint(0, bar->height())).y();
        EXPECT_GE(pageTop, barBottom) << size.width() << "x" << size.height();
    }
}

TEST(MainWindow, GoalBarFollowsTheSettingsAndTheDocuments)
{
    ScopedSharedAppSettings shared;
    AppSettings &settings = shared.settings();
    // The first document falls in the clock's year and counts. The second falls in the year
    // before, so its 9999 must be left out.
    FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    GoalBarModel goal(settings, clock);
    double net = 250;
    goal.setDocumentSource([&net] {
        return QList<GoalDocument>{{QStringLiteral("invoice"), QDate(2026, 1, 2), net, 0},
                                   {QStringLiteral("invoice"), QDate(2025, 12, 2), 9999, 0}};
    });
    MainWindow window(settings, &goal);
    window.show();
    EXPECT_FALSE(window.goalBar()->isVisible());
    settings.showGoalBar.set(true);
    // The bar shows only when it is switched on and a target is set.
    EXPECT_FALSE(window.goalBar()->isVisible()); // no target yet
    settings.annualGoalTarget.set(1000);
    EXPECT_TRUE(window.goalBar()->isVisible());
    EXPECT_TRUE(window.goalBar()->progressText().endsWith(QStringLiteral("1 000 EUR")));
    // 250 of 1000 is 25%, and the fill fraction is 0.25.
    EXPECT_EQ(window.goalBar()->percentText(), QStringLiteral("25%"));
    EXPECT_FALSE(window.goalBar()->showsReached());
    EXPECT_DOUBLE_EQ(window.goalBar()->shownFill(), 0.25);

    net = 1500;
    // refresh() reads the document source again. 1500 against a target of 1000 is 500 over, and
    // once the goal is reached the progress text is empty.
    goal.refresh();
    EXPECT_TRUE(window.goalBar()->showsReached());
    EXPECT_TRUE(window.goalBar()->progressText().isEmpty());
    EXPECT_TRUE(window.goalBar()->reachedText().contains(QStringLiteral("+500 EUR")));
    // A currency change reaches the text without a refresh.
    settings.currency.set(QStringLiteral("CZK"));
    EXPECT_TRUE(window.goalBar()->reachedText().contains(QStringLiteral("+500 CZK")));
    settings.showGoalBar.set(false);
    EXPECT_FALSE(window.goalBar()->isVisible());
}

namespace {
// Collects what the onboarding window reports through its callbacks: each launch-at-login change,
// how many times it finished, and the rate it finished with.
struct OnboardingRecord {
    QList<bool> launchChanges;
    int finishes = 0;
    std::optional<double> rate;
};

// The window takes its access state and its callbacks from the environment, so the test controls
// both. It is created without a parent and shown. Since it deletes itself when done, callers keep
// it in a QPointer.
OnboardingWindow *makeOnboarding(OnboardingRecord &record, bool access, const QString &problem = QString())
{
    OnboardingEnvironment env;
    // The access flag goes into the first field, and the problem text is passed only when access
    // is refused.
    env.windowAccess = [access, problem] { return WindowAccess{access, false, access ? QString() : problem}; };
    env.setLaunchAtLogin = [&record](bool on) { record.launchChanges << on; };
    env.finished = [&record](std::optional<double> rate) {
        ++record.finishes;
        record.rate = rate;
    };
    auto *window = new OnboardingWindow(env);
    window->show();
    return window;
}
} // namespace

TEST(OnboardingWindow, UserWalksThroughAndFinishesWithARate)
{
    OnboardingRecord record;
    QPointer<OnboardingWindow> window = makeOnboarding(record, false);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vitaj v Tolm"));
    EXPECT_FALSE(window->backButton()->isVisible());
    EXPECT_EQ(window->accessText(), QStringLiteral("Prístup neudelený"));
    EXPECT_EQ(window->accessHintText(),
              QStringLiteral("Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova."));
    EXPECT_EQ(window->nextButton()->text(), QStringLiteral("Ďalej →"));

    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    EXPECT_EQ(window->capsules(), QList<bool>({true, true, false}));
    EXPECT_TRUE(window->backButton()->isVisible());
    // The switch starts on, so the two clicks record off and then on.
    QTest::mouseClick(window->launchSwitch(), Qt::LeftButton); // off
    QTest::mouseClick(window->launchSwitch(), Qt::LeftButton); // on again
    EXPECT_EQ(record.launchChanges, QList<bool>({false, true}));

    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    EXPECT_EQ(window->nextButton()->text(), QStringLiteral("Spustiť"));
    QTest::keyClicks(window->rateField(), QStringLiteral("35"));
    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    // Finishing deletes the window later. Flushing deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(record.finishes, 1);
    EXPECT_EQ(record.rate, 35.0);
    EXPECT_TRUE(window.isNull()); // closed and gone
}

TEST(OnboardingWindow, ClosingEarlyStoresNothingAndAccessShowsWhenGranted)
{
    OnboardingRecord record;
    QPointer<OnboardingWindow> window = makeOnboarding(record, true);
    EXPECT_EQ(window->accessText(), QStringLiteral("Prístup udelený ✓"));
    EXPECT_TRUE(window->accessHintText().isEmpty());
    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QTest::keyClicks(window->rateField(), QStringLiteral("40"));
    // Closing before the last step finishes nothing. The typed 40 is never reported, and no launch
    // change is recorded.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(record.finishes, 0);
    EXPECT_TRUE(record.launchChanges.isEmpty());
}

TEST(OnboardingWindow, FinishingWithoutARateKeepsTheStoredOne)
{
    OnboardingRecord record;
    QPointer<OnboardingWindow> window = makeOnboarding(record, true);
    // Three clicks pass both steps and finish with an empty rate field, which reports no rate.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    EXPECT_EQ(record.finishes, 1);
    EXPECT_FALSE(record.rate.has_value());
}

TEST(UntitledReminderPanel, ShowsWithoutFocusAndDismissesItself)
{
    UntitledReminderPanel panel;
    // A 60 s auto-dismiss interval keeps the panel up through the checks.
    panel.setTimings(0, 0, 60000);
    int disabled = 0;
    panel.show(QStringLiteral("Untitled-1"), [&] { ++disabled; });
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.projectName(), QStringLiteral("Untitled-1"));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(panel.autoDismissPending());
    EXPECT_EQ(panel.autoDismissInterval(), 60000);

    // The disable callback runs at the click itself. The panel then fades and hides within a
    // second.
    QTest::mouseClick(panel.disableButton(), Qt::LeftButton);
    EXPECT_EQ(disabled, 1); // at once, without waiting for the fade
    EXPECT_FALSE(panel.autoDismissPending());
    EXPECT_TRUE(test::waitUntil([&] { return !panel.isVisible(); }, 1000));

    panel.show(QStringLiteral("Untitled-2"), [&] { ++disabled; });
    // OK hides the panel without running the disable callback, so the count stays at 1.
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return !panel.isVisible(); }, 1000));
    EXPECT_EQ(disabled, 1);
    panel.dismiss(); // nothing shown: harmless
    EXPECT_FALSE(panel.isVisible());
}

TEST(UntitledReminderPanel, TheLatestShowRestartsTheAutomaticDismissal)
{
    UntitledReminderPanel panel;
    // With a 50 ms interval, the second show replaces the project name and restarts the timer. The
    // panel still hides on its own within 2 s.
    panel.setTimings(0, 0, 50);
    panel.show(QStringLiteral("Untitled-1"), {});
    panel.show(QStringLiteral("Untitled-2"), {});
    EXPECT_EQ(panel.projectName(), QStringLiteral("Untitled-2"));
    EXPECT_TRUE(test::waitUntil([&] { return !panel.isVisible(); }, 2000));
}
