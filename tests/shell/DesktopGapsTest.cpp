/*
 * Covers desktop situations the shell must cope with: no system tray, a store that refuses writes,
 * screens smaller than the main window, the stored launch-at-login choice in onboarding, panels on
 * every workspace, and symbol sizes at fractional scaling. Fixture tests launch the delegate over
 * the shell fixture. storeSql changes the SQLite file behind the running model, for example adding
 * a trigger that makes inserts fail. The scaling test reruns this same binary at 150 % when it
 * starts at 100 %.
 */
#include "ShellFixture.h"

#include "shell/MainWindow.h"
#include "shell/MenuBarPopover.h"
#include "shell/NoTrayWindow.h"
#include "shell/OnboardingWindow.h"
#include "shell/StoreWriteWarning.h"
#include "ui/SwitchWidget.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"
#include "shell/TodaySessionsView.h"
#include "shell/UntitledReminderPanel.h"
#include "ui/WindowFit.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

namespace tolm::test {

namespace {

class DesktopGapsTest : public ShellFixture {
protected:
    void settle()
    {
        platform.scheduler.runPending();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Opens a separate connection to the store file, so a statement acts on the file while the
    // model keeps its own connection. The result reports only whether sqlite3_exec succeeded, and
    // the connection is closed either way.
    bool storeSql(const char *sql)
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(storePath()).constData(), &db);
        const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }
};

} // namespace

// Without a system tray the application tracked but showed nothing at all.
TEST_F(DesktopGapsTest, WithoutATrayAWindowSaysSoAndKeepsTheMainWindowAtHandUntilATrayAppears)
{
    settings.onboardingComplete.set(true);
    // Set before launch, so the delegate starts believing there is no tray.
    trayAvailable = false;
    launch();
    QPointer<NoTrayWindow> window = delegate->noTrayWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->text().contains(QStringLiteral("systémovú lištu"))) << window->text().toStdString();

    QTest::mouseClick(window->openWindowButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(delegate->mainWindow());
    EXPECT_TRUE(delegate->mainWindow()->isVisible());

    // A tray-change notice while still without a tray keeps the window up.
    delegate->systemTrayChanged(); // a tray that went away again
    EXPECT_TRUE(window && window->isVisible()) << "no tray yet";
    trayAvailable = true; // a panel with a tray starts
    delegate->systemTrayChanged();
    // The window may be deleted with deleteLater; after the flush, a null pointer and a hidden
    // window both pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window && window->isVisible());
}

TEST_F(DesktopGapsTest, TheNoTrayWindowOffersQuittingAndIsNotShownWhereThereIsATray)
{
    settings.onboardingComplete.set(true);
    launch();
    EXPECT_FALSE(delegate->noTrayWindow());

    // A second launch without a tray, to reach the window's quit button.
    trayAvailable = false;
    delegate.reset();
    launch();
    ASSERT_TRUE(delegate->noTrayWindow());
    QSignalSpy quit(delegate.get(), &AppDelegate::quitRequested);
    QTest::mouseClick(delegate->noTrayWindow()->quitButton(), Qt::LeftButton);
    EXPECT_EQ(quit.count(), 1);
}

