#pragma once

#include "invoicing/documents/InvoicePdfContent.h"
#include "invoicing/documents/InvoicePdfOptions.h"
#include "model/Invoice.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

namespace tolm {

class AppSettings;

// Which documents the bulk PDF export takes.
struct BulkExportFilter {
    QDate from; // first issue day of the period
    QDate to;   // last issue day
    // 0 all, 1 invoices, 2 proformas, 3 quotes, 4 credit notes (the stored type text compared exactly)
    int type = 0;
    // 0 all, 1 unpaid, 2 paid
    int paid = 0;
};

// True when the document was issued from the start of `from` to 23:59:59 of `to` and passes the type
// and payment choices.
bool exportFilterMatches(const Invoice &document, const BulkExportFilter &filter);
// The matching documents, in their order.
QList<InvoicePtr> bulkExportDocuments(const QList<InvoicePtr> &documents, const BulkExportFilter &filter);

// The period buttons: this month until today, this year until today, the whole of last year.
struct ExportPeriod {
    QDate from;
    QDate to;
};
ExportPeriod thisMonthPeriod(const QDateTime &now);
ExportPeriod thisYearPeriod(const QDateTime &now);
ExportPeriod lastYearPeriod(const QDateTime &now);

// One document to write, read on the store's thread: its number and what its PDF prints.
struct BulkExportItem {
    QString number;
    InvoicePdfContent content;
};
QList<BulkExportItem> bulkExportItems(const QList<InvoicePtr> &documents, const InvoicePdfOptions &options);

// A document that was not written, and why.
struct BulkExportFailure {
    QString number;
    QString reason;
};

struct BulkExportOutcome {
    QStringList writtenFiles; // full paths, in the order written
    QList<BulkExportFailure> failures;
    bool cancelled = false;
    int total = 0;
};

// Writes the PDF of every item into `folder`, on a worker thread, one file "<number>.pdf" each (the
// shared document file-name rules; a name already written in this export gets " (2)", " (3)"…, so
// two documents with one number both arrive). Existing files of those names are replaced, each file
// whole or not at all. The future reports progress (0 to the number of items) and can be cancelled:
// the export stops before the next document, keeping the files already written.
QFuture<BulkExportOutcome> startBulkPdfExport(const QString &folder, const QList<BulkExportItem> &items,
                                              const InvoicePdfOptions &options);

// The file name for a document number that is not yet among `taken` (compared without regard to case,
// as some file systems do); empty when the number makes no file name.
QString uniqueDocumentFileName(const QString &number, const QString &suffix, QStringList &taken);

struct BulkExportTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::BulkExportTexts)
public:
    // "1 doklad bude exportovaných", "3 dokladov bude exportovaných", "Žiadne doklady nevyhovujú filtru".
    static QString countText(int count);
    // "Exportovať 3 PDF".
    static QString buttonText(int count);
    // What an export achieved, for the user (written files, cancellation, every failure with its reason).
    static QString outcomeText(const BulkExportOutcome &outcome);
};

} // namespace tolm
