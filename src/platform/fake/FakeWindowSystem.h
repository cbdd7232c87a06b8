#pragma once

#include "platform/WindowSystem.h"

#include <QHash>
#include <QMutex>

namespace tolm {

// Window titles and permissions set by the test; safe to read from any thread.
class FakeWindowSystem final : public WindowSystem {
public:
    bool accessibilityTrusted() const override;
    bool windowListReadable() const override;
    void requestAccessibilityAccess() override;
    std::optional<ApplicationWindows> applicationWindows(qint64 pid) const override;
    std::optional<QList<ScreenWindow>> onScreenWindows() const override;
    QString accessProblem() const override;
    void showOnAllWorkspaces(quint64 nativeWindow) override;
    // The windows asked to show on every workspace, in order.
    QList<quint64> onAllWorkspaces() const;

    void setAccessibilityTrusted(bool trusted);
    void setWindowListReadable(bool readable);
    void setApplicationWindows(qint64 pid, const ApplicationWindows &windows);
    void removeApplicationWindows(qint64 pid);
    // Absent: the list cannot be read.
    void setOnScreenWindows(const std::optional<QList<ScreenWindow>> &windows);
    int accessRequests() const;
    void setAccessProblem(const QString &problem);

    // Convenience: one focused window with `title` for `pid`, shown in both routes.
    void showSingleWindow(qint64 pid, const QString &ownerName, const QString &title, QSizeF size = {1280, 800});

private:
    mutable QMutex m_mutex;
    bool m_trusted = true;
    bool m_listReadable = true;
    int m_requests = 0;
    QString m_accessProblem;
    QHash<qint64, ApplicationWindows> m_windows;
    std::optional<QList<ScreenWindow>> m_screen = QList<ScreenWindow>{};
    QList<quint64> m_onAllWorkspaces;
};

} // namespace tolm
