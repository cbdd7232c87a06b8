#pragma once

namespace tolm {

class BrowserTabSource;
class Clock;
class GlobalShortcut;
class IdleTimeSource;
class Keychain;
class LoginItem;
class OpenFileSource;
class PowerEvents;
class TaskScheduler;
class TrayIconPresenter;
class UserNotifier;
class WindowSystem;
class Workspace;

// What the operating system gives, as one bundle of interfaces. app/ fills it with the Linux backends
// (and the system clock and scheduler); tests with the fakes of platform/fake/FakePlatform.h. The
// pointers are not owned; whoever fills the bundle keeps the objects alive for as long as the
// services that were given it.
struct PlatformServices {
    Clock *clock = nullptr;
    TaskScheduler *scheduler = nullptr;
    Workspace *workspace = nullptr;
    WindowSystem *windows = nullptr;
    OpenFileSource *openFiles = nullptr;
    BrowserTabSource *browserTabs = nullptr;
    IdleTimeSource *idleTime = nullptr;
    PowerEvents *power = nullptr;
    UserNotifier *notifier = nullptr;
    LoginItem *loginItem = nullptr;
    GlobalShortcut *shortcut = nullptr;
    Keychain *keychain = nullptr;
    TrayIconPresenter *trayIcon = nullptr; // none where the tray icon is only repainted
};

} // namespace tolm
