#pragma once

#include "platform/IdleTimeSource.h"
#include "platform/linux/DesktopSession.h"
#include "platform/linux/X11Link.h"

#include <QDBusConnection>

#include <atomic>
#include <optional>

namespace tolm::linux_platform {

// Time since the last keyboard or mouse input, from the first source that answers:
//  - the X server's screen-saver extension (MIT-SCREEN-SAVER), which sees every input device of an X11
//    session;
//  - GNOME's idle monitor (org.gnome.Mutter.IdleMonitor) on the session bus, which sees the input of a
//    GNOME Wayland session;
//  - org.freedesktop.ScreenSaver's GetSessionIdleTime (KDE and others).
// On a Wayland session the two bus sources come first: XWayland's screen saver only sees the input that
// goes to X11 windows. Each bus call waits at most 250 ms; a source that fails is skipped for a minute.
// Without any source the answer is 0 (never idle).
class LinuxIdleTimeSource final : public IdleTimeSource {
public:
    enum class Source { XScreenSaver, MutterIdleMonitor, FreedesktopScreenSaver, None };
    static constexpr int kCallTimeoutMs = 250;

    explicit LinuxIdleTimeSource(QByteArray display = {}, DesktopSessionKind session = desktopSessionKind(),
                                 QDBusConnection sessionBus = QDBusConnection::sessionBus());

    double secondsSinceLastInput() const override;
    IdleTimeProbe probe() const override;
    // The source that gave the last answer.
    Source lastSource() const { return m_lastSource.load(); }

private:
    std::optional<double> fromScreenSaverExtension() const;
    std::optional<double> fromBus(Source source) const;

    DesktopSessionKind m_session;
    mutable X11Link m_link;
    QDBusConnection m_bus;
    mutable std::atomic<Source> m_lastSource{Source::None};
    mutable qint64 m_skipUntil[3] = {0, 0, 0}; // per source, msecs since the epoch
};

} // namespace tolm::linux_platform
