#pragma once

#include "platform/PlatformServices.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

namespace tolm {

class FCPProject;
class ModelContext;

// Lets work in a web browser count for a project: when a supported browser is in front it asks, on a
// worker thread, for the address of its active tab, and selects the project whose URL pattern occurs in
// that address. A tab never creates a project.
class BrowserWatcher : public QObject {
    Q_OBJECT
public:
    BrowserWatcher(const PlatformServices &platform, ModelContext &context, QObject *parent = nullptr);

    // Minimum seconds between the end of one read and the next.
    static constexpr double kMinimumInterval = 1.5;

    // Starts one read of the active tab unless one runs or the last ended 1.5 seconds ago or less.
    // Returns at once; the result is seen by the readers below once it has arrived.
    void refresh();
    // The project whose URL pattern occurs in the active tab's address (case-insensitively); archived
    // and hidden projects never match; the first in store order wins. The patterns are kept in memory
    // and read again from the store after it reports a change of projects.
    std::shared_ptr<FCPProject> matchingProject() const;

    bool isBrowserActive() const { return m_isBrowserActive; }
    std::optional<QString> activeBrowserURL() const { return m_activeBrowserURL; }
    bool isRefreshing() const { return m_isRefreshing; }
    // Why the browser in front gave no address at the last read, in words for the diagnostics; empty
    // when it gave one or no browser is in front.
    QString diagnostic() const { return m_diagnostic; }

signals:
    void diagnosticChanged();

private:
    struct Candidate {
        std::shared_ptr<FCPProject> project;
        QString pattern; // as stored
        QString lowerPattern;
    };

    void setInactive();
    void setDiagnostic(const QString &text);
    const QList<Candidate> &candidates() const;
    static bool mayMatch(const Candidate &candidate);

    PlatformServices m_platform;
    ModelContext &m_context;
    bool m_isBrowserActive = false;
    std::optional<QString> m_activeBrowserURL;
    bool m_isRefreshing = false;
    QDateTime m_lastRefresh; // invalid: never
    QString m_diagnostic;
    mutable QList<Candidate> m_candidates;
    mutable bool m_candidatesStale = true;
    // The last answer of matchingProject(), for the address it was given: the address seldom changes
    // between two ticks, so most ticks compare two texts instead of every pattern.
    mutable QString m_matchedURL;
    mutable std::optional<Candidate> m_match;
    mutable bool m_matchKnown = false;
};

} // namespace tolm
