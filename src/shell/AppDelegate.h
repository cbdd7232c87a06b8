#pragma once

#include "platform/PlatformServices.h"
#include "shell/AppLocation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class QMessageBox;
class QWidget;

namespace tolm {

class AppSettings;
class GoalBarModel;
class MainWindow;
class MenuBarPopover;
class NoTrayWindow;
class ModelContext;
class OnboardingWindow;
class SessionManager;
class StatusTray;
class TrackingState;

// Starts the application's face once launching has finished and answers its requests: the tray icon
// and its popover, the login item, the update checks, the check of where the program was started
// from, the tracking engine, the shell's notifications, the global shortcut, the onboarding, the
// recurring-document pass; later the main window, the settings window and quitting.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    struct Services {
        PlatformServices platform; // every service present (app/ fills any gap with a stand-in)
        AppSettings *settings = nullptr;
        ModelContext *context = nullptr;
        SessionManager *session = nullptr;
        // Where the program lies and which places are unsafe (tests give their own).
        QString applicationLocation = tolm::applicationLocation();
        UnsafeLocations unsafeLocations = UnsafeLocations::ofThisSystem();
        // Whether the desktop has a system tray for the icon (tests give their own).
        std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;
    };
    // What later parts of the application plug in; each may be left empty.
    struct Hooks {
        std::function<void()> startPeriodicUpdateChecks;
        std::function<void()> checkForUpdatesNow;
        std::function<void()> processRecurringInvoices;
        std::function<QWidget *()> makeSettingsWindow;
        // Why the restore chosen before the restart could not be put in place at this start (empty:
        // none failed).
        std::function<QString()> restoreFailureAtStart;
    };

    static constexpr const char *kAppLocationWarningShownKey = "morvane.appLocationWarningShown";
    static constexpr double kRecurringInvoicesDelay = 3.0;
    static constexpr double kAppLocationAlertDelay = 1.5;

    AppDelegate(const Services &services, Hooks hooks, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The start-up sequence, once.
    void applicationDidFinishLaunching();

    StatusTray *statusTray() const { return m_tray; }
    MenuBarPopover *popover() const { return m_popover; }
    MainWindow *mainWindow() const;
    OnboardingWindow *onboardingWindow() const;
    QWidget *settingsWindow() const;
    QMessageBox *appLocationAlert() const;
    QMessageBox *restoreFailedAlert() const;
    NoTrayWindow *noTrayWindow() const;

public slots:
    void togglePopover();
    void showPopover();
    void updateStatusItem(const tolm::TrackingState &state);
    void openMainWindow();
    void openManualEntryShortcut();
    void checkForUpdates();
    void checkAppLocation();
    void showOnboardingWindow();
    void openSettings();
    // "Ukončiť": asks the application to quit (which ends the running session first).
    void requestQuit();
    // Runs when the application quits, whatever asked for it: ends the running session now.
    void prepareToQuit();
    // The desktop's system tray appeared or went away.
    void systemTrayChanged();

signals:
    void quitRequested();

private:
    void showAppLocationAlert();
    void tellOfFailedRestore();
    void watchForTray();
    void centreMainWindow();
    void fadeInMainWindow();

    Services m_s;
    Hooks m_hooks;
    GoalBarModel *m_goal = nullptr;
    StatusTray *m_tray = nullptr;
    MenuBarPopover *m_popover = nullptr;
    QPointer<MainWindow> m_mainWindow;
    QPointer<OnboardingWindow> m_onboarding;
    QPointer<QWidget> m_settingsWindow;
    QPointer<QMessageBox> m_locationAlert;
    QPointer<QMessageBox> m_restoreAlert;
    QPointer<NoTrayWindow> m_noTray;
    QElapsedTimer m_popoverHidden;
    bool m_quitting = false;
};

} // namespace tolm
