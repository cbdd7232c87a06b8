#pragma once

namespace tolm {

class MomentTexts;
class TimeReportCanvas;
struct TimeReportOptions;

// Draws the time report's summary on the page the canvas is on, and on as many further pages as its
// table needs: the logo and names at the top right, the title, the period and the payment badge, then
// the projects with their hours, rates and fees (by job when there are jobs) and the totals. Every
// summary page ends with the footer; the last one is left open for the caller to end.
void drawTimeReportSummary(TimeReportCanvas &canvas, const TimeReportOptions &options, MomentTexts &texts);

} // namespace tolm
