/*
 * Maps the days between the issue date and due date to the nearest of a fixed set of payment
 * terms.
 */
#include "invoicing/forms/DueDays.h"

#include "model/DocumentDate.h"

namespace tolm {

int nearestDueDays(const QDateTime &issueDate, const QDateTime &dueDate)
{
    const QDate issued = documentDay(issueDate);
    const QDate due = documentDay(dueDate);
    const qint64 days = issued.isValid() && due.isValid() ? issued.daysTo(due) : 14;
    static const int terms[] = {7, 10, 14, 21, 30, 45, 60, 90};
    int best = terms[0];
    for (int term : terms) {
        // The strict `<` keeps the earlier, shorter term on a tie. For example, 12 days is 2 from
        // both 10 and 14, and gives 10.
        if (std::abs(term - days) < std::abs(best - days))
            best = term;
    }
    return best;
}

} // namespace tolm
