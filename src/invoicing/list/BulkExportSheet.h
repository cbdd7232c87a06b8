#pragma once

#include "invoicing/list/BulkPdfExport.h"
#include "invoicing/list/DocumentDialog.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tolm {

class AppSettings;
class Clock;
class DateRow;
class SegmentedControlWidget;
class SymbolWidget;

// "Export PDF": writes the PDFs of many documents into one folder. The user narrows the documents
// by a period of issue days, a type and a payment state, sees how many match, picks a folder, and
// the files are written in the background with a progress bar and a "Zastaviť" button. What was
// written and what failed (with the reason) is shown before the folder opens and the sheet closes.
class BulkExportSheet : public QDialog {
    Q_OBJECT
public:
    struct Services {
        AppSettings &settings;
        const Clock &clock;
        DocumentDialogs dialogs;
    };

    BulkExportSheet(QList<InvoicePtr> documents, Services services, QWidget *parent = nullptr);
    ~BulkExportSheet() override;

    // Opens the sheet window-modal over `parent`; it deletes itself when it closes.
    static BulkExportSheet *open(QWidget *parent, const QList<InvoicePtr> &documents, Services services);

    const BulkExportFilter &filter() const { return m_filter; }
    QList<InvoicePtr> matchingDocuments() const;

    // "Exportovať N PDF": asks for the folder and starts writing.
    void exportDocuments();
    // "Zastaviť" while writing: stops before the next document.
    void cancelExport();
    bool isExporting() const { return m_watcher.isRunning(); }
    // The running export, for tests (waits for it).
    QFuture<BulkExportOutcome> exportFuture() const { return m_watcher.future(); }

    // The controls, for tests.
    DateRow *fromRow() const { return m_from; }
    DateRow *toRow() const { return m_to; }
    QPushButton *thisMonthButton() const { return m_thisMonth; }
    QPushButton *thisYearButton() const { return m_thisYear; }
    QPushButton *lastYearButton() const { return m_lastYear; }
    SegmentedControlWidget *typePicker() const { return m_type; }
    SegmentedControlWidget *paidPicker() const { return m_paid; }
    QLabel *countLabel() const { return m_count; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *cancelButton() const { return m_cancel; }
    QProgressBar *progressBar() const { return m_progress; }
    // The report of the last export while it is shown.
    QMessageBox *outcomeMessage() const { return m_outcome; }

protected:
    void reject() override;

private:
    QWidget *makeHeader();
    QWidget *makeForm();
    QWidget *makeFooter();
    void setPeriod(const ExportPeriod &period);
    void refresh();
    void finishExport();

    QList<InvoicePtr> m_documents;
    Services m_services;
    BulkExportFilter m_filter;
    QString m_folder;
    QFutureWatcher<BulkExportOutcome> m_watcher;

    DateRow *m_from = nullptr;
    DateRow *m_to = nullptr;
    QPushButton *m_thisMonth = nullptr;
    QPushButton *m_thisYear = nullptr;
    QPushButton *m_lastYear = nullptr;
    SegmentedControlWidget *m_type = nullptr;
    SegmentedControlWidget *m_paid = nullptr;
    SymbolWidget *m_countSymbol = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QPointer<QMessageBox> m_outcome;
};

} // namespace tolm
