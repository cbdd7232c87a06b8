/*
 * Reads and writes the five SMTP keys of the preferences and builds the server URL from host, port
 * and TLS choice.
 */
#include "mail/SmtpSettings.h"

#include "model/Preferences.h"

#include <limits>

namespace tolm {

SmtpSettings SmtpSettings::load(const Preferences &preferences)
{
    SmtpSettings settings;
    settings.host = preferences.textValue(QLatin1String(kHostKey), QString());
    const qint64 port = preferences.integerValue(QLatin1String(kPortKey), kDefaultPort);
    // A stored 0 or a value outside int reads as 465. Other values stay as stored, even unusable
    // ones such as -1 or 70000, which serverUrl then rejects.
    settings.port = port == 0 || port < std::numeric_limits<int>::min() || port > std::numeric_limits<int>::max()
                        ? kDefaultPort
                        : int(port);
    settings.username = preferences.textValue(QLatin1String(kUsernameKey), QString());
    settings.useTLS = preferences.boolValue(QLatin1String(kUseTlsKey), kDefaultUseTls);
    settings.fromName = preferences.textValue(QLatin1String(kFromNameKey), QString());
    return settings;
}

void SmtpSettings::save(Preferences &preferences) const
{
    preferences.setValue(QLatin1String(kHostKey), host);
    // Written as qint64 to match integerValue, which load reads it with.
    preferences.setValue(QLatin1String(kPortKey), qint64(port));
    preferences.setValue(QLatin1String(kUsernameKey), username);
    preferences.setValue(QLatin1String(kUseTlsKey), useTLS);
    preferences.setValue(QLatin1String(kFromNameKey), fromName);
}

QUrl SmtpSettings::serverUrl() const
{
    // Built through QUrl rather than pasted together, so that a host holding "/", "@", "?" or spaces
    // cannot turn into another server, a login or a path.
    QUrl url;
    url.setScheme(useTLS ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    // In strict mode a host that is not a valid name or address is refused; the check below then
    // returns an empty URL, as for a host holding a blank.
    url.setHost(host, QUrl::StrictMode);
    url.setPort(port);
    if (url.host().isEmpty() || !url.isValid() || port <= 0 || port > 65535)
        return QUrl();
    return url;
}

} // namespace tolm
