#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace tolm {

// A kind of notification with the one action button it offers.
struct NotificationCategory {
    QString identifier;
    QString actionIdentifier;
    QString actionTitle;
    bool destructive = false;

    bool operator==(const NotificationCategory &) const = default;
};

// One notification to show at once.
struct UserNotification {
    QString identifier;          // unique per notification; a later post with the same id replaces it
    QString title;
    QString body;
    QString categoryIdentifier;  // empty: no action button
    bool sound = true;           // play the desktop's default notification sound

    bool operator==(const UserNotification &) const = default;
};

// Desktop notifications with one action button.
//
// Lives on the main thread; every method returns at once and reports failures only through its
// signals (posting is fire-and-forget).
class UserNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UserNotifier() override = default;

    // The identifier reported by actionInvoked() when the user clicks the notification itself.
    static constexpr const char *kDefaultAction = "default";

    // Replaces the set of known categories. A notification names its category by identifier.
    virtual void setCategories(const QList<NotificationCategory> &categories) = 0;
    // Asks for permission to show notifications; answered once through authorizationAnswered().
    // Desktops without such a permission answer true at once (queued, never inside this call).
    virtual void requestAuthorization() = 0;
    // Shows the notification at once, whether or not this application is in front.
    virtual void post(const UserNotification &notification) = 0;

signals:
    void authorizationAnswered(bool granted);
    // The user chose `actionIdentifier` (a category's action, or kDefaultAction) on the notification
    // posted with `notificationIdentifier`.
    void actionInvoked(const QString &notificationIdentifier, const QString &actionIdentifier);
};

} // namespace tolm
