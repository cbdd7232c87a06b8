#include "BuildInfo.h"
#include "clients/ClientsView.h"
#include "invoicing/list/InvoicesView.h"
#include "invoicing/list/RecurringRun.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/PersistenceController.h"
#include "platform/PlatformServices.h"
#include "platform/linux/BrowserHostManifests.h"
#include "platform/linux/FreedesktopFileReveal.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/LinuxSyncFolders.h"
#include "projects/DetailColumnView.h"
#include "projects/ProjectListView.h"
#include "reports/ReportsView.h"
#include "sessions/CalendarView.h"
#include "sessions/ProjectDetailView.h"
#include "settings/AppRelauncher.h"
#include "settings/BackupManager.h"
#include "settings/DataReset.h"
#include "settings/SettingsWindow.h"
#include "shell/AppDelegate.h"
#include "shell/LastWork.h"
#include "shell/MainWindow.h"
#include "shell/QuitSignals.h"
#include "shell/SingleInstance.h"
#include "shell/StartFailureDialog.h"
#include "shell/StatusTray.h"
#include "shell/Translation.h"
#include "shell/UnavailablePlatform.h"
#include "shell/UntitledReminderPanel.h"
#include "tracking/RunningSessionMark.h"
#include "tracking/SessionManager.h"
#include "tracking/TrackingEngine.h"
#include "ui/AppStyleWidget.h"
#include "updates/UpdateChecker.h"
#include "ui/WheelGuardWidget.h"
#include "updates/UpdateWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <functional>

namespace {
// How long a later start keeps trying to reach a running copy that is starting or quitting.
constexpr int kHandOverTimeoutMs = 10000;
// How long the watcher of termination signals waits for the main thread to leave the store.
constexpr int kStoreWaitMs = 500;
} // namespace

