/*
 * Posts notifications through the org.freedesktop.Notifications session bus service and maps its
 * numeric ids back to the program's string identifiers. post sends Notify asynchronously and asks
 * the server to replace the notification shown earlier under the same identifier. The reply fills
 * two maps: m_serverIds from identifier to server id, and m_identifiers from server id back to
 * identifier. The ActionInvoked and NotificationClosed handlers use these maps. When there is no
 * bus or the call fails, postFinished reports false, the optional fallback shows the notification,
 * and fallbackClicked feeds its clicks back as the default action.
 */
#include "platform/linux/FreedesktopNotifier.h"

#include "platform/linux/PlatformLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace tolm::linux_platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection sessionBus, QString applicationName, QString desktopEntry,
                                         QObject *parent)
    : UserNotifier(parent), m_bus(std::move(sessionBus)), m_applicationName(std::move(applicationName)),
      m_desktopEntry(std::move(desktopEntry))
{
    // Without a bus connection no service signals are subscribed; post then takes the fallback
    // while the bus stays disconnected.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::setCategories(const QList<NotificationCategory> &categories) { m_categories = categories; }

void FreedesktopNotifier::requestAuthorization()
{
    // Nothing is asked of the user. The answer true is emitted from the event loop after this call
    // returns.
    QTimer::singleShot(0, this, [this] { emit authorizationAnswered(true); });
}

void FreedesktopNotifier::post(const UserNotification &notification)
{
    // Actions come as key/label pairs. The default action carries an empty label, and a category
    // with an action appends one more pair.
    QStringList actions{QString::fromLatin1(kDefaultAction), QString()};
    if (const NotificationCategory *category = categoryWithAction(notification))
        actions << category->actionIdentifier << category->actionTitle;
    QVariantMap hints;
    // Urgency 1 is the notification specification's normal level.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    if (!m_desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), m_desktopEntry);
    if (notification.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);

    auto showFallback = [this, notification] {
        emit postFinished(notification.identifier, false);
        if (m_fallback)
            m_fallback(notification, QString());
    };
    if (!m_bus.isConnected()) {
        // Deferred, so postFinished arrives after post returns on this path too, as it does on the
        // bus path.
        QTimer::singleShot(0, this, showFallback);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The replaces_id is the server id from an earlier post of the same identifier, or 0 for a new
    // notification. The timeout -1 leaves expiry to the server.
    call << m_applicationName << m_serverIds.value(notification.identifier, 0u) << QString() << notification.title
         << notification.body << actions << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notification, showFallback] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcPlatform) << "the notification service did not take a notification:" << reply.error().message();
            showFallback();
            return;
        }
        const uint serverId = reply.value();
        // The old server id's reverse entry is removed before the new pair is stored, so late
        // signals for a replaced notification map to nothing.
        m_identifiers.remove(m_serverIds.value(notification.identifier, 0u));
        m_serverIds.insert(notification.identifier, serverId);
        m_identifiers.insert(serverId, notification.identifier);
        emit postFinished(notification.identifier, true);
    });
}

void FreedesktopNotifier::fallbackClicked(const QString &notificationIdentifier)
{
    emit actionInvoked(notificationIdentifier, QString::fromLatin1(kDefaultAction));
}

const NotificationCategory *FreedesktopNotifier::categoryWithAction(const UserNotification &notification) const
{
    if (notification.categoryIdentifier.isEmpty())
        return nullptr;
    // The first category with a matching identifier and a non-empty action wins.
    for (const NotificationCategory &category : m_categories) {
        if (category.identifier == notification.categoryIdentifier && !category.actionIdentifier.isEmpty())
            return &category;
    }
    return nullptr;
}

void FreedesktopNotifier::onActionInvoked(uint serverId, const QString &actionKey)
{
    const auto it = m_identifiers.constFind(serverId);
    if (it != m_identifiers.cend())
        emit actionInvoked(*it, actionKey);
}

void FreedesktopNotifier::onClosed(uint serverId, uint)
{
    // take removes the reverse entry. The forward entry is removed only if it still holds this
    // server id, so closing an older notification does not forget a newer one posted under the
    // same identifier.
    const QString identifier = m_identifiers.take(serverId);
    if (!identifier.isEmpty() && m_serverIds.value(identifier) == serverId)
        m_serverIds.remove(identifier);
}

} // namespace tolm::linux_platform
