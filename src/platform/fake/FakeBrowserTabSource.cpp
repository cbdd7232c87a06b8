/*
 * Test double for reading a browser's active-tab address: a mutex-guarded table keyed by browser
 * kind, plus a call counter and the last kind asked, so a test can check which browser was queried
 * and how often.
 */
#include "platform/fake/FakeBrowserTabSource.h"

namespace tolm {

std::optional<QString> FakeBrowserTabSource::activeTabUrl(BrowserKind kind, const RunningApplication &)
{
    QMutexLocker lock(&m_mutex);
    ++m_calls;
    m_lastKind = kind;
    // Keys are the enum's int value; a kind never set answers nullopt, just like one set to
    // nullopt.
    return m_urls.value(int(kind), std::nullopt);
}

void FakeBrowserTabSource::setUrl(BrowserKind kind, const std::optional<QString> &url)
{
    QMutexLocker lock(&m_mutex);
    m_urls.insert(int(kind), url);
}

QString FakeBrowserTabSource::noAddressReason(const RunningApplication &browser) const
{
    QMutexLocker lock(&m_mutex);
    // Without "%1" the reason comes back exactly as set, so a plain text needs no placeholder.
    return m_reason.contains(QLatin1String("%1")) ? m_reason.arg(browser.name) : m_reason;
}

void FakeBrowserTabSource::setNoAddressReason(const QString &reason)
{
    QMutexLocker lock(&m_mutex);
    m_reason = reason;
}

int FakeBrowserTabSource::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

std::optional<BrowserKind> FakeBrowserTabSource::lastKind() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastKind;
}

} // namespace tolm
