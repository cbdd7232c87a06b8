/*
 * Runs one background open-document scan at a time and caches its result under a key of pid and
 * code. refresh gives up stuck scans and starts new ones; finish, called from the completion task,
 * accepts only the report of the scan number still current.
 */
#include "tracking/OpenDocumentScanner.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "tracking/OpenDocumentScan.h"

#include <QLoggingCategory>

namespace tolm {

Q_LOGGING_CATEGORY(lcOpenDocumentScanner, "tolm.tracking.opendocuments")

OpenDocumentScanner::OpenDocumentScanner(const OpenFileSource &openFiles, TaskScheduler &scheduler,
                                         const Clock &clock, QStringList roots, QObject *parent)
    : QObject(parent), m_openFiles(openFiles), m_scheduler(scheduler), m_clock(clock), m_roots(std::move(roots))
{
}

QString OpenDocumentScanner::cacheKey(qint64 pid, const QString &code) { return QString::number(pid) + u':' + code; }

void OpenDocumentScanner::refresh(qint64 pid, const QString &code, const QString &key)
{
    const QDateTime now = m_clock.now();
    // A scan running over 10 seconds is closed by calling finish with its own number and no
    // result, so a new scan can start in this same call.
    if (m_running && m_runningSince.msecsTo(now) > qint64(kGiveUpSeconds * 1000)) {
        qCWarning(lcOpenDocumentScanner) << "open-file scan for" << m_runningKey << "did not finish; given up";
        finish(m_scan, m_runningKey, std::nullopt);
    }
    // Fresh means the same key and finished at most 4 s ago: finished at 12.0 s and asked at 15.5
    // s skips, while at 16.5 s a new scan starts.
    const bool fresh = key == m_cacheKey && m_lastRun.isValid() && m_lastRun.msecsTo(now) <= qint64(kFreshSeconds * 1000);
    if (m_running || fresh)
        return;

    m_running = true;
    m_runningKey = key;
    m_runningSince = now;
    // Raising m_scan makes any report from an earlier, given-up scan stale.
    const quint64 scan = ++m_scan;
    const OpenFileSource *openFiles = &m_openFiles;
    m_scheduler.runInBackground(this, [this, scan, pid, code, key, openFiles, roots = m_roots]() -> TaskScheduler::Task {
        const std::optional<CreativeAppInfo> result = scanOpenDocuments(pid, code, *openFiles, roots);
        return [this, scan, key, result] { finish(scan, key, result); };
    });
}

void OpenDocumentScanner::finish(quint64 scan, const QString &key, const std::optional<CreativeAppInfo> &result)
{
    // A late report from a given-up scan fails this check, so it cannot overwrite the cache.
    if (!m_running || scan != m_scan)
        return;
    m_cache = result;
    m_cacheKey = key;
    m_lastRun = m_clock.now();
    m_running = false;
}

} // namespace tolm
