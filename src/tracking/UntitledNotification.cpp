/*
 * Builds the untitled-project reminder and its category, and formats its time stamp so that
 * reminders posted at different moments get different identifiers.
 */
#include "tracking/UntitledNotification.h"

#include <charconv>

namespace tolm {

NotificationCategory untitledReminderCategory()
{
    return NotificationCategory{QString::fromLatin1(kUntitledCategory), QString::fromLatin1(kDisableUntitledAction),
                                QStringLiteral("Vypnúť upozornenia"), true};
}

QString secondsSince1970Text(const QDateTime &at)
{
    const double seconds = double(at.toMSecsSinceEpoch()) / 1000.0;
    char buffer[64];
    // With a fixed format and no precision, to_chars writes the shortest digits that read back as
    // the same double, never an exponent.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // A whole second prints without a point, so 1767600000 becomes "1767600000.0", while a quarter
    // second already reads "1767600000.25".
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

UserNotification untitledReminderNotification(const QString &projectName, const QDateTime &now)
{
    UserNotification notification;
    notification.identifier = QStringLiteral("untitled-") + projectName + QLatin1Char('-') + secondsSince1970Text(now);
    notification.title = QLatin1Char('(') + projectName + QLatin1Char(')');
    notification.body = QStringLiteral("Pomenuj a ulož si projekt");
    notification.categoryIdentifier = QString::fromLatin1(kUntitledCategory);
    notification.sound = true;
    return notification;
}

} // namespace tolm
