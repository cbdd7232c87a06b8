/*
 * Drives the application delegate over the shell fixture's fake platform. It covers start-up, the
 * restore-failure and location alerts, onboarding, the tray, the global shortcut, the main window,
 * quitting, the popover and its quick-note sheet. Each test sets settings or fakes before
 * launch(). Time moves only when a test calls the fake scheduler's advance, and settle() flushes
 * due tasks and queued Qt events. To start a second time, a test resets the delegate and engine
 * and calls launch() again; the preferences carry over.
 */
#include "ShellFixture.h"

#include "shell/ActiveSessionView.h"
#include "shell/LoginItemPolicy.h"
#include "shell/MainWindow.h"
#include "shell/MenuBarPopover.h"
#include "shell/NoteFieldWidget.h"
#include "shell/OnboardingWindow.h"
#include "shell/QuickNoteSheet.h"
#include "shell/StatusTray.h"
#include "ui/SwitchWidget.h"
#include "shell/TodaySessionsView.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace tolm;

class AppDelegateTest : public test::ShellFixture {
protected:
    // By default the program runs from a location that the safe-location test shows raises no
    // warning.
    void launch(const QString &location = QStringLiteral("/home/eva/Applications/tolm"))
    {
        // The hooks count recurring-invoice passes and update-check starts, and hand the delegate
        // whatever restoreFailure holds at launch time.
        AppDelegate::Hooks hooks;
        hooks.processRecurringInvoices = [this] { ++recurringPasses; };
        hooks.startPeriodicUpdateChecks = [this] { ++updateStarts; };
        hooks.restoreFailureAtStart = [this] { return restoreFailure; };
        ShellFixture::launch(location, hooks);
    }
    void settle()
    {
        // Runs the scheduled tasks that are due, then processes events twice, so events posted
        // during the first pass are delivered by the second.
        platform.scheduler.runPending();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int recurringPasses = 0;
    int updateStarts = 0;
    QString restoreFailure; // what the backups say of the restore chosen before this start
};

TEST_F(AppDelegateTest, StartUpBringsUpEverythingInItsPlace)
{
    launch();
    ASSERT_TRUE(delegate->statusTray());
    // Nothing is tracked yet, so the tray shows its plain look.
    EXPECT_FALSE(delegate->statusTray()->look().tracking);
    ASSERT_TRUE(delegate->popover());
    EXPECT_FALSE(delegate->popover()->isVisible());
    EXPECT_TRUE(platform.loginItem.isRegistered()); // first start: launch at login is on
    EXPECT_EQ(updateStarts, 1);
    EXPECT_EQ(backups.starts, 1); // the session manager has started
    EXPECT_TRUE(platform.shortcut.installed());
    EXPECT_EQ(platform.shortcut.requiredModifiers(), Qt::MetaModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform.shortcut.key(), Qt::Key_T);
    ASSERT_TRUE(delegate->onboardingWindow()); // not completed yet
    EXPECT_TRUE(delegate->onboardingWindow()->isVisible());

    // The recurring-invoice pass comes between 2.9 s and 3.1 s after launch, not at start-up.
    platform.scheduler.advance(2.9);
    EXPECT_EQ(recurringPasses, 0);
    platform.scheduler.advance(0.2);
    EXPECT_EQ(recurringPasses, 1);
    platform.scheduler.advance(60);
    EXPECT_EQ(recurringPasses, 1); // once per launch
}

TEST_F(AppDelegateTest, ARestoreThatFailedAtThisStartIsToldWithItsReason)
{
    launch();
    EXPECT_FALSE(delegate->restoreFailedAlert()); // nothing failed

    // Both are dropped so that the next launch() creates them anew over the same preferences.
    delegate.reset();
    engine.reset();
    // The reason contains < and >; the PlainText check below shows they are displayed literally
    // and not read as markup.
    restoreFailure = QStringLiteral("Záloha bola odmietnutá: <dáta> v nej sú poškodené (disk I/O error).");
    launch();
    QMessageBox *alert = delegate->restoreFailedAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->text(), QStringLiteral("Zálohu sa nepodarilo obnoviť"));
    // endsWith, because the informative text may put its own words before the reason.
    EXPECT_TRUE(alert->informativeText().endsWith(restoreFailure)) << alert->informativeText().toStdString();
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    alert->close();
}

TEST_F(AppDelegateTest, CompletedOnboardingStaysAwayAndSwitchedOffLoginItemStaysOff)
{
    settings.onboardingComplete.set(true);
    // The user's earlier "off" is stored before launch, so start-up does not register the login
    // item as it does on a first start.
    LoginItemPolicy(platform.loginItem, preferences).setEnabledByUser(false);
    launch();
    EXPECT_FALSE(delegate->onboardingWindow());
    EXPECT_FALSE(platform.loginItem.isRegistered());
}

