/*
 * Selects documents for the bulk PDF export and writes their PDFs on a worker thread.
 * bulkExportDocuments filters stored documents by issue-day period, type and payment state.
 * bulkExportItems then reads each chosen document's number and printable content on the calling
 * thread. startBulkPdfExport hands those items to exportAll through QtConcurrent, and exportAll
 * renders and writes one file per item, reporting progress and honouring cancellation. The texts
 * turn counts and the finished outcome into the messages the sheet shows.
 */
#include "invoicing/list/BulkPdfExport.h"

#include "invoicing/documents/InvoiceL10n.h"
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/documents/InvoicePdfRenderer.h"
#include "invoicing/list/DocumentExport.h"
#include "model/DocumentFileName.h"
#include "model/ExportFileWriter.h"

#include <QDir>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace tolm {

namespace {

QDateTime startOfDay(const QDate &day)
{
    return day.startOfDay();
}

// 23:59:59 of the day (the first such moment; the next valid one where the clock skips it).
QDateTime endOfDay(const QDate &day)
{
    // On a day whose clock skips 23:59:59, this moment is invalid, so the fallback takes the
    // library's end of that day instead.
    QDateTime end(day, QTime(23, 59, 59));
    if (!end.isValid())
        end = day.endOfDay();
    return end;
}

// Compares the stored type text with each type's raw value, so a stored text that fits none passes
// only the "all" choice (0) or any number outside 1–4.
bool typeMatches(const Invoice &document, int type)
{
    switch (type) {
    case 1:
        return document.typeRaw() == rawValue(InvoiceType::invoice);
    case 2:
        return document.typeRaw() == rawValue(InvoiceType::proforma);
    case 3:
        return document.typeRaw() == rawValue(InvoiceType::quote);
    case 4:
        return document.typeRaw() == rawValue(InvoiceType::creditNote);
    default:
        return true;
    }
}

bool paidMatches(const Invoice &document, int paid)
{
    if (paid == 1)
        return !document.isPaid();
    if (paid == 2)
        return document.isPaid();
    return true;
}

// Runs on the worker thread and uses only the copied items, never the documents themselves.
void exportAll(QPromise<BulkExportOutcome> &promise, const QString &folder, const QList<BulkExportItem> &items,
               const InvoicePdfOptions &options)
{
    BulkExportOutcome outcome;
    outcome.total = int(items.size());
    promise.setProgressRange(0, int(items.size()));
    // The names given out in this run, so two items with one number get distinct files.
    QStringList taken;
    const QDir dir(folder);
    // Cancellation is checked before each item, so the item being written finishes. With 3 items
    // and a cancel during the first, the outcome has total 3, one written file and cancelled true.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (promise.isCanceled()) {
            outcome.cancelled = true;
            break;
        }
        const BulkExportItem &item = items.at(i);
        const QString name = uniqueDocumentFileName(item.number, QStringLiteral(".pdf"), taken);
        // An empty name is recorded as a failure and the loop goes on to the next item.
        if (name.isEmpty()) {
            outcome.failures.append({item.number, DocumentExportTexts::noFileName(item.number)});
        } else {
            const InvoicePdfResult pdf = renderInvoicePdfContent(item.content, options);
            const QString path = dir.filePath(name);
            // A failed render skips the write and reports the renderer's error; an empty error
            // string means success.
            const QString error = pdf ? ExportFileWriter::write(path, pdf.bytes()) : pdf.error();
            if (error.isEmpty())
                outcome.writtenFiles.append(path);
            else
                outcome.failures.append({item.number, error});
        }
        // Progress counts every handled item, failed ones too, so it reaches the item count unless
        // cancelled.
        promise.setProgressValue(int(i + 1));
    }
    promise.addResult(outcome);
}

} // namespace

