#include "model/EInvoiceFormat.h"

#include "model/KeyText.h"
#include "model/RawValueEnum.h"

namespace tolm {

QString rawValue(EInvoiceFormat format)
{
    switch (format) {
    case EInvoiceFormat::none:
        return QStringLiteral("NONE");
    case EInvoiceFormat::zugferd:
        return QStringLiteral("ZUGFERD");
    case EInvoiceFormat::zugferdSeparate:
        return QStringLiteral("ZUGFERD_SEPARATE");
    case EInvoiceFormat::peppolUBL:
        return QStringLiteral("PEPPOL_UBL");
    case EInvoiceFormat::fatturaPA:
        return QStringLiteral("FATTURA_PA");
    case EInvoiceFormat::facturaE:
        return QStringLiteral("FACTURA_E");
    }
    return {};
}

std::optional<EInvoiceFormat> eInvoiceFormatFromRawValue(QStringView raw)
{
    return caseFromRawValue(kEInvoiceFormats, raw);
}

QString displayName(EInvoiceFormat format)
{
    return keyText(QStringLiteral("einvoice_format_") + rawValue(format).toLower());
}

QString hint(EInvoiceFormat format)
{
    return keyText(QStringLiteral("einvoice_hint_") + rawValue(format).toLower());
}

} // namespace tolm
