/*
 * Converts the stored preferences to a versioned JSON snapshot and back. take walks every key
 * except the machine keys, tags each value with its kind through encode, and writes compact JSON
 * with a format marker and version. read checks the marker and version, decodes every value and
 * fails as a whole on any unreadable one; putBack then makes the preferences match that map
 * exactly. machineKeys lists the keys that take, read and putBack all leave out, and
 * holdsUserValues reports whether any other key is present.
 */
#include "settings/PreferencesSnapshot.h"

#include "model/Preferences.h"
#include "settings/BackupLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolm::preferences_snapshot {

namespace {

const QString kFormat = QStringLiteral("tolm-preferences");
// read refuses snapshots whose version is higher than this; equal, lower or missing versions are
// accepted.
constexpr int kVersion = 1;

// One value as {"<kind>": value}; integers as decimal text, so that no digit is lost to a double.
std::optional<QJsonObject> encode(const QVariant &value)
{
    // Types not listed here, such as dates, give no value; take logs them and leaves them out of
    // the snapshot.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QJsonObject{{QStringLiteral("bool"), value.toBool()}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // Every integer width goes through qint64 as text: 9007199254740993 would become
        // 9007199254740992 as a JSON double.
        return QJsonObject{{QStringLiteral("integer"), QString::number(value.toLongLong())}};
    case QMetaType::Double:
    case QMetaType::Float:
        return QJsonObject{{QStringLiteral("real"), value.toDouble()}};
    case QMetaType::QString:
        return QJsonObject{{QStringLiteral("text"), value.toString()}};
    case QMetaType::QByteArray:
        return QJsonObject{{QStringLiteral("bytes"), QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QStringList:
        return QJsonObject{{QStringLiteral("texts"), QJsonArray::fromStringList(value.toStringList())}};
    default:
        break;
    }
    return std::nullopt;
}

std::optional<QVariant> decode(const QJsonValue &stored)
{
    const QJsonObject object = stored.toObject();
    // A stored value must be an object with exactly one kind key; an empty object or one with two
    // keys is refused.
    if (object.size() != 1)
        return std::nullopt;
    const QString kind = object.constBegin().key();
    const QJsonValue value = object.constBegin().value();
    if (kind == QLatin1String("bool") && value.isBool())
        return QVariant(value.toBool());
    // Integers come back as qint64 whatever width they were written with.
    if (kind == QLatin1String("integer") && value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(number)) : std::nullopt;
    }
    if (kind == QLatin1String("real") && value.isDouble())
        return QVariant(value.toDouble());
    if (kind == QLatin1String("text") && value.isString())
        return QVariant(value.toString());
    if (kind == QLatin1String("bytes") && value.isString()) {
        // AbortOnBase64DecodingErrors makes any invalid character fail the value instead of being
        // skipped.
        const auto bytes = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        return bytes ? std::optional<QVariant>(QVariant(*bytes)) : std::nullopt;
    }
    if (kind == QLatin1String("texts") && value.isArray()) {
        QStringList texts;
        // One non-string item fails the whole list.
        for (const QJsonValue item : value.toArray()) {
            if (!item.isString())
                return std::nullopt;
            texts << item.toString();
        }
        return QVariant(texts);
    }
    return std::nullopt;
}

} // namespace

QStringList machineKeys()
{
    return {QStringLiteral("backup.useCustomPath"), QStringLiteral("backup.customPath"),
            QStringLiteral("morvanetolm.pendingRestore"), QStringLiteral("morvanetolm.lastLaunchedVersion")};
}

QByteArray take(const Preferences &preferences)
{
    const QStringList skipped = machineKeys();
    QJsonObject values;
    for (const QString &key : preferences.keys()) {
        if (skipped.contains(key))
            continue;
        const QVariant value = preferences.value(key);
        // Values that cannot be encoded are logged and skipped rather than failing the snapshot.
        if (const auto encoded = encode(value))
            values.insert(key, *encoded);
        else
            qCWarning(lcBackup) << "preference" << key << "of type" << value.typeName() << "is not backed up";
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), kFormat},
                                     {QStringLiteral("version"), kVersion},
                                     {QStringLiteral("values"), values}})
        .toJson(QJsonDocument::Compact);
}

std::optional<QVariantMap> read(const QByteArray &document, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parse);
    const QJsonObject root = json.object();
    // A JSON syntax error reports the parser's message; valid JSON without the format marker or a
    // values object reports "not a snapshot". error must point to a string whenever read can fail.
    if (parse.error != QJsonParseError::NoError || root.value(QStringLiteral("format")).toString() != kFormat ||
        !root.value(QStringLiteral("values")).isObject()) {
        *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not a snapshot");
        return std::nullopt;
    }
    if (root.value(QStringLiteral("version")).toInt() > kVersion) {
        *error = QStringLiteral("written by a newer version");
        return std::nullopt;
    }
    const QStringList skipped = machineKeys();
    QVariantMap values;
    const QJsonObject stored = root.value(QStringLiteral("values")).toObject();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // Machine keys present in the file are ignored, and empty keys are dropped.
        if (it.key().isEmpty() || skipped.contains(it.key()))
            continue;
        const std::optional<QVariant> value = decode(it.value());
        // One unreadable value fails the whole read, so no partial map is ever returned.
        if (!value) {
            *error = QStringLiteral("the value of %1 cannot be read").arg(it.key());
            return std::nullopt;
        }
        values.insert(it.key(), *value);
    }
    return values;
}

void putBack(Preferences &preferences, const QVariantMap &values)
{
    const QStringList kept = machineKeys();
    // Keys absent from the snapshot are removed first, so afterwards the user keys are exactly the
    // snapshot's: stored {a, b} restored from {b, c} ends with {b, c}.
    for (const QString &key : preferences.keys()) {
        if (!kept.contains(key) && !values.contains(key))
            preferences.remove(key);
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!kept.contains(it.key()))
            preferences.setValue(it.key(), it.value());
    }
    // sync is called once, after every removal and write.
    preferences.sync();
}

bool holdsUserValues(const Preferences &preferences)
{
    const QStringList kept = machineKeys();
    for (const QString &key : preferences.keys()) {
        // Any key outside the machine list counts as a user value.
        if (!kept.contains(key))
            return true;
    }
    return false;
}

} // namespace tolm::preferences_snapshot
