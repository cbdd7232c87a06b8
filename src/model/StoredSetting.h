#pragma once

#include "model/Preferences.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace tolm {

class StoredSettingBase;

// The stored preferences of one settings object, in declaration order, with the store behind them.
class StoredSettingList {
public:
    explicit StoredSettingList(Preferences &preferences) : m_preferences(preferences) {}
    Preferences &preferences() const { return m_preferences; }
    const QList<const StoredSettingBase *> &all() const { return m_settings; }
    void add(const StoredSettingBase *setting) { m_settings.append(setting); }

private:
    Preferences &m_preferences;
    QList<const StoredSettingBase *> m_settings;
};

// One preference bound to its key and default; it keeps no copy of the value. Read with `s()` or
// `s.get()`, write with `s.set(v)`. A key that holds nothing reads as the default; reading never
// writes.
class StoredSettingBase {
public:
    StoredSettingBase(StoredSettingList &list, const char *name, const char *key)
        : m_preferences(list.preferences()), m_name(QString::fromLatin1(name)), m_key(QString::fromLatin1(key))
    {
        list.add(this);
    }
    virtual ~StoredSettingBase() = default;
    StoredSettingBase(const StoredSettingBase &) = delete;
    StoredSettingBase &operator=(const StoredSettingBase &) = delete;

    // The property name ("invoiceVatRate") and the key in the store ("inv.vatRate").
    const QString &name() const { return m_name; }
    const QString &key() const { return m_key; }
    virtual QVariant defaultVariant() const = 0;
    virtual QVariant variant() const = 0;
    // Removes the stored value, so the preference reads as its default again.
    void reset() const { m_preferences.remove(m_key); }

protected:
    Preferences &m_preferences;

private:
    QString m_name;
    QString m_key;
};

template <typename T> class StoredSetting final : public StoredSettingBase {
public:
    StoredSetting(StoredSettingList &list, const char *name, const char *key, T defaultValue)
        : StoredSettingBase(list, name, key), m_default(std::move(defaultValue))
    {}

    const T &defaultValue() const { return m_default; }
    T get() const;
    T operator()() const { return get(); }
    void set(const T &value) const { m_preferences.setValue(key(), QVariant::fromValue(value)); }

    QVariant defaultVariant() const override { return QVariant::fromValue(m_default); }
    QVariant variant() const override { return QVariant::fromValue(get()); }

private:
    T m_default;
};

template <> inline bool StoredSetting<bool>::get() const
{
    return m_preferences.boolValue(key(), m_default);
}
template <> inline qint64 StoredSetting<qint64>::get() const
{
    return m_preferences.integerValue(key(), m_default);
}
template <> inline double StoredSetting<double>::get() const
{
    return m_preferences.realValue(key(), m_default);
}
template <> inline QString StoredSetting<QString>::get() const
{
    return m_preferences.textValue(key(), m_default);
}

} // namespace tolm
