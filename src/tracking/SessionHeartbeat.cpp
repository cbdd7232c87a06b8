#include "tracking/SessionHeartbeat.h"

#include "model/Preferences.h"


namespace tolm {

// Stored as "<session id> <milliseconds since 1970 UTC>".
std::optional<SessionHeartbeat> readSessionHeartbeat(const Preferences &preferences)
{
    const QString text = preferences.textValue(QLatin1String(kSessionHeartbeatKey), QString());
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    const QUuid id = QUuid::fromString(parts.at(0));
    bool ok = false;
    const qint64 msecs = parts.at(1).toLongLong(&ok);
    if (id.isNull() || !ok)
        return std::nullopt;
    return SessionHeartbeat{id, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC)};
}

void writeSessionHeartbeat(Preferences &preferences, const SessionHeartbeat &heartbeat)
{
    preferences.setValue(QLatin1String(kSessionHeartbeatKey),
                         heartbeat.sessionId.toString(QUuid::WithoutBraces) + QLatin1Char(' ')
                             + QString::number(heartbeat.at.toMSecsSinceEpoch()));
}

void clearSessionHeartbeat(Preferences &preferences) { preferences.remove(QLatin1String(kSessionHeartbeatKey)); }

} // namespace tolm
