/*
 * Converts document types to the raw text stored in each document, reads that text back, and gives
 * each type a translated name. Stored documents are read back through invoiceTypeFromRawValue, so
 * changing one of these raw strings would leave documents that no longer match any type.
 */
#include "model/InvoiceType.h"

#include "model/RawValueEnum.h"

#include <QCoreApplication>

namespace tolm {

QString rawValue(InvoiceType type)
{
    switch (type) {
    case InvoiceType::invoice:
        return QStringLiteral("invoice");
    case InvoiceType::proforma:
        return QStringLiteral("proforma");
    case InvoiceType::quote:
        return QStringLiteral("quote");
    case InvoiceType::creditNote:
        return QStringLiteral("creditNote");
    }
    return {};
}

std::optional<InvoiceType> invoiceTypeFromRawValue(QStringView raw)
{
    // Text that matches no type gives nothing; Invoice::type then reads it as an invoice.
    return caseFromRawValue(kInvoiceTypes, raw);
}

QString displayName(InvoiceType type)
{
    switch (type) {
    case InvoiceType::invoice:
        // The Slovak source text is shown when no translation is loaded. The third argument tells
        // translators apart strings with the same source text.
        return QCoreApplication::translate("InvoiceType", "Faktúra", "Invoice type");
    case InvoiceType::proforma:
        return QCoreApplication::translate("InvoiceType", "Zálohová faktúra", "Proforma invoice type");
    case InvoiceType::quote:
        return QCoreApplication::translate("InvoiceType", "Cenová ponuka", "Quote type");
    case InvoiceType::creditNote:
        return QCoreApplication::translate("InvoiceType", "Dobropis", "Credit note type");
    }
    return {};
}

} // namespace tolm
