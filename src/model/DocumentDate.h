#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace tolm {

// The dates of a document (issue, delivery, due, next recurrence) are calendar days, not moments.
// Whoever creates or changes one (the document forms, derived documents, recurring copies) stores
// it at midday of its day in the local time zone, and whoever shows or exports one reads it back as
// a date. So a document issued at 00:30 on 1 January reads 1 January on any machine whose zone is
// within 11 hours of the one it was made in, instead of 31 December in a zone a little further west.

// The stored form of a calendar day: the moment of 12:00 of that day, local time (given in UTC). An
// invalid day gives an invalid date-time.
QDateTime documentDateAtMidday(const QDate &day);

// The calendar day a moment falls on in the local time zone, at its midday: what a form stores for
// "today" (pass the clock's now) or for a date-time a picker hands over.
QDateTime documentDateAtMidday(const QDateTime &moment);

// The calendar day a stored document date names: its date in the local time zone. An invalid
// date-time gives a null date.
QDate documentDay(const QDateTime &stored);

// The stored date `days` calendar days after the day of `stored` (a due date from an issue date and
// the payment term), at midday; negative days go back. Invalid stays invalid.
QDateTime documentDateDaysLater(const QDateTime &stored, qint64 days);

// How many calendar days a document's due day lies before the day of `now`: 1 at any hour of the day
// after the due day, 0 on the due day itself, negative before it (minus the days still to go). A due
// date is a day, payable through the whole of it, so the hours never count: a document due yesterday
// is one day overdue this morning as well as tonight. The days are those of the local time zone (as
// documentDay reads them), or of `zone` when one is given. 0 when either date is invalid.
qint64 daysPastDue(const QDateTime &due, const QDateTime &now, const std::optional<QTimeZone> &zone = std::nullopt);

} // namespace tolm