// A store that could not be written hid everything (tracking, today's list and total stopped) and
// said nothing.
TEST_F(DesktopGapsTest, WhileTheStoreCannotBeWrittenTrackingGoesOnThePopoverWarnsAndNothingIsLost)
{
    settings.onboardingComplete.set(true);
    launch();
    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    ASSERT_TRUE(popover->isVisible());
    EXPECT_FALSE(popover->storeWarningVisible());

    // The trigger aborts every insert into WorkSession with an I/O error message, so the first
    // write of the new session fails.
    ASSERT_TRUE(storeSql("CREATE TRIGGER refuse BEFORE INSERT ON WorkSession BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    frontPhotoshop(QStringLiteral("Plagat.psd @ 66,7% (RGB/8)"));
    work(30);
    settle();
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(manager().currentProject()->name(), QStringLiteral("Plagat"));
    EXPECT_TRUE(context->writesFailing());
    EXPECT_TRUE(popover->storeWarningVisible());
    EXPECT_TRUE(popover->storeWarningText().startsWith(QStringLiteral("Nedá sa ukladať: "))) << popover->storeWarningText().toStdString();
    // Today's list and total come from memory, so 30 s of work still count as at least 25 s.
    EXPECT_EQ(popover->todaySessions()->sessions().size(), 1);
    EXPECT_GE(manager().todayTotalSeconds(), 25.0);

    // Room again: the retry writes what waited, and the warning goes.
    ASSERT_TRUE(storeSql("DROP TRIGGER refuse"));
    // Waits up to three times the longest retry interval for a retry to write what was waiting.
    ASSERT_TRUE(waitUntil([&] { return !context->writesFailing(); }, 3 * ModelContext::kLongestRetryMs));
    settle();
    EXPECT_FALSE(popover->storeWarningVisible());
    std::unique_ptr<ModelContext> reader;
    const auto stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 1);
    // The session was still running when written, so it has no end yet.
    EXPECT_FALSE(stored.first()->endedAt());
}

TEST(StoreWriteWarning, SaysWhyInTheUsersWords)
{
    // Known SQLite codes get a fixed phrase; any other code keeps SQLite's own message after the
    // prefix.
    EXPECT_EQ(storeWriteWarning(SQLITE_FULL, QStringLiteral("database or disk is full")),
              QStringLiteral("Nedá sa ukladať: disk je plný"));
    EXPECT_EQ(storeWriteWarning(SQLITE_IOERR, QStringLiteral("disk I/O error")),
              QStringLiteral("Nedá sa ukladať: chyba pri zápise na disk"));
    EXPECT_EQ(storeWriteWarning(SQLITE_READONLY, QStringLiteral("attempt to write a readonly database")),
              QStringLiteral("Nedá sa ukladať: do súboru sa nedá zapisovať"));
    EXPECT_EQ(storeWriteWarning(SQLITE_CONSTRAINT, QStringLiteral("refused")), QStringLiteral("Nedá sa ukladať: refused"));
}

// At 150 % on a full-HD screen (1280 × 720 points, less a panel) the main window, which wants
// 1400 × 830 and needs at least 1350 × 680, opened partly off-screen with its title bar out of reach.
TEST(WindowFit, AWindowNeverReachesPastTheScreen)
{
    // Frame of 4 px at the sides and bottom and 30 px on top for the title bar.
    const QMargins frame(4, 30, 4, 4);
    struct Row {
        const char *name;
        QRect available;
        WindowPlacement expected;
    };
    // 100 %: the framed window is 1408 × 864 and is centred, giving (1920 − 1408) / 2 = 256 and
    // (1050 − 864) / 2 = 93. 150 %: the content is capped at 1280 − 8 = 1272 by 690 − 34 = 656,
    // and the minimum is three quarters of that, 954 × 492. Second screen: the height fits, so 830
    // and the minimum of 680 stay, and y = (1024 − 864) / 2 = 80.
    const Row rows[] = {
        {"full HD at 100 %", QRect(0, 0, 1920, 1050), {{1350, 680}, {1400, 830}, {256, 93}}},
        {"full HD at 150 %", QRect(0, 0, 1280, 690), {{954, 492}, {1272, 656}, {0, 0}}},
        {"panel on the left", QRect(48, 0, 1232, 720), {{918, 515}, {1224, 686}, {48, 0}}},
        {"second screen", QRect(1920, 0, 1280, 1024), {{954, 680}, {1272, 830}, {1920, 80}}},
    };
    for (const Row &row : rows) {
        const WindowPlacement placed = placeWindow({1350, 680}, {1400, 830}, frame, row.available);
        EXPECT_EQ(placed, row.expected) << row.name;
        // The frame, not just the content, must lie fully inside the available area.
        EXPECT_TRUE(row.available.contains(QRect(placed.position, placed.size.grownBy(frame)))) << row.name;
    }
}

TEST_F(DesktopGapsTest, TheMainWindowOpensInsideTheScreen)
{
    settings.onboardingComplete.set(true);
    launch();
    delegate->openMainWindow();
    settle();
    MainWindow *window = delegate->mainWindow();
    ASSERT_TRUE(window);
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry())) << available.width() << "x" << available.height();
    // The minimum must be smaller than the screen, so the user can still shrink the window.
    EXPECT_LT(window->minimumSizeHint().width(), available.width()) << "the window can be made narrower";
    EXPECT_LT(window->minimumSizeHint().height(), available.height()) << "the window can be made lower";
}