int main(int argc, char *argv[])
{
    // `tolm --install-browser-hosts` tells the browsers where the host of the browser extension is, and
    // ends; it needs no display.
    if (argc == 2 && qstrcmp(argv[1], "--install-browser-hosts") == 0) {
        QCoreApplication command(argc, argv);
        return tolm::linux_platform::browser_hosts::runInstallCommand(QCoreApplication::applicationDirPath(), stdout);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolm"));
    QApplication::setOrganizationName(QStringLiteral("Tolm"));
    QApplication::setApplicationVersion(QString::fromLatin1(tolm::build::kVersion));
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon stays when the windows close
    QApplication::setStyle(new tolm::AppStyle);
    tolm::WheelGuard::install(app); // scrolling a form leaves its choices alone
    Q_INIT_RESOURCE(app); // the icon lives in a static library
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/tolm.svg")));

    // One running copy per user and store: a later start hands over to the running copy and ends
    // before it touches the store.
    const QString storeFile = tolm::StoreLocation::standard().storeFile();
    tolm::SingleInstance instance(tolm::SingleInstance::lockPathFor(storeFile),
                                  tolm::SingleInstance::serverPathFor(storeFile));
    QString instanceError;
    const tolm::SingleInstance::Outcome outcome = instance.start(kHandOverTimeoutMs, &instanceError);
    if (outcome == tolm::SingleInstance::Outcome::HandedOver) {
        std::fprintf(stderr, "Tolm already runs; it has been brought forward.\n");
        return 0;
    }
    // The store closes at the very end, after main() has returned: a new copy (a restart) takes the lock
    // only once the process has ended.
    instance.holdLockUntilExit();

    // A copy that quits answers no later start from that moment on: a start meanwhile waits for the
    // one-copy lock and runs, instead of handing over to a copy that goes away. No window can turn the
    // quit down.
    const auto quit = [&instance] {
        instance.stopListening();
        QCoreApplication::exit(0);
    };
    // Logout, shutdown and Ctrl+C quit like "Ukončiť" does.
    tolm::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &tolm::QuitSignals::quitRequested, &app, quit);
    instance.setQuittingCheck([&quitSignals] { return quitSignals.signalArrived(); });

    tolm::AppSettings &settings = tolm::AppSettings::shared();
    const QString language =
        tolm::installTranslations(&app, settings.preferences().value(QStringLiteral("AppleLanguages")).toStringList());
    QLocale::setDefault(tolm::interfaceLocale(language, QLocale::system()));
    // A copy that cannot start says so on screen too: started from a menu or at login, nobody reads
    // standard error.
    if (outcome == tolm::SingleInstance::Outcome::Failed) {
        std::fprintf(stderr, "%s\n", qPrintable(instanceError));
        tolm::StartFailureDialog::show(tolm::StartFailureDialog::Reason::StoreHeld, instanceError);
        return 1;
    }

    // The backups: the store's start-up steps now, the schedule once tracking starts.
    const tolm::linux_platform::LinuxSyncFolders syncFolders;
    tolm::BackupManager::Setup backupSetup;
    backupSetup.settings = &settings;
    backupSetup.appVersion = QString::fromLatin1(tolm::build::kVersion);
    backupSetup.syncFolders = &syncFolders;
    tolm::BackupManager backups(backupSetup);

    // The store opens before anything uses it; a store that cannot be opened ends the program.
    const QString failure = tolm::PersistenceController::openShared(backups);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        tolm::StartFailureDialog::show(tolm::StartFailureDialog::Reason::StoreCannotOpen, failure);
        return 1;
    }
    tolm::ModelContext &context = tolm::PersistenceController::shared().mainContext();
    backups.watchSaves(context);

    // The desktop services: the Linux backends; any gap would be filled with inert stand-ins.
    // An installed copy starts (at login, and after a restart) through its link, so that it always runs
    // the installed version and follows updates.
    const QString programToStart = tolm::InstallLayout::ofThisProgram().programToStart();
    const std::unique_ptr<tolm::linux_platform::LinuxPlatform> linuxPlatform =
        tolm::linux_platform::makeLinuxPlatformServices(programToStart);
    tolm::PlatformServices platform = linuxPlatform->services();
    linuxPlatform->listenForBrowserTabs(); // the browser extension's reports of the active tab
    tolm::UnavailablePlatform unavailable;
    unavailable.fillMissing(platform);

    tolm::UntitledReminderPanel reminderPanel(platform.windows);
    tolm::TrackingEngine::Setup setup;
    setup.platform = platform;
    setup.context = &context;
    setup.settings = &settings;
    setup.reminderPanel = &reminderPanel;
    setup.backups = &backups;
    tolm::TrackingEngine engine(setup);

    // The main window's tabs. The project detail ends the tracked session before the user edits or
    // deletes it, and shows source documents in the desktop's file manager.
    tolm::linux_platform::FreedesktopFileReveal fileReveal;
    tolm::DetailColumnView::setDetailFactory(
        [&](const tolm::ProjectDetailServices &detailServices, QWidget *parent) -> tolm::ProjectDetailWidget * {
            tolm::SessionManager &sessions = engine.sessionManager();
            const auto endRunning = [&sessions](const std::shared_ptr<tolm::WorkSession> &session) {
                sessions.releaseSession(session);
            };
            return new tolm::ProjectDetailView(detailServices, endRunning, &fileReveal, parent);
        });
    tolm::MainWindow::setScreenFactory(tolm::MainTab::Projects, [&](QWidget *parent) -> QWidget * {
        return new tolm::ProjectListView({&context, &settings, &engine.sessionManager()}, parent);
    });
    tolm::MainWindow::setScreenFactory(tolm::MainTab::Clients, [&](QWidget *parent) -> QWidget * {
        return new tolm::ClientsView(context, settings, parent);
    });
    tolm::MainWindow::setScreenFactory(tolm::MainTab::Invoices, [&](QWidget *parent) -> QWidget * {
        return new tolm::InvoicesView(
            {context, settings, *platform.scheduler, *platform.clock, tolm::DocumentDialogs::desktop()}, parent);
    });
    tolm::MainWindow::setScreenFactory(tolm::MainTab::Calendar, [&](QWidget *parent) -> QWidget * {
        return new tolm::CalendarView(context, *platform.clock, tolm::ReportCalendar::current(), parent);
    });
    tolm::MainWindow::setScreenFactory(tolm::MainTab::Reports, [&](QWidget *parent) -> QWidget * {
        return new tolm::ReportsView({&context, &settings, platform.clock}, tolm::ReportCalendar::current(), parent);
    });

    tolm::AppDelegate::Services services;
    services.platform = platform;
    services.settings = &settings;
    services.context = &context;
    services.session = &engine.sessionManager();
    // E-mail goes through the user's SMTP account; its password lives in the desktop keychain.
    tolm::SmtpService smtp(settings.preferences(), *platform.keychain, *platform.scheduler);
    tolm::SmtpService::setShared(&smtp);
    // Recurring documents that have fallen due are issued (and mailed) shortly after start-up, then
    // hourly and after each wake while the program runs; a mail that fails is told in a notification.
    tolm::RecurringRun recurring(
        {&context, &settings, &smtp, platform.clock, platform.scheduler, platform.power, platform.notifier});
    // A restart (after a language change, a restore, a reset) starts a new copy, which waits for this
    // one to let go of the one-copy lock; this copy stops answering later starts first.
    tolm::AppRelauncher relauncher(
        {programToStart,
         QStringList(),
         {},
         [&instance] { instance.stopListening(); },
         [&app] { QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection); },
         [&instance] { instance.resumeListening(); }});
    // Updates: the feed is read 3 s after start and every hour; an update takes its backup through the
    // backup manager, switches the installed version, starts it and quits this copy.
    tolm::UpdateChecker::Setup updateSetup;
    updateSetup.preferences = &settings.preferences();
    updateSetup.scheduler = platform.scheduler;
    updateSetup.clock = platform.clock;
    updateSetup.backup = [&backups](std::function<void(const tolm::BackupOutcome &)> done) {
        backups.backupNow(QStringLiteral("preupdate"), std::move(done));
    };
    tolm::UpdateChecker updates(updateSetup);
    tolm::UpdateChecker::setShared(&updates);
    tolm::UpdateWindow updateWindow(updates);
    // The new copy must wait for this one to end instead of handing over to it.
    QObject::connect(&updates, &tolm::UpdateChecker::relaunching, &instance, &tolm::SingleInstance::stopListening);
    QObject::connect(&updates, &tolm::UpdateChecker::relaunchFailed, &instance, &tolm::SingleInstance::resumeListening);
    QObject::connect(&updates, &tolm::UpdateChecker::quitRequested, &app, quit);

    // "Resetovať všetky dáta" in the settings: a kept backup, then the store and the preferences go.
    tolm::DataReset dataReset({&backups, &context, &settings.preferences(), &relauncher, &smtp,
                               [&engine] { engine.sessionManager().endSession(); }});
    tolm::SettingsServices settingsServices;
    settingsServices.settings = &settings;
    settingsServices.loginItem = platform.loginItem;
    settingsServices.windows = platform.windows;
    settingsServices.idleTime = platform.idleTime;
    settingsServices.fcpWatcher = &engine.fcpWatcher();
    settingsServices.adobeWatcher = &engine.adobeWatcher();
    settingsServices.browserTabs = platform.browserTabs;
    settingsServices.backups = &backups;
    settingsServices.smtp = &smtp;
    settingsServices.relauncher = &relauncher;
    settingsServices.dataReset = &dataReset;

    tolm::AppDelegate::Hooks hooks;
    hooks.processRecurringInvoices = [&recurring] { recurring.start(); };
    hooks.startPeriodicUpdateChecks = [&updates] { updates.startPeriodicChecks(); };
    hooks.checkForUpdatesNow = [&updates] { updates.checkNow(); };
    hooks.makeSettingsWindow = [&settingsServices]() -> QWidget * {
        return new tolm::SettingsWindow(settingsServices);
    };
    hooks.restoreFailureAtStart = [&backups] {
        const std::optional<tolm::RestoreOutcome> failed = backups.failedRestoreAtStart();
        return failed ? failed->message : QString();
    };
    tolm::AppDelegate delegate(services, hooks);
    QObject::connect(&delegate, &tolm::AppDelegate::quitRequested, &app, quit);
    settingsServices.checkForUpdatesNow = [&delegate] { delegate.checkForUpdates(); };
    settingsServices.updateStatusText = [&updates] { return updates.statusText(); };
    settingsServices.updateStateChanged = [&updates](QObject *receiver, std::function<void()> changed) {
        QObject::connect(&updates, &tolm::UpdateChecker::stateChanged, receiver, [changed] { changed(); });
    };
    delegate.applicationDidFinishLaunching();
    QObject::connect(&instance, &tolm::SingleInstance::activationRequested, &delegate,
                     &tolm::AppDelegate::openMainWindow);

    // At a quit, and when the connection to the X server breaks: the running session is ended and the
    // store and the settings get a last chance to be written.
    tolm::LastWork lastWork([&delegate, &context, &settings] {
        delegate.prepareToQuit();
        context.saveBeforeClosing();
        settings.preferences().sync();
    });
    // A termination signal the main thread cannot take up (it waits for a display that froze): the
    // signal's watcher ends the running session at the signal, straight in the store, and ends the
    // process.
    const tolm::RunningSessionMark &running = engine.sessionManager().runningSessionMark();
    quitSignals.setLastResort({[&lastWork] { return lastWork.isDone(); },
                               [&running, &context](const QDateTime &signalledAt) {
                                   if (const auto session = running.get())
                                       tolm::endSessionFromAnotherThread(context, *session, signalledAt,
                                                                         tolm::SessionManager::kMinimumSessionSeconds,
                                                                         kStoreWaitMs);
                               }});

    // Where no notification service answers, the tray icon's message shows the notification, and a
    // click on it comes back as the notification's action.
    tolm::StatusTray *tray = delegate.statusTray();
    tolm::linux_platform::FreedesktopNotifier &notifier = linuxPlatform->notifier;
    notifier.setFallback(std::bind_front(&tolm::StatusTray::showNotification, tray));
    QObject::connect(tray, &tolm::StatusTray::notificationClicked, &notifier,
                     &tolm::linux_platform::FreedesktopNotifier::fallbackClicked);
    const int status = app.exec();
    lastWork.run(status);
    quitSignals.setLastResort({});
    instance.setQuittingCheck({});
    tolm::SmtpService::setShared(nullptr);
    tolm::UpdateChecker::setShared(nullptr);
    return status;
}
