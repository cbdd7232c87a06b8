/*
 * Maps each e-invoice format to the raw text it is stored under and back, and builds the
 * translated name and hint of a format from keys made of its lowercased raw text. The key list is
 * never read at run time; it only shows the built keys to the translation tools, so it has to
 * match what rawValue produces.
 */
#include "model/EInvoiceFormat.h"

#include "model/KeyText.h"
#include "model/RawValueEnum.h"

namespace tolm {

namespace {

// The keys displayName and hint put together, listed for the translation tools.
[[maybe_unused]] const char *const kEInvoiceFormatKeys[] = {
    QT_TRANSLATE_NOOP("keys", "einvoice_format_none"),
    QT_TRANSLATE_NOOP("keys", "einvoice_format_zugferd"),
    QT_TRANSLATE_NOOP("keys", "einvoice_format_zugferd_separate"),
    QT_TRANSLATE_NOOP("keys", "einvoice_format_peppol_ubl"),
    QT_TRANSLATE_NOOP("keys", "einvoice_format_fattura_pa"),
    QT_TRANSLATE_NOOP("keys", "einvoice_format_factura_e"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_none"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_zugferd"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_zugferd_separate"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_peppol_ubl"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_fattura_pa"),
    QT_TRANSLATE_NOOP("keys", "einvoice_hint_factura_e"),
};

} // namespace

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
    // Reached only for a value outside the listed formats; the empty text then gives keys such as
    // "einvoice_format_".
    return {};
}

std::optional<EInvoiceFormat> eInvoiceFormatFromRawValue(QStringView raw)
{
    return caseFromRawValue(kEInvoiceFormats, raw);
}

QString displayName(EInvoiceFormat format)
{
    // zugferdSeparate gives "ZUGFERD_SEPARATE", hence the key "einvoice_format_zugferd_separate",
    // one of those listed above.
    return keyText(QStringLiteral("einvoice_format_") + rawValue(format).toLower());
}

QString hint(EInvoiceFormat format)
{
    return keyText(QStringLiteral("einvoice_hint_") + rawValue(format).toLower());
}

} // namespace tolm
