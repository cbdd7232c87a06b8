/*
 * Reads and writes the update feed's JSON object. fromJson accepts only a parsable top-level
 * object whose four required keys have the expected JSON types, and refuses a wrong type for
 * either optional key. toJson writes the same keys in compact form.
 */
#include "updates/AppRelease.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tolm {

namespace {

// A JSON number that is a whole number a 64-bit signed integer holds.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    // A string such as "5" or a bool is refused; only JSON numbers get past here.
    if (!value.isDouble())
        return std::nullopt;
    const QVariant variant = value.toVariant();
    // When the value's variant already carries an integer type it is taken as is, without the
    // checks on the double below.
    if (variant.typeId() == QMetaType::LongLong || variant.typeId() == QMetaType::Int)
        return variant.toLongLong();
    const double number = value.toDouble();
    // The double must be finite, whole and within ±9e15, below 2^53, where every whole double is
    // exact: 12.0 gives 12, while 12.5 and 1e20 give nothing.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace

std::optional<AppRelease> AppRelease::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error, or a top-level array or scalar, yields nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    const QJsonValue version = object.value(QStringLiteral("version"));
    const QJsonValue notes = object.value(QStringLiteral("releaseNotes"));
    const QJsonValue zip = object.value(QStringLiteral("zipURL"));
    const std::optional<qint64> build = wholeNumber(object.value(QStringLiteral("buildNumber")));
    // A missing key reads as undefined and fails its type check just like a wrong type.
    if (!version.isString() || !notes.isString() || !zip.isString() || !build)
        return std::nullopt;

    AppRelease release;
    release.version = version.toString();
    release.buildNumber = *build;
    release.releaseNotes = notes.toString();
    release.zipURL = zip.toString();

    const QJsonValue critical = object.value(QStringLiteral("criticalUpdate"));
    // Absent or null leaves criticalUpdate unset, so isCritical is false; a number or string makes
    // the whole document unreadable.
    if (critical.isBool())
        release.criticalUpdate = critical.toBool();
    else if (!critical.isUndefined() && !critical.isNull())
        return std::nullopt;

    const QJsonValue signature = object.value(QStringLiteral("signature"));
    // Absent or null leaves the signature empty; any other non-string type refuses the document.
    if (signature.isString())
        release.signature = signature.toString();
    else if (!signature.isUndefined() && !signature.isNull())
        return std::nullopt;
    return release;
}

QByteArray AppRelease::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("buildNumber"), buildNumber);
    object.insert(QStringLiteral("releaseNotes"), releaseNotes);
    object.insert(QStringLiteral("zipURL"), zipURL);
    // An unset value is omitted, but an explicit false is written.
    if (criticalUpdate)
        object.insert(QStringLiteral("criticalUpdate"), *criticalUpdate);
    if (!signature.isEmpty())
        object.insert(QStringLiteral("signature"), signature);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace tolm
