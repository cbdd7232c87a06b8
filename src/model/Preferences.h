#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tolm {

// The user's preference store: values under plain text keys ("idleThresholdMinutes", "inv.vatRate",
// "morvane.groupBudget.<group name>"). A key that holds nothing reads as absent; reading never writes.
// Writes are visible to the next read at once, and every write or removal is announced by `changed`.
//
// Backends: QSettingsPreferences (the INI file of the user's configuration) and MemoryPreferences
// (in memory, for tests).
class Preferences : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The value under `key`, or an invalid QVariant when the key holds nothing.
    virtual QVariant value(const QString &key) const = 0;
    bool contains(const QString &key) const { return value(key).isValid(); }
    // Every key that holds a value.
    virtual QStringList keys() const = 0;
    // Writes what is still only in memory to the storage now (before the process ends without the
    // usual clean-up). Nothing to do for a store that writes at once.
    virtual void sync() {}

    // Stores `value` under `key`. A real that is not finite (NaN, infinity) and an empty key are
    // refused with a warning; an invalid QVariant removes the key.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed reads: the stored value when it has (or converts exactly to) the type, otherwise
    // `fallback`; a stored value of the wrong kind is logged and read as the fallback.
    bool boolValue(const QString &key, bool fallback) const;
    qint64 integerValue(const QString &key, qint64 fallback) const;
    double realValue(const QString &key, double fallback) const; // never NaN or infinite
    QString textValue(const QString &key, const QString &fallback) const;
    // Raw bytes (an image file); absent when the key holds nothing or no bytes.
    std::optional<QByteArray> dataValue(const QString &key) const;

signals:
    void changed(const QString &key);

protected:
    virtual void writeValue(const QString &key, const QVariant &value) = 0;
    virtual void removeValue(const QString &key) = 0;
};

} // namespace tolm