TEST_F(AppDelegateTest, FinishingTheOnboardingStoresRateAndCompletion)
{
    settings.defaultHourlyRate.set(40);
    launch();
    OnboardingWindow *window = delegate->onboardingWindow();
    ASSERT_TRUE(window);
    // The first Next leads to the launch-at-login switch. Turning it off unregisters the item and
    // stores the choice, and two more Next clicks finish the onboarding.
    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QTest::mouseClick(window->launchSwitch(), Qt::LeftButton); // off: unregistered now, remembered
    EXPECT_FALSE(platform.loginItem.isRegistered());
    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QTest::mouseClick(window->nextButton(), Qt::LeftButton); // finish without a rate
    EXPECT_TRUE(settings.onboardingComplete());
    // No rate was typed, so the 40 stored before launch is kept.
    EXPECT_EQ(settings.defaultHourlyRate(), 40.0);
    EXPECT_FALSE(LoginItemPolicy(platform.loginItem, preferences).userWantsLaunchAtLogin());
}

TEST_F(AppDelegateTest, SuspiciousLocationWarnsOnceAfterAMoment)
{
    // A run from the Downloads folder marks the warning as shown at launch, but the alert itself
    // only appears once the scheduler reaches 1.5 s.
    launch(QStringLiteral("/home/eva/Downloads/Tolm.AppImage"));
    EXPECT_TRUE(preferences.boolValue(QString::fromLatin1(AppDelegate::kAppLocationWarningShownKey), false));
    EXPECT_FALSE(delegate->appLocationAlert());
    platform.scheduler.advance(1.5);
    ASSERT_TRUE(delegate->appLocationAlert());
    EXPECT_EQ(delegate->appLocationAlert()->text(), QStringLiteral("Tolm beží z dočasného umiestnenia"));
    // It says how Tolm is installed on this system; there is no folder of applications to open.
    EXPECT_TRUE(delegate->appLocationAlert()->informativeText().contains(QStringLiteral("make install")));
    EXPECT_FALSE(delegate->appLocationAlert()->informativeText().contains(QStringLiteral("Applications")));
    // A single button, since there is no folder to open.
    EXPECT_EQ(delegate->appLocationAlert()->buttons().size(), 1);

    delegate.reset();
    engine.reset();
    // The stored flag stops the second launch from warning again, even 2 s in.
    launch(QStringLiteral("/home/eva/Downloads/Tolm.AppImage"));
    platform.scheduler.advance(2);
    EXPECT_FALSE(delegate->appLocationAlert()); // at most once
}

TEST_F(AppDelegateTest, SafeLocationStoresNothing)
{
    launch(QStringLiteral("/home/eva/Applications/Tolm.AppImage"));
    platform.scheduler.advance(2);
    EXPECT_FALSE(delegate->appLocationAlert());
    // The key is not even written, so a later move to an unsafe location can still warn.
    EXPECT_FALSE(preferences.contains(QString::fromLatin1(AppDelegate::kAppLocationWarningShownKey)));
}

TEST_F(AppDelegateTest, TrayFollowsTheTrackingStateAndTheTimerSetting)
{
    launch();
    frontPhotoshop(QStringLiteral("Plagat.psd @ 66,7% (RGB/8)"));
    // 65 s of work make the timer read one minute and some seconds; the prefix check leaves the
    // seconds out.
    work(65);
    settle();
    EXPECT_TRUE(delegate->statusTray()->look().tracking);
    EXPECT_TRUE(delegate->statusTray()->icon()->toolTip().startsWith(QStringLiteral("Tolm 1:0")));

    // With the timer switched off, the tray looks idle and its tooltip is the bare name, even
    // while tracking goes on.
    settings.showTimerInMenuBar.set(false);
    work(1);
    settle();
    EXPECT_FALSE(delegate->statusTray()->look().tracking); // the plain icon, as while idle
    EXPECT_EQ(delegate->statusTray()->icon()->toolTip(), QStringLiteral("Tolm"));
}

TEST_F(AppDelegateTest, ShortcutOpensTheMainWindowAndThePopover)
{
    settings.onboardingComplete.set(true);
    launch();
    // Meta+Control and Shift alone do nothing, because Meta and Shift are both required. The third
    // press shows that an extra Alt is accepted alongside them.
    platform.shortcut.press(Qt::MetaModifier | Qt::ControlModifier, Qt::Key_T);
    platform.shortcut.press(Qt::ShiftModifier, Qt::Key_T);
    settle();
    EXPECT_FALSE(delegate->mainWindow());
    platform.shortcut.press(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier, Qt::Key_T);
    settle();
    ASSERT_TRUE(delegate->mainWindow());
    EXPECT_TRUE(delegate->mainWindow()->isVisible());
    EXPECT_TRUE(delegate->popover()->isVisible());
}

