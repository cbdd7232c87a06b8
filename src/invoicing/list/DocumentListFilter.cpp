#include "invoicing/list/DocumentListFilter.h"

namespace tolm {

bool passesTypeFilter(const Invoice &document, DocumentListFilter filter)
{
    const QString &raw = document.typeRaw();
    switch (filter) {
    case DocumentListFilter::all:
        return true;
    case DocumentListFilter::invoices:
        return raw == rawValue(InvoiceType::invoice) || raw == rawValue(InvoiceType::creditNote);
    case DocumentListFilter::proformas:
        return raw == rawValue(InvoiceType::proforma);
    case DocumentListFilter::quotes:
        return raw == rawValue(InvoiceType::quote);
    }
    return true;
}

bool matchesSearch(const Invoice &document, const QString &text)
{
    if (text.isEmpty())
        return true;
    if (document.number().contains(text, Qt::CaseInsensitive) ||
        document.buyerName().contains(text, Qt::CaseInsensitive))
        return true;
    const QList<InvoiceLineItem> items = document.lineItems();
    return std::any_of(items.cbegin(), items.cend(), [&text](const InvoiceLineItem &item) {
        return item.description.contains(text, Qt::CaseInsensitive);
    });
}

QList<InvoicePtr> filterDocuments(const QList<InvoicePtr> &documents, DocumentListFilter filter,
                                  const QString &searchText)
{
    QList<InvoicePtr> shown;
    for (const InvoicePtr &document : documents) {
        if (document && passesTypeFilter(*document, filter) && matchesSearch(*document, searchText))
            shown.append(document);
    }
    return shown;
}

} // namespace tolm
