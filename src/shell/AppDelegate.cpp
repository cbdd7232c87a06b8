/*
 * Wires the application's shell together. The constructor prepares the goal model and hooks
 * aboutToQuit. applicationDidFinishLaunching, called once, builds the tray icon and the single
 * popover, connects the tray, notification and shortcut requests, applies the login-item choice,
 * runs the location and restore checks, starts the session and schedules the recurring-invoice
 * hook. Windows and alerts are made when first needed and held through QPointer. Those with
 * WA_DeleteOnClose drop to null when closed and are built again on the next request. Quitting goes
 * out through the quitRequested signal, while the session is shut down in prepareToQuit.
 */
#include "shell/AppDelegate.h"

#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "platform/Clock.h"
#include "platform/GlobalShortcut.h"
#include "platform/TaskScheduler.h"
#include "platform/WindowSystem.h"
#include "shell/AppNotifications.h"
#include "shell/GoalBarModel.h"
#include "shell/LoginItemPolicy.h"
#include "shell/MainWindow.h"
#include "shell/MenuBarPopover.h"
#include "shell/NoTrayWindow.h"
#include "shell/OnboardingWindow.h"
#include "shell/PopupPlacement.h"
#include "shell/StatusItemLook.h"
#include "shell/StatusTray.h"
#include "ui/SymbolIcon.h"
#include "shell/WindowAccessNotice.h"
#include "tracking/SessionManager.h"
#include "tracking/TrackingState.h"
#include "ui/MessageDialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcShell, "tolm.shell")

