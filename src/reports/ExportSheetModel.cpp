/*
 * Builds the export sheet's texts and the jobs its two buttons start, from the request, the chosen
 * layout and the payment filter. The texts read the filtered projects and the request's period.
 * job() snapshots the filtered projects and the current settings on the calling thread and
 * captures them by value in a render closure, so nothing read later changes that job.
 * proposedFileName gives the save dialog its suggestion, and withExtension completes the chosen
 * path for the same format.
 */
#include "reports/ExportSheetModel.h"

#include "model/DocumentDates.h"
#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "reports/TimeExportCsv.h"
#include "reports/TimeReportPdf.h"

#include <QFileInfo>

namespace tolm {

QString ExportSheetModel::countText() const
{
    // The offered count decides the noun's form ("1 z 1 projektu", "2 z 5 projektov").
    return tr("%1 z %n projektov", nullptr, int(m_request.projects.size())).arg(filteredProjects().size());
}

QString ExportSheetModel::periodText(const QLocale &locale) const
{
    // Both ends become calendar days of the current report calendar before formatting, so the text
    // shows the days in that calendar's time zone.
    const MediumDateFormat format(locale.name());
    const ReportCalendar calendar = ReportCalendar::current();
    return format.format(calendar.dateOf(m_request.period.start)) + QStringLiteral(" – ") +
           format.format(calendar.dateOf(m_request.period.end));
}

QString ExportSheetModel::pdfButtonText() const
{
    // Only the total layout gets the summary text; every other mode value, including one outside
    // ExportLayout's range, gets the report text.
    return m_exportMode == int(ExportLayout::Total) ? keyText(QT_TRANSLATE_NOOP("keys", "report_export_pdf_summary"))
                                                    : keyText(QT_TRANSLATE_NOOP("keys", "report_export_pdf"));
}

QString ExportSheetModel::proposedFileName(ExportFormat format, int paymentFilter, QDate today)
{
    QString name =
        format == ExportFormat::Pdf ? QStringLiteral("FENNROTolm_Report") : QStringLiteral("FENNROTolm_Export");
    // Only the unpaid and paid filters add a marker; the all filter and any unknown value add
    // nothing.
    if (paymentFilter == int(PaymentFilter::Unpaid))
        name += QStringLiteral("_unpaid");
    else if (paymentFilter == int(PaymentFilter::Paid))
        name += QStringLiteral("_paid");
    // The day comes in as a plain QDate, so the caller decides the time zone; job() passes the
    // current calendar's day of `now`.
    name += u'_' + today.toString(QStringLiteral("yyyy-MM-dd"));
    return name + (format == ExportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
}

QString ExportSheetModel::withExtension(const QString &path, ExportFormat format)
{
    const QString suffix = format == ExportFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
    // The comparison ignores case, so "a.PDF" stays as it is, "a.txt" becomes "a.txt.pdf" and "a"
    // becomes "a.pdf"; "a." has an empty suffix and becomes "a..pdf".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    return path + u'.' + suffix;
}

ExportJob ExportSheetModel::job(ExportFormat format, AppSettings &settings, const QDateTime &now) const
{
    // The calendar is fetched once, so the file name's day, the CSV's days and the PDF's days all
    // come from the same calendar.
    const ReportCalendar calendar = ReportCalendar::current();
    ExportJob job;
    job.format = format;
    job.proposedFileName = proposedFileName(format, m_paymentFilter, calendar.dateOf(now));
    // The projects are filtered and copied here, on the caller's thread, so changing the filter
    // after this call does not alter the job.
    QList<ExportProject> projects = exportSnapshot(filteredProjects(), m_request.period);

    if (format == ExportFormat::Csv) {
        // The CSV format copies the currency symbol, its position, the session rounding, the
        // calendar and the default locale.
        CsvExportFormat csv{settings.currencySymbol(), settings.currencySymbolPosition(),
                            int(settings.sessionRounding()), calendar, QLocale()};
        // The snapshot is moved into the closure and the mode is copied, so a later setExportMode
        // leaves this job unchanged.
        job.render = [projects = std::move(projects), csv, mode = m_exportMode] {
            ExportResult result;
            result.bytes = timeExportCsv(projects, mode, csv);
            return result;
        };
        return job;
    }

    TimeReportOptions options;
    options.projects = std::move(projects);
    options.startDate = m_request.period.start;
    options.endDate = m_request.period.end;
    options.currency = settings.currency();
    options.currencySymbol = settings.currencySymbol();
    options.symbolPosition = settings.currencySymbolPosition();
    options.exportMode = m_exportMode;
    options.paymentFilter = m_paymentFilter;
    options.companyName = settings.companyName();
    options.editorName = settings.editorName();
    options.logoData = settings.companyLogoData();
    // The group colours come from a JSON preference; "{}" is used when the preference has no
    // value.
    options.groupColors =
        groupColorsFromJson(settings.preferences().textValue(QStringLiteral("zlb.groupColors"), QStringLiteral("{}")));
    options.sessionRounding = int(settings.sessionRounding());
    options.calendar = calendar;
    options.locale = QLocale();
    options.printed = now;
    // The closure carries the pdf's error text along, so a non-empty error makes
    // ExportResult::ok() false even when some bytes were produced.
    job.render = [options = std::move(options)] {
        const TimeReportPdf pdf = generateTimeReportPdf(options);
        return ExportResult{pdf.bytes, pdf.error, pdf.pageCount};
    };
    return job;
}

} // namespace tolm
