/*
 * Keeps the system's login item in line with a stored preference. At start-up the choice is
 * reapplied only when it is on; a user toggle stores the choice first, then changes the entry.
 */
#include "shell/LoginItemPolicy.h"

#include "model/Preferences.h"
#include "platform/LoginItem.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLoginItem, "tolm.shell.loginitem")

namespace tolm {

bool LoginItemPolicy::userWantsLaunchAtLogin() const
{
    // Defaults to true, so a user who never chose gets launch at login.
    return m_preferences.boolValue(QString::fromLatin1(kChoiceKey), true);
}

void LoginItemPolicy::applyAtStartup()
{
    if (!userWantsLaunchAtLogin())
        return;
    QString error;
    if (!m_item.registerItem(&error))
        qCWarning(lcLoginItem) << "cannot register the login item:" << error;
}

QString LoginItemPolicy::setEnabledByUser(bool enabled)
{
    m_preferences.setValue(QString::fromLatin1(kChoiceKey), enabled);
    QString error;
    const bool ok = enabled ? m_item.registerItem(&error) : m_item.unregisterItem(&error);
    if (ok)
        return QString();
    qCWarning(lcLoginItem) << "cannot change the login item:" << error;
    // A failure without a message still returns non-empty text, because an empty return means
    // success.
    return error.isEmpty() ? QStringLiteral("unknown error") : error;
}

} // namespace tolm
