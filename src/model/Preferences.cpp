/*
 * Holds the backend-independent half of Preferences. setValue and remove check the key and value,
 * call the backend's writeValue or removeValue, then emit changed. The typed reads turn whatever
 * the backend returns into a bool, integer, real, text or bytes. A backend may hand scalars back
 * as strings (an INI file stores text), so each read accepts both native types and their text
 * forms. A value that fits none of a read's forms is logged through warnWrongKind and replaced by
 * the caller's fallback.
 */
#include "model/Preferences.h"

#include "model/Numbers.h"

#include <QLocale>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcPreferences, "tolm.model.preferences")

namespace tolm {

namespace {

bool isReal(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// Only these five ids count as integers; any other numeric id goes down the wrong-kind path of a
// read.
bool isInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

void warnWrongKind(const QString &key, const QVariant &value, const char *wanted)
{
    qCWarning(lcPreferences) << "preference" << key << "holds" << value << "which is not" << wanted
                             << "- reading the default";
}

} // namespace

void Preferences::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty()) {
        qCWarning(lcPreferences) << "refusing to store under an empty key";
        return;
    }
    // An invalid QVariant means deletion, so setValue(key, QVariant()) acts exactly like
    // remove(key), changed signal included.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    // A refused write neither reaches the backend nor emits changed.
    if (isReal(value) && !std::isfinite(value.toDouble())) {
        qCWarning(lcPreferences) << "refusing to store a non-finite number under" << key;
        return;
    }
    writeValue(key, value);
    // Emitted only after the backend write, so a slot that reads the key sees the new value.
    emit changed(key);
}

void Preferences::remove(const QString &key)
{
    // An empty key would name the whole store in some backends (QSettings::remove("") clears it).
    if (key.isEmpty()) {
        qCWarning(lcPreferences) << "refusing to remove an empty key";
        return;
    }
    removeValue(key);
    emit changed(key);
}

bool Preferences::boolValue(const QString &key, bool fallback) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // Any nonzero integer is true: a stored 2 reads as true, 0 as false.
    if (isInteger(stored))
        return stored.toLongLong() != 0;
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        // Only these exact texts are accepted: "True" or "yes" are logged and read as the
        // fallback.
        if (text == u"true" || text == u"1")
            return true;
        if (text == u"false" || text == u"0")
            return false;
    }
    warnWrongKind(key, stored, "a Boolean");
    return fallback;
}

qint64 Preferences::integerValue(const QString &key, qint64 fallback) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    // A Boolean reads as 1 or 0.
    if (isInteger(stored) || stored.typeId() == QMetaType::Bool)
        return stored.toLongLong();
    std::optional<qint64> whole;
    if (isReal(stored)) {
        whole = truncatedInt64(stored.toDouble());
    } else if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        // Strict integer parsing comes first so that a large integer keeps its exact value instead
        // of passing through a double, which cannot hold every 64-bit integer.
        whole = parseStrictInt64(text);
        if (!whole) {
            // A real written as text ("2.0", "1e3") reads as its whole part.
            bool ok = false;
            const double real = text.toDouble(&ok);
            if (ok)
                whole = truncatedInt64(real);
        }
    }
    if (whole)
        return *whole;
    warnWrongKind(key, stored, "an integer");
    return fallback;
}

double Preferences::realValue(const QString &key, double fallback) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    bool ok = false;
    double real = 0;
    if (isReal(stored) || isInteger(stored)) {
        real = stored.toDouble();
        ok = true;
    } else if (stored.typeId() == QMetaType::QString) {
        real = stored.toString().toDouble(&ok); // QString::toDouble is locale-free
    }
    // Text that parses to an infinity or NaN is refused here too, keeping the promise that this
    // read is always finite.
    if (ok && std::isfinite(real))
        return real;
    warnWrongKind(key, stored, "a finite number");
    return fallback;
}

QString Preferences::textValue(const QString &key, const QString &fallback) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    switch (stored.typeId()) {
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::QStringList: // an INI line with unquoted commas, edited by hand
        return stored.toStringList().join(QStringLiteral(", "));
    // Bytes are never read as text; they fall through to the warning.
    case QMetaType::QByteArray:
        break;
    default:
        if (isReal(stored))
            return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
        if (isInteger(stored) || stored.typeId() == QMetaType::Bool)
            return stored.toString();
    }
    warnWrongKind(key, stored, "a text");
    return fallback;
}

std::optional<QByteArray> Preferences::dataValue(const QString &key) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return std::nullopt;
    // Only a native byte array counts; a string stored under the key is refused.
    if (stored.typeId() == QMetaType::QByteArray)
        return stored.toByteArray();
    warnWrongKind(key, stored, "data");
    return std::nullopt;
}

} // namespace tolm