namespace tolm {

namespace {
// A click on the tray icon while the popover is open first closes the popover (the click lands
// outside it); the icon's own click that follows must not open it again.
constexpr qint64 kReopenGuardMs = 300;

// Falls back to the primary screen when the point lies on no screen.
QScreen *screenFor(const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame geometry, title bar included, is centred on the available area of the window's screen.
// Nothing moves if there is no screen at all.
void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
} // namespace

AppDelegate::AppDelegate(const Services &services, Hooks hooks, QObject *parent)
    : QObject(parent), m_s(services), m_hooks(std::move(hooks))
{
    initShellResources();
    // The goal model is parented to the delegate, so it lives as long as this object.
    m_goal = new GoalBarModel(*m_s.settings, *m_s.platform.clock, this);
    m_goal->setStore(*m_s.context);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AppDelegate::prepareToQuit);
}

// The windows and alerts are deleted here. A QPointer member whose window has already closed with
// WA_DeleteOnClose is null, and deleting null does nothing.
AppDelegate::~AppDelegate()
{
    delete m_noTray;
    delete m_mainWindow;
    delete m_onboarding;
    delete m_settingsWindow;
    delete m_locationAlert;
    delete m_restoreAlert;
    delete m_popover;
}

MainWindow *AppDelegate::mainWindow() const
{
    return m_mainWindow;
}
OnboardingWindow *AppDelegate::onboardingWindow() const
{
    return m_onboarding;
}
QWidget *AppDelegate::settingsWindow() const
{
    return m_settingsWindow;
}
QMessageBox *AppDelegate::restoreFailedAlert() const
{
    return m_restoreAlert;
}
QMessageBox *AppDelegate::appLocationAlert() const
{
    return m_locationAlert;
}
NoTrayWindow *AppDelegate::noTrayWindow() const
{
    return m_noTray;
}

void AppDelegate::applicationDidFinishLaunching()
{
    qCInfo(lcShell) << "[MORVANE] applicationDidFinishLaunching";

    // 1-2: the tray icon, idle; the popover, built once for the whole run.
    m_tray = new StatusTray(this, m_s.platform.trayIcon);
    // The idle look is drawn before the session starts, right after m_tray exists, since
    // updateStatusItem does nothing without it.
    updateStatusItem(TrackingState::idle());
    m_popover = new MenuBarPopover({*m_s.session, *m_s.context, m_s.settings->preferences(), *m_s.platform.windows,
                                    *m_s.platform.workspace, *m_s.platform.clock});
    // The time of hiding feeds the reopen guard in togglePopover.
    connect(m_popover, &MenuBarPopover::hidden, this, [this] { m_popoverHidden.start(); });
    connect(m_popover, &MenuBarPopover::quitRequested, this, &AppDelegate::requestQuit);

    // 3: the tray's actions.
    connect(m_tray, &StatusTray::popoverRequested, this, &AppDelegate::togglePopover);
    connect(m_tray, &StatusTray::openWindowRequested, this, &AppDelegate::openMainWindow);
    connect(m_tray, &StatusTray::settingsRequested, this, &AppDelegate::openSettings);
    connect(m_tray, &StatusTray::checkForUpdatesRequested, this, &AppDelegate::checkForUpdates);
    connect(m_tray, &StatusTray::quitRequested, this, &AppDelegate::requestQuit);
    watchForTray();

    // 4: launch at login, as the user chose it.
    LoginItemPolicy(*m_s.platform.loginItem, m_s.settings->preferences()).applyAtStartup();

    // 5-6: update checks; where the program was started from.
    if (m_hooks.startPeriodicUpdateChecks)
        m_hooks.startPeriodicUpdateChecks();
    checkAppLocation();
    tellOfFailedRestore();

    // 7: the tracking engine.
    m_s.session->start();

    // 8: the three notifications. The tracking state is drawn on a later turn of the event loop.
    connect(m_s.session, &SessionManager::sessionStateChanged, this, &AppDelegate::updateStatusItem,
            Qt::QueuedConnection);
    connect(&AppNotifications::shared(), &AppNotifications::openMainWindow, this, &AppDelegate::openMainWindow);
    connect(&AppNotifications::shared(), &AppNotifications::openManualEntry, this,
            &AppDelegate::openManualEntryShortcut);

    // 9: the global shortcut Super+Shift+T (further modifiers held do not prevent it).
    GlobalShortcut *shortcut = m_s.platform.shortcut;
    if (!shortcut->install(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_T))
        qCWarning(lcShell) << "the global shortcut could not be installed";
    // The shortcut does not open the entry itself. It posts through the shared notifications, the
    // same route connected above to openManualEntryShortcut.
    connect(shortcut, &GlobalShortcut::activated, this, [] { AppNotifications::shared().postOpenManualEntry(); });

    // 10: onboarding until it has been completed.
    if (!m_s.settings->onboardingComplete())
        showOnboardingWindow();

    // 11: the recurring documents, shortly after start (and from then on as the hook arranges).
    m_s.platform.scheduler->singleShot(this, kRecurringInvoicesDelay, [this] {
        if (m_hooks.processRecurringInvoices)
            m_hooks.processRecurringInvoices();
    });
}

// Without a system tray nothing of the application would show: a window says so and keeps the main
// window at hand until a tray appears. Qt's X11 platform reports a tray that appears (it then places
// the icon there itself); nothing polls the X server for it.
void AppDelegate::watchForTray()
{
    // The signal is looked up by name at run time. On platforms whose native interface lacks it,
    // no connection is made and only the check below applies.
    if (QGuiApplication::platformNativeInterface()) {
        // The native interface is a QObject; its class is Qt's platform API, not included here.
        auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface());
        if (native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
            connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(systemTrayChanged()));
    }
    // With a tray present, no fallback window is made. m_noTray stays null, and systemTrayChanged
    // then returns at once.
    if (m_s.trayAvailable())
        return;
    qCWarning(lcShell) << "no system tray: the icon cannot show";
    m_noTray = new NoTrayWindow;
    connect(m_noTray, &NoTrayWindow::openMainWindowRequested, this, &AppDelegate::openMainWindow);
    connect(m_noTray, &NoTrayWindow::quitRequested, this, &AppDelegate::requestQuit);
    centreOnScreen(m_noTray);
    m_noTray->show();
}

