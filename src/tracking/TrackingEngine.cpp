/*
 * Builds the tracking engine's parts from one Setup and takes them down in a fixed order. The
 * constructor creates the Final Cut Pro, Adobe and browser watchers and the idle detector, each
 * parented to the engine. It then hands them to the session manager in one Services bundle,
 * together with the platform, context, settings, reminder panel and backups.
 */
#include "tracking/TrackingEngine.h"

#include "model/AppSettings.h"
#include "tracking/AdobeWatcher.h"
#include "tracking/BrowserWatcher.h"
#include "tracking/FCPPreferences.h"
#include "tracking/FCPWatcher.h"
#include "tracking/IdleDetector.h"
#include "tracking/OpenDocumentScan.h"
#include "tracking/SessionManager.h"

#include <QDir>

namespace tolm {

TrackingEngine::TrackingEngine(const Setup &setup, QObject *parent) : QObject(parent)
{
    const PlatformServices &platform = setup.platform;
    const QString preferences =
        setup.fcpPreferencesFile.isEmpty() ? fcpPreferencesPath(QDir::homePath()) : setup.fcpPreferencesFile;
    AppSettings *settings = setup.settings;

    m_fcpWatcher = new FCPWatcher(platform, preferences, this);
    m_adobeWatcher = new AdobeWatcher(platform, setup.documentRoots.value_or(userDocumentRoots()), this);
    m_browserWatcher = new BrowserWatcher(platform, *setup.context, this);
    m_idleDetector = new IdleDetector(*platform.clock, *platform.scheduler, *platform.idleTime,
                                      [settings] { return int(settings->idleThresholdMinutes()); }, this);

    SessionManager::Services services;
    services.platform = platform;
    services.context = setup.context;
    services.settings = settings;
    services.adobeWatcher = m_adobeWatcher;
    services.fcpWatcher = m_fcpWatcher;
    services.browserWatcher = m_browserWatcher;
    services.idle = m_idleDetector;
    services.reminderPanel = setup.reminderPanel;
    services.backups = setup.backups;
    m_sessionManager = new SessionManager(services, this);
}

TrackingEngine::~TrackingEngine()
{
    // The manager refers to the watchers: it goes first.
    delete m_sessionManager;
    // Deleting a child removes it from the engine's children, so the QObject base destructor does
    // not delete it a second time.
    delete m_idleDetector;
    delete m_browserWatcher;
    delete m_adobeWatcher;
    delete m_fcpWatcher;
}

} // namespace tolm
