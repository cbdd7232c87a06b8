#include "model/RecurringFrequency.h"

#include "model/KeyText.h"
#include "model/RawValueEnum.h"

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

std::optional<QDateTime> nextDate(RecurringFrequency frequency, const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime local = date.toLocalTime();
    QDateTime next;
    switch (frequency) {
    case RecurringFrequency::none:
        return std::nullopt;
    case RecurringFrequency::weekly:
        next = local.addDays(7);
        break;
    case RecurringFrequency::monthly:
        next = local.addMonths(1);
        break;
    case RecurringFrequency::quarterly:
        next = local.addMonths(3);
        break;
    case RecurringFrequency::yearly:
        next = local.addYears(1);
        break;
    }
    if (!next.isValid())
        return std::nullopt;
    return next;
}

} // namespace tolm
