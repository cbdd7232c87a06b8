#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tolm {

class AdobeWatcher;
class AppRelauncher;
class AppSettings;
class BackupManager;
class BrowserTabSource;
class DataReset;
class FCPWatcher;
class IdleTimeSource;
class LoginItem;
class SmtpService;
class WindowSystem;

// What the settings window works with. Every pointer is required unless marked optional; none is owned.
struct SettingsServices {
    AppSettings *settings = nullptr;
    LoginItem *loginItem = nullptr;
    // Permission rows of the tracking tab.
    WindowSystem *windows = nullptr;
    IdleTimeSource *idleTime = nullptr;
    // The diagnostics of the about tab (optional: rows then show "—").
    FCPWatcher *fcpWatcher = nullptr;
    AdobeWatcher *adobeWatcher = nullptr;
    BrowserTabSource *browserTabs = nullptr;
    BackupManager *backups = nullptr;
    SmtpService *smtp = nullptr;
    // The restart after a language change, a parked restore and a reset.
    AppRelauncher *relauncher = nullptr;
    // The reset of all data (optional: the button then says it is not available).
    DataReset *dataReset = nullptr;

    // Opens a folder in the desktop's file manager; false when it could not be shown.
    std::function<bool(const QString &folder)> openFolder;
    // Asks the user for a folder / an image file; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title)> chooseFolder;
    std::function<QString(QWidget *parent)> chooseImageFile;
};

} // namespace tolm
