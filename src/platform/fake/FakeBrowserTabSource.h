#pragma once

#include "platform/BrowserTabSource.h"

#include <QHash>
#include <QMutex>

namespace tolm {

// Active-tab addresses per browser, set by the test; safe to read from any thread. A browser without
// an entry cannot be asked (absent).
class FakeBrowserTabSource final : public BrowserTabSource {
public:
    std::optional<QString> activeTabUrl(BrowserKind kind, const RunningApplication &browser) override;
    QString noAddressReason(const RunningApplication &browser) const override;

    void setUrl(BrowserKind kind, const std::optional<QString> &url);
    // What noAddressReason() answers, with "%1" replaced by the browser's name.
    void setNoAddressReason(const QString &reason);
    int calls() const;
    std::optional<BrowserKind> lastKind() const;

private:
    mutable QMutex m_mutex;
    int m_calls = 0;
    std::optional<BrowserKind> m_lastKind;
    QHash<int, std::optional<QString>> m_urls;
    QString m_reason;
};

} // namespace tolm