TEST_F(AppDelegateTest, TheTrayMenuOpensTheMainWindow)
{
    settings.onboardingComplete.set(true);
    launch();
    QAction *open = nullptr;
    // The action is found by its shown text; if several actions match, the last one wins.
    for (QAction *action : delegate->statusTray()->menu()->actions()) {
        if (action->text() == QStringLiteral("Otvoriť okno"))
            open = action;
    }
    ASSERT_TRUE(open);
    open->trigger();
    settle();
    ASSERT_TRUE(delegate->mainWindow());
    EXPECT_TRUE(delegate->mainWindow()->isVisible());
}

TEST_F(AppDelegateTest, OpenWindowButtonOpensOneMainWindowAndClosingForgetsIt)
{
    settings.onboardingComplete.set(true);
    launch();
    delegate->togglePopover();
    ASSERT_TRUE(delegate->popover()->isVisible());
    // The open-window button opens the main window and hides the popover.
    QTest::mouseClick(delegate->popover()->openWindowButton(), Qt::LeftButton);
    settle();
    QPointer<MainWindow> first = delegate->mainWindow();
    ASSERT_TRUE(first);
    EXPECT_FALSE(delegate->popover()->isVisible());
    // Advancing 0.2 s starts the fade-in; waitUntil then polls real time for up to 2000 ms until
    // the window is fully opaque.
    platform.scheduler.advance(0.2);
    EXPECT_TRUE(test::waitUntil([&] { return first->windowOpacity() == 1.0; }, 2000)); // faded in

    delegate->openMainWindow();
    EXPECT_EQ(delegate->mainWindow(), first.data()); // the same window, brought up again
    // Tab index 3 is chosen before closing, so the reopened window can show that it was stored.
    first->tabs()->setCurrentIndex(3);
    first->close();
    // Runs the pending deleteLater, so the closed window is really destroyed and the QPointer
    // becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    delegate->openMainWindow();
    ASSERT_TRUE(delegate->mainWindow());
    EXPECT_EQ(delegate->mainWindow()->selectedTab(), 3); // the tab survives in the settings
}

TEST_F(AppDelegateTest, QuittingEndsTheRunningSessionFirst)
{
    settings.onboardingComplete.set(true);
    launch();
    frontPhotoshop(QStringLiteral("Plagat.psd @ 66,7% (RGB/8)"));
    work(30);
    const SessionPtr running = manager().currentSession();
    ASSERT_TRUE(running);
    // The quit button only emits quitRequested; ending the session happens in prepareToQuit, which
    // is called directly here.
    QSignalSpy quit(delegate.get(), &AppDelegate::quitRequested);
    QTest::mouseClick(delegate->popover()->quitButton(), Qt::LeftButton);
    EXPECT_EQ(quit.count(), 1);
    delegate->prepareToQuit(); // what the application's aboutToQuit runs
    EXPECT_FALSE(manager().currentSession());
    ASSERT_TRUE(running->endedAt().has_value());
    // About 30 s of work, within 2.5 s either way.
    EXPECT_NEAR(running->activeDuration(), 30, 2.5);
    std::unique_ptr<ModelContext> reader;
    // A separate read of the store shows that the ended session was written out, not just ended in
    // memory.
    const auto stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.first()->endedAt().has_value());
}

TEST_F(AppDelegateTest, PopoverShowsTheRunningSessionAndTodaysWork)
{
    settings.onboardingComplete.set(true);
    launch();
    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    // The popover has a fixed size of 340 × 480.
    EXPECT_EQ(popover->size(), QSize(340, 480));
    EXPECT_EQ(popover->activeSession()->statusText(), QStringLiteral("Žiadna kreatívna app"));
    EXPECT_TRUE(popover->todaySessions()->showsEmptyText());
    EXPECT_GT(popover->todaySessions()->height(), 200) << "today's list takes the room the other parts leave";

    frontPhotoshop(QStringLiteral("Plagat.psd @ 66,7% (RGB/8)"));
    work(5);
    settle();
    EXPECT_EQ(popover->activeSession()->statusText(), QStringLiteral("Pracujem"));
    EXPECT_EQ(popover->activeSession()->projectName(), QStringLiteral("Plagat"));
    // After 5 s of work the elapsed time is a single digit, so the timer reads 0:00:0 followed by
    // that digit.
    EXPECT_EQ(popover->activeSession()->timerText(),
              QStringLiteral("0:00:0%1").arg(int(manager().trackingState().elapsed())));
    EXPECT_TRUE(manager().trackingState().elapsed() >= 1);
    EXPECT_EQ(popover->todaySessions()->sessions().size(), 1);

    frontFinder(); // Photoshop keeps running: grace period
    work(2);
    settle();
    EXPECT_EQ(popover->activeSession()->statusText(), QStringLiteral("Prepnuté – časovač beží"));
}

