/*
 * Converts one e-mail log entry to and from a JSON object, and a whole log to and from JSON array
 * text through the shared array helpers. Reading is strict for the four required keys and lenient
 * for "failure".
 */
#include "model/EmailLogEntry.h"

#include "model/JsonArray.h"
#include "model/ReferenceDate.h"
#include "model/UuidText.h"

namespace tolm {

std::optional<QJsonObject> EmailLogEntry::toJson() const
{
    // An invalid date has no reference-seconds value, so the entry is not written at all rather
    // than written with a wrong date.
    if (!date.isValid())
        return std::nullopt;
    QJsonObject object{
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("email"), email},
        {QStringLiteral("date"), referenceSecondsFromDate(date)},
        {QStringLiteral("isReminder"), isReminder},
    };
    // Without a failure the key is left out, so a successful sending has only the four keys that
    // older readers expect.
    if (failure)
        object.insert(QStringLiteral("failure"), *failure);
    return object;
}

std::optional<EmailLogEntry> EmailLogEntry::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue email = object.value(QStringLiteral("email"));
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue isReminder = object.value(QStringLiteral("isReminder"));
    // The types are checked first: a number given as text, or a missing key, rejects the whole
    // entry.
    if (!id.isString() || !email.isString() || !date.isDouble() || !isReminder.isBool())
        return std::nullopt;
    const std::optional<QUuid> uuid = uuidFromText(id.toString());
    const std::optional<QDateTime> when = dateFromReferenceSeconds(date.toDouble());
    if (!uuid || !when)
        return std::nullopt;
    EmailLogEntry entry{*uuid, email.toString(), *when, isReminder.toBool()};
    // A "failure" of any other type, or none at all, leaves the entry counted as a successful
    // sending.
    if (const QJsonValue failure = object.value(QStringLiteral("failure")); failure.isString())
        entry.failure = failure.toString();
    return entry;
}

std::optional<QString> emailLogToJson(const QList<EmailLogEntry> &entries)
{
    return encodeJsonArray(entries);
}

std::optional<QList<EmailLogEntry>> emailLogFromJson(const QString &json)
{
    return decodeJsonArray<EmailLogEntry>(json);
}

} // namespace tolm
