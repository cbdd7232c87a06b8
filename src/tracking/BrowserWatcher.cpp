#include "tracking/BrowserWatcher.h"

#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "platform/BrowserTabSource.h"
#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "platform/Workspace.h"
#include "tracking/BrowserKinds.h"
#include "tracking/EngineLog.h"

namespace tolm {

BrowserWatcher::BrowserWatcher(const PlatformServices &platform, ModelContext &context, QObject *parent)
    : QObject(parent), m_platform(platform), m_context(context)
{
    // A save says so at once; a change in memory at the next turn of the event loop.
    const auto projectsChanged = [this](RecordKinds kinds) {
        if (kinds.testFlag(RecordKind::Project))
            m_candidatesStale = true;
    };
    connect(&m_context, &ModelContext::changed, this, projectsChanged);
    connect(&m_context, &ModelContext::saved, this, projectsChanged);
}

void BrowserWatcher::setInactive()
{
    m_isBrowserActive = false;
    m_activeBrowserURL.reset();
    m_isRefreshing = false;
    setDiagnostic(QString());
}

void BrowserWatcher::setDiagnostic(const QString &text)
{
    if (text == m_diagnostic)
        return;
    m_diagnostic = text;
    if (!text.isEmpty())
        qCInfo(lcEngine).noquote() << "browser tab:" << text;
    emit diagnosticChanged();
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
        const QString reason = url ? QString() : tabs->noAddressReason(browser);
        const QDateTime finished = clock->now();
        return [this, url = std::move(url), reason, finished] {
            m_isBrowserActive = true;
            m_activeBrowserURL = url;
            m_lastRefresh = finished;
            m_isRefreshing = false;
            setDiagnostic(reason);
        };
    });
}

const QList<BrowserWatcher::Candidate> &BrowserWatcher::candidates() const
{
    if (!m_candidatesStale)
        return m_candidates;
    // Only projects that can match are kept: with a pattern, neither archived nor hidden.
    const std::optional<QList<ProjectPtr>> projects =
        m_context.tryFetch(Query<FCPProject>()
                               .whereNotNull(FCPProject::Column::urlPattern)
                               .where(FCPProject::Column::isArchived, Compare::Equal, false)
                               .where(FCPProject::Column::isHidden, Compare::Equal, false));
    m_candidates.clear();
    m_matchKnown = false;
    if (!projects)
        return m_candidates; // read again at the next call
    for (const ProjectPtr &project : *projects) {
        const QString pattern = project->urlPattern().value_or(QString());
        if (!pattern.isEmpty())
            m_candidates.append({project, pattern, pattern.toLower()});
    }
    m_candidatesStale = false;
    return m_candidates;
}

bool BrowserWatcher::mayMatch(const Candidate &candidate)
{
    // A change the store has not announced yet (it does so once per turn of the event loop) must not let
    // a project match that no longer may.
    const FCPProject &project = *candidate.project;
    return !project.isArchived() && !project.isHidden() && project.urlPattern() == candidate.pattern;
}

std::shared_ptr<FCPProject> BrowserWatcher::matchingProject() const
{
    if (!m_activeBrowserURL || m_activeBrowserURL->isEmpty())
        return nullptr;
    const QList<Candidate> &all = candidates();
    if (m_matchKnown && m_matchedURL == *m_activeBrowserURL && (!m_match || mayMatch(*m_match)))
        return m_match ? m_match->project : nullptr;

    const QString url = m_activeBrowserURL->toLower();
    m_match.reset();
    for (const Candidate &candidate : all) {
        if (mayMatch(candidate) && url.contains(candidate.lowerPattern)) {
            m_match = candidate;
            break;
        }
    }
    m_matchedURL = *m_activeBrowserURL;
    m_matchKnown = true;
    return m_match ? m_match->project : nullptr;
}

} // namespace tolm
