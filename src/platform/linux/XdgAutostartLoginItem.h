#pragma once

#include "platform/LoginItem.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace tolm::linux_platform {

// Starting at login through an XDG autostart entry: $XDG_CONFIG_HOME/autostart/<name>.desktop
// (~/.config/autostart when XDG_CONFIG_HOME is unset or not an absolute path).
//
// An entry that the desktop turned off (Hidden=true, or X-GNOME-Autostart-enabled=false) counts as not
// registered; registering writes the entry afresh.
class XdgAutostartLoginItem final : public LoginItem {
public:
    XdgAutostartLoginItem(QString entryName, QString displayName, QStringList command,
                          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    bool isRegistered() const override;
    bool registerItem(QString *error = nullptr) override;
    bool unregisterItem(QString *error = nullptr) override;

    QString entryPath() const;
    // The entry's text.
    QByteArray entryText() const;

private:
    QString m_entryName;
    QString m_displayName;
    QStringList m_command;
    QProcessEnvironment m_environment;
};

// A command line written as the value of a desktop entry's Exec key: arguments quoted where the
// desktop-entry rules ask for it, then escaped as a string value.
QString desktopExecValue(const QStringList &command);

} // namespace tolm::linux_platform
