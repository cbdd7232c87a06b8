#pragma once

#include <QDateTime>

#include <optional>

namespace tolm {

// Dates in exchanged JSON are seconds (with fractions) since 1 January 2001 00:00:00 UTC.

// Seconds since the reference date of a valid date-time (millisecond precision).
double referenceSecondsFromDate(const QDateTime &date);

// The UTC date-time that many seconds after the reference date; absent for NaN, infinities and
// values beyond the range a date-time can hold.
std::optional<QDateTime> dateFromReferenceSeconds(double seconds);

} // namespace tolm
