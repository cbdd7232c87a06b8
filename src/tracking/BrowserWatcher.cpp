#include "tracking/BrowserWatcher.h"

#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "platform/BrowserTabSource.h"
#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "platform/Workspace.h"
#include "tracking/BrowserKinds.h"

namespace tolm {

BrowserWatcher::BrowserWatcher(const PlatformServices &platform, ModelContext &context, QObject *parent)
    : QObject(parent), m_platform(platform), m_context(context)
{
}

void BrowserWatcher::setInactive()
{
    m_isBrowserActive = false;
    m_activeBrowserURL.reset();
    m_isRefreshing = false;
}

void BrowserWatcher::refresh()
{
    if (m_isRefreshing)
        return;
    if (m_lastRefresh.isValid()
        && m_lastRefresh.msecsTo(m_platform.clock->now()) <= qint64(kMinimumInterval * 1000.0))
        return;
    m_isRefreshing = true;

    const std::optional<RunningApplication> front = m_platform.workspace->frontmostApplication();
    if (!front) {
        setInactive();
        return;
    }
    const std::optional<BrowserKind> kind = browserKindOf(front->bundleId.toLower(), front->name.toLower());
    if (!kind) {
        setInactive();
        return;
    }

    BrowserTabSource *tabs = m_platform.browserTabs;
    const Clock *clock = m_platform.clock;
    const RunningApplication browser = *front;
    m_platform.scheduler->runInBackground(this, [this, tabs, clock, kind, browser]() -> TaskScheduler::Task {
        std::optional<QString> url = tabs->activeTabUrl(*kind, browser);
        const QDateTime finished = clock->now();
        return [this, url = std::move(url), finished] {
            m_isBrowserActive = true;
            m_activeBrowserURL = url;
            m_lastRefresh = finished;
            m_isRefreshing = false;
        };
    });
}

std::shared_ptr<FCPProject> BrowserWatcher::matchingProject() const
{
    if (!m_activeBrowserURL || m_activeBrowserURL->isEmpty())
        return nullptr;
    // Only projects that can match are read: with a pattern, neither archived nor hidden.
    const auto candidates = m_context.fetch(Query<FCPProject>()
                                                .whereNotNull(FCPProject::Column::urlPattern)
                                                .where(FCPProject::Column::isArchived, Compare::Equal, false)
                                                .where(FCPProject::Column::isHidden, Compare::Equal, false));
    const QString url = m_activeBrowserURL->toLower();
    for (const ProjectPtr &project : candidates) {
        const QString pattern = project->urlPattern().value_or(QString());
        if (!pattern.isEmpty() && url.contains(pattern.toLower()))
            return project;
    }
    return nullptr;
}

} // namespace tolm
