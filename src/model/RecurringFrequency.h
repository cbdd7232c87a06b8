#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace tolm {

// How often a recurring template produces a new document; stored by its raw text ("" for none).
enum class RecurringFrequency { none, weekly, monthly, quarterly, yearly };

// Every frequency, in the order pickers list them.
inline constexpr std::array<RecurringFrequency, 5> kRecurringFrequencies{
    RecurringFrequency::none, RecurringFrequency::weekly, RecurringFrequency::monthly, RecurringFrequency::quarterly,
    RecurringFrequency::yearly};

// "", "weekly", "monthly", "quarterly", "yearly".
QString rawValue(RecurringFrequency frequency);
// The frequency whose raw text equals `raw` exactly (case-sensitive); absent when none does.
std::optional<RecurringFrequency> recurringFrequencyFromRawValue(QStringView raw);
// Localised name, from the keys "recurring_none", "recurring_weekly", ….
QString displayName(RecurringFrequency frequency);

// The date one step after `date` in the user's local calendar and time zone: seven days, one month,
// three months or one year later at the same time of day; a day the target month lacks becomes its
// last day (31 January + one month = 28/29 February). Absent for `none` and for an invalid date.
//
// A schedule keeps the day it started on (`start`, the day of its first document): when `date` had
// to fall back to a shorter month's end (28 February of a schedule started on 31 January), the step
// returns to the start's day where the target month has it (31 March, then 30 April; a yearly
// schedule started on 29 February is back on it in leap years). A `date` on the 28th to 30th short
// of the start's day counts as such a fallback; without a start, or on any other day, the step
// keeps the day of `date`.
std::optional<QDateTime> nextDate(RecurringFrequency frequency, const QDateTime &date, const QDate &start = {});

} // namespace tolm
