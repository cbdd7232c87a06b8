#include "projects/GroupExportRange.h"

namespace tolm {

std::optional<ReportPeriod> groupExportPeriod(int mode, const QDateTime &now, const QTimeZone &zone,
                                              QDate customFirstDay, QDate customLastDay,
                                              const QList<ProjectPtr> &projects)
{
    const QDateTime local = now.toTimeZone(zone);
    switch (GroupExportRange(mode)) {
    case GroupExportRange::ThisWeek: {
        // Calendar days in the zone: across a change of summer time the span is not 7 × 24 hours.
        const QDateTime start = local.addDays(-7);
        return ReportPeriod{start.isValid() ? start : now, now};
    }
    case GroupExportRange::ThisMonth: {
        const QDate today = local.date();
        const QDateTime start = QDate(today.year(), today.month(), 1).startOfDay(zone);
        return ReportPeriod{start.isValid() ? start : now, now};
    }
    case GroupExportRange::AllTime:
        return ReportPeriod::allTime(projects, now);
    case GroupExportRange::Custom:
    default:
        break;
    }
    if (!customFirstDay.isValid() || !customLastDay.isValid() || customLastDay < customFirstDay)
        return std::nullopt;
    // Both ends are included: the last moment before the day after the last day.
    return ReportPeriod{customFirstDay.startOfDay(zone), customLastDay.addDays(1).startOfDay(zone).addMSecs(-1)};
}

} // namespace tolm