void AppDelegate::systemTrayChanged()
{
    // Acts only while the fallback window exists and a tray is now available. A tray that goes
    // away later does not bring the window back.
    if (!m_noTray || !m_s.trayAvailable())
        return;
    qCInfo(lcShell) << "a system tray appeared";
    m_noTray->close();
}

void AppDelegate::togglePopover()
{
    if (m_popover->isVisible()) {
        m_popover->hide();
        return;
    }
    // A click within 300 ms of hiding is taken to be the one that hid the popover. For example, if
    // it hid at t=0, a click at 120 ms is ignored and a click at 400 ms opens it.
    if (m_popoverHidden.isValid() && m_popoverHidden.elapsed() < kReopenGuardMs)
        return; // this click closed it
    showPopover();
}

void AppDelegate::showPopover()
{
    // The tray icon's geometry picks the screen, and the cursor position stands in when the
    // platform gives no valid geometry. The 1280x800 rectangle is used only when there is no
    // screen at all.
    const QRect icon = m_tray->iconGeometry();
    const QPoint cursor = QCursor::pos();
    QScreen *screen = screenFor(icon.isValid() ? icon.center() : cursor);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    m_popover->popUp(popupPositionNearTray(icon, cursor, m_popover->size(), available));
}

void AppDelegate::updateStatusItem(const TrackingState &state)
{
    if (!m_tray)
        return;
    // The showTimerInMenuBar setting is read at each call, so a change to it shows at the next
    // state update.
    m_tray->setLook(statusItemLook(state.isTracking(), state.elapsed(), m_s.settings->showTimerInMenuBar()));
}

void AppDelegate::openMainWindow()
{
    qCInfo(lcShell).nospace() << "[MORVANE] openMainWindow called, mainWindow nil=" << (m_mainWindow ? 0 : 1);
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow(*m_s.settings, m_goal);
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose); // forgotten when closed; a new one next time
        // The window starts fully transparent; fadeInMainWindow later animates its opacity up to
        // 1.
        m_mainWindow->setWindowOpacity(0.0);
    }
    m_popover->hide();
    centreMainWindow(); // inside the screen from the start, whatever its scale
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    // The window is centred again 0.05 after being shown and placed, and the fade starts after
    // that, at 0.1.
    m_s.platform.scheduler->singleShot(this, 0.05, [this] { centreMainWindow(); });
    m_s.platform.scheduler->singleShot(this, 0.1, [this] { fadeInMainWindow(); });
}

void AppDelegate::centreMainWindow()
{
    // The guard matters because this runs from delayed calls, and by then the window may have been
    // closed and deleted.
    if (!m_mainWindow)
        return;
    QScreen *screen = m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        m_mainWindow->fitInto(screen->availableGeometry());
}

