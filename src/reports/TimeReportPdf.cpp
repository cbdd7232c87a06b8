/*
 * Runs one PDF render. The writer's callback builds the report canvas and one MomentTexts shared
 * by all drawing steps. It draws the summary, then gives each project with sessions a new page,
 * unless the export mode is 3. The finished document's bytes, page count and error are moved into
 * the result.
 */
#include "reports/TimeReportPdf.h"

#include "pdf/PdfDocumentWriter.h"
#include "reports/MomentTexts.h"
#include "reports/TimeReportCanvas.h"
#include "reports/TimeReportProjectPages.h"
#include "reports/TimeReportSummary.h"

namespace tolm {

TimeReportPdf generateTimeReportPdf(const TimeReportOptions &options)
{
    TimeReportPdf result;
    PdfDocument document =
        drawPdfDocument(QSizeF(TimeReportCanvas::kPageWidth, TimeReportCanvas::kPageHeight), [&](PdfDocumentWriter &pdf) {
            TimeReportCanvas canvas(pdf);
            // The texts cover the period; sessions end later and the footer's moment may lie anywhere.
            MomentTexts texts(options.calendar, options.locale, options.startDate, options.endDate);

            drawTimeReportSummary(canvas, options, texts);
            if (options.exportMode != 3) {
                for (const ExportProject &project : options.projects) {
                    // A project with no sessions gets no page of its own. The summary likewise
                    // skips projects whose rounded time is zero.
                    if (project.sessions.isEmpty())
                        continue;
                    // The previous drawing step leaves its last page open, so each project first
                    // ends it.
                    canvas.newPage();
                    drawTimeReportProject(canvas, project, options, texts);
                }
            }
        });
    result.bytes = std::move(document.bytes);
    result.pageCount = document.pageCount;
    result.error = document.error;
    return result;
}

} // namespace tolm
