#include "model/DocumentReferences.h"

#include "model/DocumentMoney.h"

#include <optional>

namespace tolm {

QList<InvoicePtr> documentsNaming(const Invoice &document, const QList<InvoicePtr> &documents)
{
    QList<InvoicePtr> naming;
    const InvoiceType type = document.type();
    if (type != InvoiceType::invoice && type != InvoiceType::proforma)
        return naming;
    // Which invoice a credit note corrects is told by the money: a reused number is not the invoice.
    std::optional<DocumentMoney> money;
    if (type == InvoiceType::invoice)
        money.emplace(documents);
    for (const InvoicePtr &other : documents) {
        if (!other || other.get() == &document || other->relatedInvoiceNumber() != document.number())
            continue;
        // An invoice names a proforma (its tax document, a final invoice); a credit note the invoice it
        // corrects (creditedInvoice is null for any other document).
        if (type == InvoiceType::proforma ? other->type() == InvoiceType::invoice
                                          : money->creditedInvoice(*other).get() == &document)
            naming.append(other);
    }
    return naming;
}

} // namespace tolm
