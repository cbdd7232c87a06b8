#pragma once

#include "reports/ExportRequest.h"
#include "reports/ExportSheetModel.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
template <typename T> class QFutureWatcher;

namespace tolm {

class AppSettings;
class Clock;
class SegmentedControlWidget;

// Opens the export sheet over `parent` (window-modal) and returns at once; the sheet deletes itself
// when it closes. This is how the reports screen, a job's export and the calendar's day detail
// offer their projects and period for export.
void openExportSheet(QWidget *parent, ExportRequest request);

// For tests of the screens that open the sheet: while an opener is set, openExportSheet hands it the
// request instead of showing the sheet. Returns the opener set before; an empty one restores the sheet.
using ExportSheetOpener = std::function<void(QWidget *parent, const ExportRequest &request)>;
ExportSheetOpener setExportSheetOpener(ExportSheetOpener opener);

// What the sheet needs from the desktop, replaceable in tests.
struct ExportSheetServices {
    // Asks where to save, proposing a file name; the empty text when the user cancels.
    std::function<QString(QWidget *parent, const QString &proposedName, ExportFormat format)> chooseFile;
    // Writes the file in full; the empty text on success, else what went wrong.
    std::function<QString(const QString &path, const QByteArray &bytes)> writeFile;

    // The save dialog of the desktop and ExportFileWriter.
    static ExportSheetServices desktop();
};

// The export sheet: the user narrows the offered projects by payment state, picks a layout, and saves
// a PDF time report or a CSV time export. A failed export is shown in the sheet, which stays open; after
// a file has been written in full the sheet closes and runs the request's after-export action.
class ExportOptionsSheet : public QDialog {
    Q_OBJECT
public:
    ExportOptionsSheet(ExportRequest request, AppSettings &settings, const Clock &clock,
                       ExportSheetServices services = ExportSheetServices::desktop(), QWidget *parent = nullptr);
    ~ExportOptionsSheet() override;

    const ExportSheetModel &model() const { return m_model; }

    // The controls, for tests.
    SegmentedControlWidget *paymentPicker() const { return m_payment; }
    QComboBox *layoutPicker() const { return m_layout; }
    QPushButton *pdfButton() const { return m_pdf; }
    QPushButton *csvButton() const { return m_csv; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *countLabel() const { return m_count; }
    QLabel *periodLabel() const { return m_period; }
    QLabel *noProjectsNote() const { return m_noProjects; }
    QLabel *statusLabel() const { return m_status; }
    bool isExporting() const { return m_exporting; }

    // The two buttons' actions.
    void exportPdf() { startExport(ExportFormat::Pdf); }
    void exportCsv() { startExport(ExportFormat::Csv); }

private:
    void startExport(ExportFormat format);
    void finishExport(const ExportJob &job, const ExportResult &result);
    void showFailure(const QString &text);
    void refresh();
    void fitHeight();

    ExportSheetModel m_model;
    AppSettings &m_settings;
    const Clock &m_clock;
    ExportSheetServices m_services;
    SegmentedControlWidget *m_payment;
    QComboBox *m_layout;
    QPushButton *m_pdf;
    QPushButton *m_csv;
    QPushButton *m_cancel;
    QLabel *m_count;
    QLabel *m_period;
    QLabel *m_noProjects;
    QLabel *m_status;
    QFutureWatcher<ExportResult> *m_watcher = nullptr;
    bool m_exporting = false;
};

} // namespace tolm
