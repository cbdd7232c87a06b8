#pragma once

#include "platform/PlatformServices.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tolm {

class AdobeWatcher;
class AppSettings;
class BackupSchedule;
class BrowserWatcher;
class FCPWatcher;
class IdleDetector;
class ModelContext;
class SessionManager;
class UntitledReminderPresenter;

// The tracking engine as one object: the three watchers, the idle detector and the session manager,
// wired to the platform, the store's main context and the settings. The shell creates one at launch,
// calls sessionManager().start() once, and sessionManager().shutdown() when the application quits.
class TrackingEngine : public QObject {
    Q_OBJECT
public:
    struct Setup {
        PlatformServices platform;
        ModelContext *context = nullptr;
        AppSettings *settings = nullptr;
        UntitledReminderPresenter *reminderPanel = nullptr; // optional
        BackupSchedule *backups = nullptr;                  // optional
        // Final Cut Pro's preference file; empty: the one under the user's home folder.
        QString fcpPreferencesFile;
        // Where the open-file scan looks for documents; absent: the user's home and removable volumes.
        std::optional<QStringList> documentRoots;
    };

    explicit TrackingEngine(const Setup &setup, QObject *parent = nullptr);
    ~TrackingEngine() override;

    SessionManager &sessionManager() { return *m_sessionManager; }
    FCPWatcher &fcpWatcher() { return *m_fcpWatcher; }
    AdobeWatcher &adobeWatcher() { return *m_adobeWatcher; }
    BrowserWatcher &browserWatcher() { return *m_browserWatcher; }
    IdleDetector &idleDetector() { return *m_idleDetector; }

private:
    // Owned through QObject parenthood; destroyed in reverse order of creation.
    FCPWatcher *m_fcpWatcher;
    AdobeWatcher *m_adobeWatcher;
    BrowserWatcher *m_browserWatcher;
    IdleDetector *m_idleDetector;
    SessionManager *m_sessionManager;
};

} // namespace tolm
