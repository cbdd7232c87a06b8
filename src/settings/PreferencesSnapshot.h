#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tolm {

class Preferences;

// The preferences as a backup carries them: every key with its value (text, number, Boolean, list of
// texts or raw bytes such as the logo), as a JSON document. The SMTP password lives in the keychain
// and never among the preferences, so no snapshot holds it.
//
// The keys that describe this computer rather than the user's data stay out of snapshots and are kept
// when a snapshot is put back: where the backups are kept, whether a restore waits, and which version
// last started.
namespace preferences_snapshot {

// The archive entry that holds the snapshot.
inline constexpr char kEntryName[] = "preferences.json";
// The largest snapshot a restore reads (logos and stamps are stored as bytes).
inline constexpr qint64 kMaxBytes = qint64(64) << 20;

QStringList machineKeys();

QByteArray take(const Preferences &preferences);
// The values of a snapshot; nothing (and why) when the document is not one.
std::optional<QVariantMap> read(const QByteArray &document, QString *error);
// Replaces the preferences by the snapshot's values, keeping the machine keys.
void putBack(Preferences &preferences, const QVariantMap &values);
// Whether the preferences hold anything of the user's (a key besides the machine keys).
bool holdsUserValues(const Preferences &preferences);

} // namespace preferences_snapshot
} // namespace tolm
