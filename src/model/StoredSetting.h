#pragma once

#include "model/Preferences.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <type_traits>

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
    // The values a number preference allows (what the settings window offers).
    struct Range {
        T lowest;
        T highest;
    };

    StoredSetting(StoredSettingList &list, const char *name, const char *key, T defaultValue)
        : StoredSettingBase(list, name, key), m_default(std::move(defaultValue))
    {}
    // A stored value outside `range` (written by hand, or by another version) reads as the nearest
    // value inside it.
    StoredSetting(StoredSettingList &list, const char *name, const char *key, T defaultValue, Range range)
        requires std::is_arithmetic_v<T>
        : StoredSettingBase(list, name, key), m_default(std::move(defaultValue)), m_range(range)
    {}

    const T &defaultValue() const { return m_default; }
    const std::optional<Range> &range() const { return m_range; }
    T get() const
    {
        if constexpr (std::is_arithmetic_v<T>) {
            if (m_range)
                return std::clamp(stored(), m_range->lowest, m_range->highest);
        }
        return stored();
    }
    T operator()() const { return get(); }
    void set(const T &value) const { m_preferences.setValue(key(), QVariant::fromValue(value)); }

    QVariant defaultVariant() const override { return QVariant::fromValue(m_default); }
    QVariant variant() const override { return QVariant::fromValue(get()); }

private:
    T stored() const;

    T m_default;
    std::optional<Range> m_range;
};

template <> inline bool StoredSetting<bool>::stored() const
{
    return m_preferences.boolValue(key(), m_default);
}
template <> inline qint64 StoredSetting<qint64>::stored() const
{
    return m_preferences.integerValue(key(), m_default);
}
template <> inline double StoredSetting<double>::stored() const
{
    return m_preferences.realValue(key(), m_default);
}
template <> inline QString StoredSetting<QString>::stored() const
{
    return m_preferences.textValue(key(), m_default);
}

} // namespace tolm
