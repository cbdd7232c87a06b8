/*
 * Notifier double that stores categories and posted notifications, counts authorization requests,
 * and lets a test emit the user's answers as signals.
 */
#pragma once

#include "platform/UserNotifier.h"

namespace tolm {

// Records what would be shown; the test plays the user's answers.
class FakeUserNotifier final : public UserNotifier {
    Q_OBJECT
public:
    using UserNotifier::UserNotifier;

    // Each call replaces the previous categories.
    void setCategories(const QList<NotificationCategory> &categories) override { m_categories = categories; }
    void requestAuthorization() override { ++m_authorizationRequests; }
    // Posted notifications accumulate in order; nothing here removes them.
    void post(const UserNotification &notification) override { m_posted.append(notification); }

    QList<NotificationCategory> categories() const { return m_categories; }
    QList<UserNotification> posted() const { return m_posted; }
    int authorizationRequests() const { return m_authorizationRequests; }

    // Can be called whether or not authorization was requested.
    void answerAuthorization(bool granted) { emit authorizationAnswered(granted); }
    // The ids are passed through unchecked, so they need not match anything posted.
    void invoke(const QString &notificationId, const QString &actionId) { emit actionInvoked(notificationId, actionId); }

private:
    QList<NotificationCategory> m_categories;
    QList<UserNotification> m_posted;
    int m_authorizationRequests = 0;
};

} // namespace tolm
