#pragma once

#include "model/FCPProject.h"
#include "reports/ReportPeriod.h"

#include <QList>

#include <functional>

namespace tolm {

// What a screen hands the export sheet when it opens it (see openExportSheet in ExportOptionsSheet.h).
//
//     openExportSheet(this, {projectsOfTheJob, period, [this] { close(); }});
//     openExportSheet(this, {projectsOfTheDay, ReportPeriod::day(date)});
struct ExportRequest {
    // The projects offered for export, in the order the opener lists them. The sheet narrows them by
    // payment state; the files list them in this order.
    QList<ProjectPtr> projects;
    // The report period: sessions that started from `period.start` through `period.end` (both
    // included) are exported, each with its whole active time.
    ReportPeriod period;
    // Run once a file has been written in full, after the sheet has closed (a job's export sheet
    // closes itself with it). Not run when the user cancels. May be empty.
    std::function<void()> afterExport;
};

} // namespace tolm