TEST_F(AppDelegateTest, PermissionBannerUntilAccessOrClosed)
{
    settings.onboardingComplete.set(true);
    // Neither accessibility nor the window list is available, so the banner shows.
    platform.windows.setAccessibilityTrusted(false);
    platform.windows.setWindowListReadable(false);
    launch();
    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    EXPECT_TRUE(popover->bannerVisible());
    // The banner's button makes one access request.
    QTest::mouseClick(popover->bannerButton(), Qt::LeftButton);
    EXPECT_EQ(platform.windows.accessRequests(), 1);
    // A readable window list alone hides the banner, even though accessibility is still not
    // trusted. The state is read again on each showPopover.
    platform.windows.setWindowListReadable(true);
    popover->hide();
    delegate->showPopover();
    EXPECT_FALSE(popover->bannerVisible());
    platform.windows.setWindowListReadable(false);
    popover->hide();
    delegate->showPopover();
    EXPECT_TRUE(popover->bannerVisible());
    // Closing the banner hides it and stores the dismissal in preferences.
    QTest::mouseClick(popover->bannerCloseButton(), Qt::LeftButton);
    EXPECT_FALSE(popover->bannerVisible());
    EXPECT_TRUE(preferences.boolValue(QString::fromLatin1(MenuBarPopover::kBannerDismissedKey), false));
}

TEST_F(AppDelegateTest, BannerAndOnboardingSayWhyWindowsCannotBeRead)
{
    const QString problem = QStringLiteral("Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je "
                                           "možné čítať.");
    platform.windows.setAccessibilityTrusted(false);
    platform.windows.setWindowListReadable(false);
    // The platform's reason is passed through word for word to both the onboarding hint and the
    // banner detail.
    platform.windows.setAccessProblem(problem);
    launch();
    ASSERT_TRUE(delegate->onboardingWindow());
    EXPECT_EQ(delegate->onboardingWindow()->accessText(), QStringLiteral("Prístup neudelený"));
    EXPECT_EQ(delegate->onboardingWindow()->accessHintText(), problem);

    delegate->togglePopover();
    MenuBarPopover *popover = delegate->popover();
    ASSERT_TRUE(popover->bannerVisible());
    const auto *headline = popover->findChild<QLabel *>(QStringLiteral("bannerHeadline"));
    const auto *detail = popover->findChild<QLabel *>(QStringLiteral("bannerDetail"));
    ASSERT_TRUE(headline && detail);
    EXPECT_EQ(headline->text(), QStringLiteral("Sledovanie okien nie je dostupné"));
    EXPECT_EQ(detail->text(), problem);

    // The display came back with another reason: the next opening tells the new one.
    platform.windows.setAccessProblem(QStringLiteral("X server neodpovedá. Pripojenie sa obnoví automaticky."));
    popover->hide();
    delegate->showPopover();
    EXPECT_EQ(detail->text(), QStringLiteral("X server neodpovedá. Pripojenie sa obnoví automaticky."));
}

TEST_F(AppDelegateTest, QuickNoteSheetAppearsWhenAskedAndClearsTheRequest)
{
    settings.onboardingComplete.set(true);
    launch();
    frontPhotoshop(QStringLiteral("Plagat.psd @ 66,7% (RGB/8)"));
    work(20);
    const SessionPtr session = manager().currentSession();
    ASSERT_TRUE(session);
    manager().setPendingQuickNoteSession(session); // asked while the popover is closed
    MenuBarPopover *popover = delegate->popover();
    EXPECT_FALSE(popover->quickNoteSheet());
    delegate->togglePopover();
    ASSERT_TRUE(popover->quickNoteSheet()); // shown the next time the popover opens
    EXPECT_EQ(popover->quickNoteSheet()->promptText(), QStringLiteral("Čo si robil v Plagat?"));
    // The typed text has spaces around it; the note is stored trimmed.
    QTest::keyClicks(popover->quickNoteSheet()->field(), QStringLiteral(" plagat "));
    QTest::mouseClick(popover->quickNoteSheet()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(session->notes(), QStringLiteral("plagat"));
    EXPECT_FALSE(manager().pendingQuickNoteSession());
    // The sheet goes away through deleteLater, so the posted delete is run before checking that it
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popover->quickNoteSheet());
}
