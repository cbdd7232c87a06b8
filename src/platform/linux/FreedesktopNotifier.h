#pragma once

#include "platform/UserNotifier.h"

#include <QDBusConnection>
#include <QHash>

#include <functional>

namespace tolm::linux_platform {

// Desktop notifications through the freedesktop notification service (org.freedesktop.Notifications)
// on the session bus, with the category's action as a button and a click on the notification reported
// as the default action.
//
// When no notification service answers, the notification goes to the fallback the shell installs (the
// tray icon's message); the shell reports a click on that message through fallbackClicked(), as the
// default action, like a click on a notification's body. A message has no buttons: its category's
// action is not offered there (a click is the usual way to dismiss a message, and must not switch
// anything off). Desktops ask no permission for notifications, so authorisation is always granted.
class FreedesktopNotifier final : public UserNotifier {
    Q_OBJECT
public:
    // `clickActionTitle`: the title of what a click on the message does, for the message to say; empty
    // when it does nothing more than report the default action.
    using Fallback = std::function<void(const UserNotification &notification, const QString &clickActionTitle)>;

    explicit FreedesktopNotifier(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                 QString applicationName = QStringLiteral("Tolm"),
                                 QString desktopEntry = QStringLiteral("tolm"), QObject *parent = nullptr);

    void setCategories(const QList<NotificationCategory> &categories) override;
    void requestAuthorization() override;
    void post(const UserNotification &notification) override;

    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }
    // The user clicked the fallback message shown for `notificationIdentifier`: reports the default action.
    void fallbackClicked(const QString &notificationIdentifier);

signals:
    // A post was answered (true: the service shows it; false: it went to the fallback).
    void postFinished(const QString &notificationIdentifier, bool shownByService);

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onClosed(uint serverId, uint reason);

private:
    const NotificationCategory *categoryWithAction(const UserNotification &notification) const;

    QDBusConnection m_bus;
    QString m_applicationName;
    QString m_desktopEntry;
    QList<NotificationCategory> m_categories;
    QHash<QString, uint> m_serverIds;      // our identifier → the service's id
    QHash<uint, QString> m_identifiers;    // the service's id → our identifier
    Fallback m_fallback;
};

} // namespace tolm::linux_platform
