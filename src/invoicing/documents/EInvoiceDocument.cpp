#include "invoicing/documents/EInvoiceDocument.h"

namespace tolm {

QString vatCategoryCode(VatCategory category)
{
    switch (category) {
    case VatCategory::standard:
        return QStringLiteral("S");
    case VatCategory::zeroRated:
        return QStringLiteral("Z");
    case VatCategory::notSubjectToVat:
        return QStringLiteral("O");
    }
    return QStringLiteral("S");
}

} // namespace tolm
