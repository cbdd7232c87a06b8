#pragma once

#include "reports/ExportLayout.h"
#include "reports/ExportRequest.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <functional>

namespace tolm {

class AppSettings;

enum class ExportFormat { Pdf, Csv };

// What rendering an export gave: the file's bytes, or why there are none.
struct ExportResult {
    QByteArray bytes;
    QString error;     // empty on success
    int pageCount = 0; // PDF only

    bool ok() const { return error.isEmpty(); }
};

// One export, read from the store and the settings when the user pressed its button. `render` works
// on plain copies only, so it may run on a worker thread.
struct ExportJob {
    ExportFormat format = ExportFormat::Pdf;
    QString proposedFileName;
    std::function<ExportResult()> render;
};

// The export sheet's state and texts: the request it was opened with, the chosen layout and payment
// filter, and the jobs its two buttons start.
class ExportSheetModel {
    Q_DECLARE_TR_FUNCTIONS(tolm::ExportSheetModel)
public:
    explicit ExportSheetModel(ExportRequest request) : m_request(std::move(request)) {}

    const ExportRequest &request() const { return m_request; }

    // 0 detailed, 1 daily, 2 weekly, 3 total (ExportLayout).
    int exportMode() const { return m_exportMode; }
    void setExportMode(int mode) { m_exportMode = mode; }
    // 0 all projects, 1 unpaid only, 2 paid only (PaymentFilter).
    int paymentFilter() const { return m_paymentFilter; }
    void setPaymentFilter(int filter) { m_paymentFilter = filter; }

    // The request's projects, in their order, that the payment filter lets through.
    QList<ProjectPtr> filteredProjects() const { return filterProjectsByPayment(m_request.projects, m_paymentFilter); }
    bool canExport() const { return !filteredProjects().isEmpty(); }

    // "3 z 5 projektov": the filtered count of the offered count.
    QString countText() const;
    // The period's first and last day in the locale's medium date style, joined by " – ".
    QString periodText(const QLocale &locale = QLocale()) const;
    // The PDF button's text: the summary text for the total layout, else the report text.
    QString pdfButtonText() const;

    // The job of a button, with the settings as they stand and `now` for the file name and the
    // report's footer.
    ExportJob job(ExportFormat format, AppSettings &settings, const QDateTime &now) const;

    // "FENNROTolm_Report[_unpaid|_paid]_2025-03-05.pdf" or "FENNROTolm_Export…csv": the day the export
    // is made, never the period nor a project's name.
    static QString proposedFileName(ExportFormat format, int paymentFilter, QDate today);
    // The chosen path with the format's extension added when it does not end in it already.
    static QString withExtension(const QString &path, ExportFormat format);

private:
    ExportRequest m_request;
    int m_exportMode = 0;
    int m_paymentFilter = 0;
};

} // namespace tolm
