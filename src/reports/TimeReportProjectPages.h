#pragma once

namespace tolm {

class MomentTexts;
class TimeReportCanvas;
struct ExportProject;
struct TimeReportOptions;

// Draws one project's part of the time report, beginning on the page the canvas is on: the project's
// header (colour dot, name, hours and money in the period), then its sessions by day (export mode 1),
// by week (2) or one by one (any other mode). Rows that do not fit continue on further pages, each
// with the project's name and the table's column titles at the top, so every session is listed and
// the totals cover them all. Leaves its last page open.
void drawTimeReportProject(TimeReportCanvas &canvas, const ExportProject &project, const TimeReportOptions &options,
                           MomentTexts &texts);

} // namespace tolm
