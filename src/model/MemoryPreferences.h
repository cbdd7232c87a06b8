#pragma once

#include "model/Preferences.h"

#include <QMap>

namespace tolm {

// A preference store in memory, for tests: values keep the type they were written with.
class MemoryPreferences final : public Preferences {
    Q_OBJECT
public:
    using Preferences::Preferences;

    QVariant value(const QString &key) const override { return m_values.value(key); }
    QStringList keys() const override { return m_values.keys(); }
    // How many writes and removals have reached the store (reads must leave it at 0).
    int writeCount() const { return m_writeCount; }

protected:
    void writeValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;

private:
    QMap<QString, QVariant> m_values;
    int m_writeCount = 0;
};

} // namespace tolm
