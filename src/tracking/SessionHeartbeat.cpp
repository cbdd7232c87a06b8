#include "tracking/SessionHeartbeat.h"

#include "model/Preferences.h"

namespace tolm {

// Stored as "<session id> <milliseconds since 1970 UTC>", entries separated by ";".
QList<SessionHeartbeat> readSessionHeartbeats(const Preferences &preferences)
{
    QList<SessionHeartbeat> heartbeats;
    const QString text = preferences.textValue(QLatin1String(kSessionHeartbeatKey), QString());
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        if (parts.size() != 2)
            continue;
        const QUuid id = QUuid::fromString(parts.at(0));
        bool ok = false;
        const qint64 msecs = parts.at(1).toLongLong(&ok);
        if (id.isNull() || !ok)
            continue;
        heartbeats.append(SessionHeartbeat{id, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC)});
    }
    return heartbeats;
}

void writeSessionHeartbeats(Preferences &preferences, const QList<SessionHeartbeat> &heartbeats)
{
    if (heartbeats.isEmpty()) {
        clearSessionHeartbeats(preferences);
        return;
    }
    QStringList entries;
    for (const SessionHeartbeat &heartbeat : heartbeats)
        entries << heartbeat.sessionId.toString(QUuid::WithoutBraces) + QLatin1Char(' ')
                       + QString::number(heartbeat.at.toMSecsSinceEpoch());
    preferences.setValue(QLatin1String(kSessionHeartbeatKey), entries.join(QLatin1Char(';')));
}

void clearSessionHeartbeats(Preferences &preferences) { preferences.remove(QLatin1String(kSessionHeartbeatKey)); }

} // namespace tolm
