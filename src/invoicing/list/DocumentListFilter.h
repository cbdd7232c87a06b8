#pragma once

#include "model/Invoice.h"

#include <QList>
#include <QString>

namespace tolm {

// The type filter of the document list, in the order of its segments.
enum class DocumentListFilter {
    all = 0,       // "Všetky": every document, whatever its stored type
    invoices = 1,  // "Faktúry": invoices and credit notes
    proformas = 2, // "Zálohové"
    quotes = 3,    // "Cenové"
};

// True when the document's stored type passes the filter (a type text that names no type passes only
// "all").
bool passesTypeFilter(const Invoice &document, DocumentListFilter filter);

// True when `text` occurs, without regard to case, in the number, the buyer's company or name or the
// description of any line (headings included), or when it reads as the document's total or net
// amount ("1200", "1 200,50", "1.200,50 €"; a number typed without cents finds every amount of that
// whole part, the sign is not compared). The text is taken as it is (blanks are searched too); the
// empty text matches every document. Dates are not searched.
bool matchesSearch(const Invoice &document, const QString &text);

// The documents, in their order, that pass the type filter and then the search.
QList<InvoicePtr> filterDocuments(const QList<InvoicePtr> &documents, DocumentListFilter filter,
                                  const QString &searchText);

} // namespace tolm