// The onboarding's switch showed "on" whatever the user had chosen.
TEST_F(DesktopGapsTest, TheOnboardingShowsTheStoredLaunchAtLoginChoice)
{
    // Onboarding is never completed here, so each launch shows it with the stored choice, whether
    // false or true.
    for (const bool stored : {false, true}) {
        preferences.setValue(QStringLiteral("launchAtLogin"), stored);
        delegate.reset();
        launch();
        ASSERT_TRUE(delegate->onboardingWindow());
        EXPECT_EQ(delegate->onboardingWindow()->launchSwitch()->isChecked(), stored);
    }
}

// The reminder panel shows on whichever workspace the user is on.
TEST_F(DesktopGapsTest, TheReminderPanelAsksToShowOnEveryWorkspace)
{
    UntitledReminderPanel panel(&platform.windows);
    panel.show(QStringLiteral("Untitled-1"), [] {});
    EXPECT_EQ(platform.windows.onAllWorkspaces(), QList<quint64>{quint64(panel.winId())});
    // A second show while visible asks the window system nothing more.
    panel.show(QStringLiteral("Untitled-2"), [] {}); // already showing: asked once
    EXPECT_EQ(platform.windows.onAllWorkspaces().size(), 1);
}

// Symbols were drawn too large for their place, and clipped, at fractional scaling. The check runs in
// a copy of this program at 150 %.
TEST(Symbols, FitTheirPlaceAtFractionalScaling)
{
    // At a ratio of 1.0, this binary runs again with only this test and QT_SCALE_FACTOR=1.5. It
    // waits up to 60 s and reports the child's combined output if the child fails.
    if (qApp->devicePixelRatio() == 1.0) {
        QProcess scaled;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
        scaled.setProcessEnvironment(environment);
        scaled.setProcessChannelMode(QProcess::MergedChannels);
        scaled.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=Symbols.FitTheirPlaceAtFractionalScaling")});
        ASSERT_TRUE(scaled.waitForFinished(60000));
        EXPECT_EQ(scaled.exitCode(), 0) << scaled.readAll().toStdString();
        return;
    }
    // Any run that is not at 1.0 must be the child at exactly 1.5.
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5);
    initShellResources();
    for (const int size : {12, 16, 18, 24, 64}) {
        SymbolWidget symbol(QStringLiteral(":/shell/icons/warning.svg"), QColor(Qt::red), size);
        symbol.show();
        QCoreApplication::processEvents();
        const QPixmap pixmap = symbol.pixmap();
        // The logical size stays as requested, while the pixmap and the grab hold 1.5 times as
        // many device pixels, for example 12 → 18 and 64 → 96.
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size, size)) << size;
        EXPECT_EQ(pixmap.size(), QSize(qRound(size * 1.5), qRound(size * 1.5))) << size;
        const QImage shown = symbol.grab().toImage();
        EXPECT_EQ(shown.size(), QSize(qRound(size * 1.5), qRound(size * 1.5))) << size;
    }
}

} // namespace tolm::test
