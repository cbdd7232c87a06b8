#pragma once

#include "model/Invoice.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tolm {

// Documents of one series are issued in the order of their numbers, so an issue day before that of
// the series' newest document is most likely a slip. This finds the stored document of `type` issued
// latest, when its issue day lies after `issueDay` (recurring templates and `except`, the document
// being edited, left out); none otherwise.
InvoicePtr laterIssuedDocument(const QList<InvoicePtr> &documents, InvoiceType type, const QDate &issueDay,
                               const Invoice *except = nullptr);

// The question the forms ask before storing such a date: "Doklad F2025007 tejto série je vystavený
// 20. 3. 2025. Vystaviť tento doklad s dátumom 14. 3. 2025?"
QString earlierIssueDateQuestion(const Invoice &later, const QDate &issueDay);

} // namespace tolm