void AppDelegate::fadeInMainWindow()
{
    if (!m_mainWindow)
        return;
    // The animation is parented to the window and deletes itself when it stops. With no start
    // value set, it runs from the current opacity, which is 0 for a new window.
    auto *fade = new QPropertyAnimation(m_mainWindow, "windowOpacity", m_mainWindow);
    fade->setDuration(250);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// openMainWindow hides the popover, so the check below finds it hidden and shows it again over the
// main window.
void AppDelegate::openManualEntryShortcut()
{
    openMainWindow();
    if (!m_popover->isVisible())
        showPopover();
}

void AppDelegate::checkForUpdates()
{
    if (m_hooks.checkForUpdatesNow)
        m_hooks.checkForUpdatesNow();
    else
        qCInfo(lcShell) << "no update checker in this build";
}

void AppDelegate::checkAppLocation()
{
    Preferences &preferences = m_s.settings->preferences();
    const QString key = QString::fromLatin1(kAppLocationWarningShownKey);
    // Once the flag is stored, the check is skipped at every later start, whether or not the alert
    // was seen.
    if (preferences.boolValue(key, false))
        return;
    if (!isSuspiciousAppLocation(m_s.applicationLocation, m_s.unsafeLocations))
        return;                      // nothing stored: the next start looks again
    // Because the flag is stored before the delayed alert, a quit during the delay still counts as
    // warned.
    preferences.setValue(key, true); // at once, before the alert shows
    m_s.platform.scheduler->singleShot(this, kAppLocationAlertDelay, [this] { showAppLocationAlert(); });
}

void AppDelegate::showAppLocationAlert()
{
    auto *alert = new MessageDialog(QMessageBox::Warning, QStringLiteral("Tolm"),
                                  keyText(QT_TRANSLATE_NOOP("keys", "app_location_title")));
    alert->setObjectName(QStringLiteral("appLocationAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setInformativeText(keyText(QT_TRANSLATE_NOOP("keys", "app_location_body")));
    alert->setStandardButtons(QMessageBox::Ok);
    m_locationAlert = alert;
    // open() returns at once, so start-up goes on while the alert waits; WA_DeleteOnClose nulls
    // m_locationAlert when it is dismissed.
    alert->open();
}

void AppDelegate::tellOfFailedRestore()
{
    // A missing hook counts the same as no failure.
    const QString reason = m_hooks.restoreFailureAtStart ? m_hooks.restoreFailureAtStart() : QString();
    if (reason.isEmpty())
        return;
    auto *alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tolm"), tr("Zálohu sa nepodarilo obnoviť"));
    alert->setObjectName(QStringLiteral("restoreFailedAlert"));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setInformativeText(
        tr("Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.\n\nDôvod: %1").arg(reason));
    alert->setTextFormat(Qt::PlainText); // the reason may name a file: never read as markup
    alert->setStandardButtons(QMessageBox::Ok);
    m_restoreAlert = alert;
    alert->open();
}

void AppDelegate::showOnboardingWindow()
{
    // Only one onboarding window exists at a time; a second request brings the existing one
    // forward.
    if (m_onboarding) {
        m_onboarding->raise();
        m_onboarding->activateWindow();
        return;
    }
    OnboardingEnvironment env;
    WindowSystem *windows = m_s.platform.windows;
    env.windowAccess = [windows] { return readWindowAccess(*windows); };
    LoginItem *loginItem = m_s.platform.loginItem;
    AppSettings *settings = m_s.settings;
    env.launchAtLogin = LoginItemPolicy(*loginItem, settings->preferences()).userWantsLaunchAtLogin();
    env.setLaunchAtLogin = [loginItem, settings](bool on) {
        LoginItemPolicy(*loginItem, settings->preferences()).setEnabledByUser(on);
    };
    env.currencySymbol = settings->currencySymbol();
    // The rate is stored only when one was given, but onboarding is always marked complete, so the
    // next start skips step 10.
    env.finished = [settings](std::optional<double> rate) {
        if (rate)
            settings->defaultHourlyRate.set(*rate);
        settings->onboardingComplete.set(true);
    };
    m_onboarding = new OnboardingWindow(env);
    centreOnScreen(m_onboarding);
    m_onboarding->show();
    m_onboarding->raise();
    m_onboarding->activateWindow();
}

void AppDelegate::openSettings()
{
    if (!m_settingsWindow) {
        // If there is no hook, or the hook returns null, nothing opens and a warning is logged;
        // the next request tries again.
        QWidget *window = m_hooks.makeSettingsWindow ? m_hooks.makeSettingsWindow() : nullptr;
        if (!window) {
            qCWarning(lcShell) << "no settings window in this build";
            return;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_settingsWindow = window;
        centreOnScreen(window);
    }
    m_popover->hide();
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->activateWindow();
}

void AppDelegate::requestQuit()
{
    emit quitRequested();
}

void AppDelegate::prepareToQuit()
{
    // The flag makes the session shutdown run only once, even if prepareToQuit is reached again.
    if (m_quitting)
        return;
    m_quitting = true;
    m_s.session->shutdown();
}

} // namespace tolm
