#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/ExportSnapshot.h"
#include "reports/ReportCalendar.h"

#include <QByteArray>
#include <QLocale>

namespace tolm {

// What the CSV time export takes from the settings and the user's environment.
struct CsvExportFormat {
    QString currencySymbol;
    CurrencySymbolPosition symbolPosition = CurrencySymbolPosition::before;
    int sessionRounding = 0; // applies to the detailed layout only
    ReportCalendar calendar = ReportCalendar::current();
    QLocale locale; // short dates and times
};

// The CSV time export of the projects in one of the four layouts (`exportMode` of ExportLayout):
// UTF-8 without a byte-order mark, comma-separated, every row ended by a single line feed.
//
// - Detailed: "Project,Date,Start,End,Active time (min),Description"; a row per session (minutes after
//   rounding; the end empty while the session runs; the description is the manual label when there is
//   one, even an empty one, else the notes), then a project's total row ("<name> – TOTAL", its minutes,
//   the money of rate × minutes / 60 when it has a rate). Projects without sessions add nothing.
// - Daily / Weekly: "Project,Date|Week,Time (min),Time (h),Revenue (<symbol>)"; a row per project and
//   day / week ("2025 W09", week-based year), earliest first; revenue only with a rate; no rounding.
// - Total: "Project,Total (min),Total (h),Rate (<symbol>/h),Revenue (<symbol>)"; a row per project,
//   sessions or not, then "--- TOTAL ---" with the summed whole minutes, those minutes as hours and
//   the summed revenue (shown when above 0).
//
// Numbers use a point and no grouping (minutes whole, cut toward zero; hours and money with two
// decimals, rounded like printf). Names and descriptions are always quoted with quotes doubled; any
// other field holding a comma, a quote or a line break is quoted too, so every row has the header's
// columns. A text field that starts with "=", "+", "-", "@", a tab or a carriage return gets a leading
// apostrophe, so that a spreadsheet does not run it as a formula (names come from window titles).
QByteArray timeExportCsv(const QList<ExportProject> &projects, int exportMode, const CsvExportFormat &format);

} // namespace tolm