bool exportFilterMatches(const Invoice &document, const BulkExportFilter &filter)
{
    const QDateTime issued = document.issueDate();
    // A document with no valid issue date never matches. The period includes both ends: from
    // midnight of `from` to 23:59:59 of `to`.
    return issued.isValid() && issued >= startOfDay(filter.from) && issued <= endOfDay(filter.to) &&
           typeMatches(document, filter.type) && paidMatches(document, filter.paid);
}

QList<InvoicePtr> bulkExportDocuments(const QList<InvoicePtr> &documents, const BulkExportFilter &filter)
{
    QList<InvoicePtr> matching;
    for (const InvoicePtr &document : documents) {
        // Null entries are skipped; the order of `documents` is kept.
        if (document && exportFilterMatches(*document, filter))
            matching.append(document);
    }
    return matching;
}

ExportPeriod thisMonthPeriod(const QDateTime &now)
{
    // The local calendar day of `now`: on the 15th, this month runs from the 1st to the 15th.
    const QDate today = now.toLocalTime().date();
    return {QDate(today.year(), today.month(), 1), today};
}

ExportPeriod thisYearPeriod(const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    return {QDate(today.year(), 1, 1), today};
}

ExportPeriod lastYearPeriod(const QDateTime &now)
{
    // The whole previous calendar year, from 1 January to 31 December, whatever the day of `now`.
    const int year = now.toLocalTime().date().year() - 1;
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

QList<BulkExportItem> bulkExportItems(const QList<InvoicePtr> &documents, const InvoicePdfOptions &options)
{
    QList<BulkExportItem> items;
    items.reserve(documents.size());
    for (const InvoicePtr &document : documents) {
        // Each document's PDF uses labels in its own invoice language.
        const InvoiceL10n labels = makeInvoiceL10n(document->invoiceLanguage());
        items.append({document->number(), invoicePdfContent(*document, labels, options.showPaymentQR)});
    }
    return items;
}

QFuture<BulkExportOutcome> startBulkPdfExport(const QString &folder, const QList<BulkExportItem> &items,
                                              const InvoicePdfOptions &options)
{
    return QtConcurrent::run(exportAll, folder, items, options);
}

QString uniqueDocumentFileName(const QString &number, const QString &suffix, QStringList &taken)
{
    const std::optional<QString> plain = documentFileName(number, suffix);
    if (!plain)
        return {};
    QString name = *plain;
    // The counter starts at 2, and each try appends " (copy)" to the number before making a name,
    // so a second "F1" gets the name made from "F1 (2)".
    for (int copy = 2; taken.contains(name, Qt::CaseInsensitive); ++copy)
        name = *documentFileName(number + QStringLiteral(" (%1)").arg(copy), suffix);
    taken.append(name);
    return name;
}

QString BulkExportTexts::countText(int count)
{
    // Zero or a negative count gives the no-match text; otherwise tr picks the plural form from
    // `count`.
    if (count <= 0)
        return tr("Žiadne doklady nevyhovujú filtru");
    return tr("%n dokladov bude exportovaných", nullptr, count);
}

QString BulkExportTexts::buttonText(int count)
{
    return tr("Exportovať %1 PDF").arg(count);
}

QString BulkExportTexts::outcomeText(const BulkExportOutcome &outcome)
{
    QStringList lines;
    // The first line is always there, as written files out of the total.
    lines.append(tr("Uložené PDF: %1 z %2.").arg(outcome.writtenFiles.size()).arg(outcome.total));
    if (outcome.cancelled)
        lines.append(tr("Export bol zrušený; už uložené súbory zostali v priečinku."));
    if (!outcome.failures.isEmpty()) {
        lines.append(tr("Tieto doklady sa nepodarilo uložiť:"));
        // One line per failure, in the order the items were handled.
        for (const BulkExportFailure &failure : outcome.failures)
            lines.append(QStringLiteral("• %1 — %2").arg(failure.number, failure.reason));
    }
    return lines.join(u'\n');
}

} // namespace tolm
