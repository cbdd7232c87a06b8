/*
 * Answers idle time by trying three sources in an order chosen by the session kind and remembering
 * which one answered; probe() makes one such query only to name that source. The X screen-saver
 * extension is reached through the X link, which the constructor starts connecting in the
 * background unless there is no desktop session. The two bus sources are blocking calls on the
 * session bus. A bus source that fails stores a time in m_skipUntil, and the loop passes over it
 * until then; the extension gets no pause and is tried on every call.
 */
#include "platform/linux/LinuxIdleTimeSource.h"

#include "platform/linux/X11Connection.h"

#include <QDBusMessage>
#include <QDateTime>

#include <xcb/screensaver.h>

namespace tolm::linux_platform {

namespace {

// How long a failed bus source is passed over: 60 000 ms, one minute.
constexpr qint64 kSkipFailedSourceMs = 60 * 1000;

} // namespace

LinuxIdleTimeSource::LinuxIdleTimeSource(QByteArray display, DesktopSessionKind session, QDBusConnection sessionBus)
    : m_session(session), m_link(std::move(display)), m_bus(std::move(sessionBus))
{
    // With no desktop session the X link is never asked to connect in the background.
    if (m_session != DesktopSessionKind::None)
        m_link.connectInBackground();
}

double LinuxIdleTimeSource::secondsSinceLastInput() const
{
    // Row 1 is the Wayland order and row 0 every other session's; each row lists all three sources
    // once.
    const Source order[2][3] = {
        {Source::XScreenSaver, Source::MutterIdleMonitor, Source::FreedesktopScreenSaver},
        {Source::MutterIdleMonitor, Source::FreedesktopScreenSaver, Source::XScreenSaver},
    };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Source source : order[m_session == DesktopSessionKind::Wayland ? 1 : 0]) {
        // A reference, so that a failure below writes the pause back into the per-source array,
        // indexed by the enum's value (0 to 2).
        qint64 &skipUntil = m_skipUntil[int(source)];
        // A bus source that failed at time t is skipped by every call made before t + 60 000 ms.
        if (now < skipUntil)
            continue;
        const std::optional<double> seconds = source == Source::XScreenSaver ? fromScreenSaverExtension() : fromBus(source);
        if (seconds) {
            m_lastSource = source;
            return *seconds;
        }
        // The extension is retried as soon as the X connection is back; bus services after a pause.
        if (source != Source::XScreenSaver)
            skipUntil = now + kSkipFailedSourceMs;
    }
    // No source answered: 0 seconds, so the caller sees the user as active rather than idle.
    m_lastSource = Source::None;
    return 0.0;
}

IdleTimeProbe LinuxIdleTimeSource::probe() const
{
    // The answer is thrown away; the call is made only to update m_lastSource, which the switch
    // reads.
    secondsSinceLastInput();
    switch (lastSource()) {
    case Source::XScreenSaver:
        return {true, QStringLiteral("X server (MIT-SCREEN-SAVER)")};
    case Source::MutterIdleMonitor:
        return {true, QStringLiteral("GNOME (org.gnome.Mutter.IdleMonitor)")};
    case Source::FreedesktopScreenSaver:
        return {true, QStringLiteral("org.freedesktop.ScreenSaver")};
    case Source::None:
        break;
    }
    return {false, QString()};
}

std::optional<double> LinuxIdleTimeSource::fromScreenSaverExtension() const
{
    std::optional<double> seconds;
    m_link.withConnection([&](X11Connection &connection) {
        if (!connection.hasScreenSaver())
            return;
        X11Batch batch(connection);
        batch.add(xcb_screensaver_query_info(connection.raw(), connection.root()).sequence);
        // No reply within 250 ms leaves `seconds` empty, so the caller moves on to the next
        // source.
        if (!batch.wait(QDeadlineTimer(kCallTimeoutMs)))
            return;
        // The root window's ms_since_user_input becomes seconds: 1500 ms gives 1.5.
        if (const auto *info = batch.reply<xcb_screensaver_query_info_reply_t>(0))
            seconds = double(info->ms_since_user_input) / 1000.0;
    });
    return seconds;
}

std::optional<double> LinuxIdleTimeSource::fromBus(Source source) const
{
    // Without a session bus both bus sources fail, and the caller then pauses each for a minute.
    if (!m_bus.isConnected())
        return std::nullopt;
    QDBusMessage call;
    if (source == Source::MutterIdleMonitor)
        call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                              QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                              QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    else
        call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("/org/freedesktop/ScreenSaver"),
                                              QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("GetSessionIdleTime"));
    // Blocks the calling thread for up to kCallTimeoutMs (250 ms).
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply, a timeout or a reply without arguments counts as a failure.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = reply.arguments().constFirst().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Mutter answers in milliseconds, the freedesktop interface in seconds.
    return source == Source::MutterIdleMonitor ? double(value) / 1000.0 : double(value);
}

} // namespace tolm::linux_platform
