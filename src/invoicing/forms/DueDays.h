#pragma once

#include <QDateTime>

namespace tolm {

// The payment term an existing document is shown with: of 7, 10, 14, 21, 30, 45, 60 and 90 days, the
// one nearest to the days between its issue and due dates (a tie goes to the shorter term; 14 when
// either date is missing).
int nearestDueDays(const QDateTime &issueDate, const QDateTime &dueDate);

} // namespace tolm
