#pragma once

#include "model/Preferences.h"

#include <QSettings>

namespace tolm {

// The preference store of the application: an INI file through QSettings (by default
// <user config folder>/<organisation>/<application>.conf, ~/.config/Tolm/Tolm.conf for the application). Booleans, integers and reals are written as
// locale-free text and read back by the typed reads of Preferences; data is written as bytes.
//
// QSettings treats "/" and "\" in a key as group separators, so keys are escaped reversibly before
// they reach it ("%" -> "%25", "/" -> "%2F", "\" -> "%5C"); a key built from a group name keeps its
// exact text. Every write is flushed to disk at once.
class QSettingsPreferences final : public Preferences {
    Q_OBJECT
public:
    // The user's INI file for the application's organisation and name (defaultPath()).
    explicit QSettingsPreferences(QObject *parent = nullptr);
    // A given INI file (tests, tools).
    explicit QSettingsPreferences(const QString &iniPath, QObject *parent = nullptr);

    QVariant value(const QString &key) const override;
    QStringList keys() const override;
    void sync() override { m_settings.sync(); }
    QString fileName() const { return m_settings.fileName(); }
    static QString defaultPath();

    static QString escapedKey(const QString &key);
    static QString unescapedKey(const QString &stored);

protected:
    void writeValue(const QString &key, const QVariant &value) override;
    void removeValue(const QString &key) override;

private:
    void flush();

    QSettings m_settings;
};

} // namespace tolm
