/*
 * Finds the newest issue day among the stored documents of one type and builds the translated
 * question the forms show when a new issue day would fall before it.
 */
#include "invoicing/forms/IssueDateCheck.h"

#include "model/DocumentDate.h"

#include <QCoreApplication>
#include <QLocale>

namespace tolm {

InvoicePtr laterIssuedDocument(const QList<InvoicePtr> &documents, InvoiceType type, const QDate &issueDay,
                               const Invoice *except)
{
    InvoicePtr latest;
    QDate latestDay;
    for (const InvoicePtr &document : documents) {
        // Null entries, the document being edited, deleted documents, recurring templates and
        // documents of other types never count.
        if (!document || document.get() == except || document->isDeleted() || document->isRecurringTemplate() ||
            document->typeRaw() != rawValue(type))
            continue;
        const QDate day = documentDay(document->issueDate());
        // Days that can't be read are skipped, and on equal days the first document found stays
        // the latest.
        if (day.isValid() && (!latestDay.isValid() || day > latestDay)) {
            latest = document;
            latestDay = day;
        }
    }
    // Only a day strictly after issueDay counts, so a newest document issued on the same day gives
    // null.
    return latestDay.isValid() && latestDay > issueDay ? latest : nullptr;
}

QString earlierIssueDateQuestion(const Invoice &later, const QDate &issueDay)
{
    const QLocale locale;
    return QCoreApplication::translate("IssueDateCheck",
                                       "Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?")
        .arg(later.number(), locale.toString(documentDay(later.issueDate()), QLocale::ShortFormat),
             locale.toString(issueDay, QLocale::ShortFormat));
}

} // namespace tolm
