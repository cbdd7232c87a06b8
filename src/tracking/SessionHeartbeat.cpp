#include "tracking/SessionHeartbeat.h"

#include "model/Preferences.h"

namespace tolm {

namespace {

// Entries "<session id> <milliseconds since 1970 UTC>" separated by ";" (one alone under the running
// session's key; a list there too in files written by a version between).
void readEntries(const QString &text, QList<SessionHeartbeat> &into)
{
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        if (parts.size() != 2)
            continue;
        const QUuid id = QUuid::fromString(parts.at(0));
        bool ok = false;
        const qint64 msecs = parts.at(1).toLongLong(&ok);
        if (id.isNull() || !ok)
            continue;
        const SessionHeartbeat heartbeat{id, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC)};
        if (!into.contains(heartbeat))
            into.append(heartbeat);
    }
}

QString entryText(const SessionHeartbeat &heartbeat)
{
    return heartbeat.sessionId.toString(QUuid::WithoutBraces) + QLatin1Char(' ')
         + QString::number(heartbeat.at.toMSecsSinceEpoch());
}

void storeOrRemove(Preferences &preferences, const char *key, const QString &text)
{
    if (text.isEmpty()) {
        if (preferences.contains(QLatin1String(key)))
            preferences.remove(QLatin1String(key));
    } else {
        preferences.setValue(QLatin1String(key), text);
    }
}

} // namespace

QList<SessionHeartbeat> readSessionHeartbeats(const Preferences &preferences)
{
    QList<SessionHeartbeat> heartbeats;
    readEntries(preferences.textValue(QLatin1String(kUnsavedSessionEndsKey), QString()), heartbeats);
    readEntries(preferences.textValue(QLatin1String(kSessionHeartbeatKey), QString()), heartbeats);
    return heartbeats;
}

void writeSessionHeartbeats(Preferences &preferences, const std::optional<SessionHeartbeat> &running,
                            const QList<SessionHeartbeat> &unsavedEnds)
{
    QStringList ends;
    for (const SessionHeartbeat &end : unsavedEnds)
        ends << entryText(end);
    storeOrRemove(preferences, kUnsavedSessionEndsKey, ends.join(QLatin1Char(';')));
    // Earlier versions read one entry under this key, and close a session left open at its start
    // without one: the running session's, else the latest end still to be saved, as they kept it.
    const SessionHeartbeat *single = running ? &*running : unsavedEnds.isEmpty() ? nullptr : &unsavedEnds.last();
    storeOrRemove(preferences, kSessionHeartbeatKey, single ? entryText(*single) : QString());
}

void clearSessionHeartbeats(Preferences &preferences)
{
    storeOrRemove(preferences, kUnsavedSessionEndsKey, QString());
    storeOrRemove(preferences, kSessionHeartbeatKey, QString());
}

} // namespace tolm
