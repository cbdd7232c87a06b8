#pragma once

#include "model/FCPProject.h"
#include "reports/ReportPeriod.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace tolm {

// The periods a job's report export offers.
enum class GroupExportRange {
    ThisWeek = 0,  // the rolling week: the same clock time seven calendar days ago up to now
    ThisMonth = 1, // from 00:00 of the first day of this month up to now
    Custom = 2,    // whole days: from 00:00 of the first day to the last moment of the last day
    AllTime = 3,   // from the first session of the job's projects up to now
};

// The period of `mode` (any other value is Custom) at the moment `now`, in the calendar of `zone`.
// Custom takes the two chosen days; a last day before the first gives no period. All time begins
// where the first session of `projects` began, so that the report shows the time it covers.
std::optional<ReportPeriod> groupExportPeriod(int mode, const QDateTime &now, const QTimeZone &zone,
                                              QDate customFirstDay, QDate customLastDay,
                                              const QList<ProjectPtr> &projects);

} // namespace tolm
