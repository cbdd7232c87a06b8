#pragma once

#include "reports/TimeReportOptions.h"

namespace tolm {

// A rendered time report: the PDF's bytes and pages, or why there are none.
struct TimeReportPdf {
    QByteArray bytes;
    int pageCount = 0;
    QString error; // empty on success
};

// Renders the time report: an A4 summary of the projects (one or more pages, each with a footer),
// then, unless the export mode is 3 (summary only), every project with sessions in the period on
// pages of its own. The fonts are embedded; the document has no title or creator entries. Needs a
// QGuiApplication; may run on any thread.
TimeReportPdf generateTimeReportPdf(const TimeReportOptions &options);

} // namespace tolm
