#pragma once

#include "tracking/CreativeAppInfo.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <optional>

namespace tolm {

class Clock;
class OpenFileSource;
class TaskScheduler;

// Runs the open-document scan in the background and keeps its last result: one scan at a time, and for
// the same process and application not again within 4 seconds after the previous one finished. The tick
// that asks never waits; a result is used from the next tick on.
//
// Main thread only. A scan that has not reported back within 10 seconds is given up: it counts as
// finished with nothing found, and whatever it reports later is dropped.
class OpenDocumentScanner : public QObject {
    Q_OBJECT
public:
    static constexpr double kFreshSeconds = 4.0;
    static constexpr double kGiveUpSeconds = 10.0;

    OpenDocumentScanner(const OpenFileSource &openFiles, TaskScheduler &scheduler, const Clock &clock,
                        QStringList roots, QObject *parent = nullptr);

    // The cache key of a process and application code: "4711:Ps".
    static QString cacheKey(qint64 pid, const QString &code);

    // Starts a scan of `pid` for `code` unless one is under way or the cached result for `key` is fresh.
    void refresh(qint64 pid, const QString &code, const QString &key);

    // The result of the last finished scan (absent when it found nothing), the key it was made for and
    // when it finished.
    const std::optional<CreativeAppInfo> &cachedResult() const { return m_cache; }
    const QString &cachedKey() const { return m_cacheKey; }
    const QDateTime &lastRun() const { return m_lastRun; }
    bool isRunning() const { return m_running; }

    // Forgets the cached result (a window title named the document); key and time stay.
    void clearCachedResult() { m_cache.reset(); }

private:
    void finish(quint64 scan, const QString &key, const std::optional<CreativeAppInfo> &result);

    const OpenFileSource &m_openFiles;
    TaskScheduler &m_scheduler;
    const Clock &m_clock;
    const QStringList m_roots;

    std::optional<CreativeAppInfo> m_cache;
    QString m_cacheKey;
    QDateTime m_lastRun; // invalid: never
    bool m_running = false;
    quint64 m_scan = 0;  // number of the scan under way; a report of another number is stale
    QString m_runningKey;
    QDateTime m_runningSince;
};

} // namespace tolm
