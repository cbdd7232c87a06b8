#include "model/RecurringFrequency.h"

#include "model/KeyText.h"
#include "model/RawValueEnum.h"

#include <algorithm>

namespace tolm {

QString rawValue(RecurringFrequency frequency)
{
    switch (frequency) {
    case RecurringFrequency::none:
        return QStringLiteral(""); // empty, not null: it is stored as a text
    case RecurringFrequency::weekly:
        return QStringLiteral("weekly");
    case RecurringFrequency::monthly:
        return QStringLiteral("monthly");
    case RecurringFrequency::quarterly:
        return QStringLiteral("quarterly");
    case RecurringFrequency::yearly:
        return QStringLiteral("yearly");
    }
    return {};
}

std::optional<RecurringFrequency> recurringFrequencyFromRawValue(QStringView raw)
{
    return caseFromRawValue(kRecurringFrequencies, raw);
}

QString displayName(RecurringFrequency frequency)
{
    switch (frequency) {
    case RecurringFrequency::none:
        return keyText(QT_TRANSLATE_NOOP("keys", "recurring_none"));
    case RecurringFrequency::weekly:
        return keyText(QT_TRANSLATE_NOOP("keys", "recurring_weekly"));
    case RecurringFrequency::monthly:
        return keyText(QT_TRANSLATE_NOOP("keys", "recurring_monthly"));
    case RecurringFrequency::quarterly:
        return keyText(QT_TRANSLATE_NOOP("keys", "recurring_quarterly"));
    case RecurringFrequency::yearly:
        return keyText(QT_TRANSLATE_NOOP("keys", "recurring_yearly"));
    }
    return {};
}

std::optional<QDateTime> nextDate(RecurringFrequency frequency, const QDateTime &date, const QDate &start)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime local = date.toLocalTime();
    int months = 0;
    switch (frequency) {
    case RecurringFrequency::none:
        return std::nullopt;
    case RecurringFrequency::weekly: {
        const QDateTime next = local.addDays(7);
        return next.isValid() ? std::optional(next) : std::nullopt;
    }
    case RecurringFrequency::monthly:
        months = 1;
        break;
    case RecurringFrequency::quarterly:
        months = 3;
        break;
    case RecurringFrequency::yearly:
        months = 12;
        break;
    }
    // The day the schedule is on: that of `date`, or the start's when `date` lies short of it on a
    // 28th to 30th, where only a fallback to a month's end can have put it (earlier versions kept
    // such a fallback day for good).
    int day = local.date().day();
    if (start.isValid() && start.day() > day && day >= 28)
        day = start.day();
    QDateTime next = local.addMonths(months); // clamps to the target month's last day
    if (!next.isValid())
        return std::nullopt;
    const int target = std::min(day, next.date().daysInMonth());
    if (target != next.date().day())
        next = next.addDays(target - next.date().day());
    if (!next.isValid())
        return std::nullopt;
    return next;
}

} // namespace tolm
