#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolm {

// Which electronic invoice accompanies a document; stored by its raw text.
enum class EInvoiceFormat {
    none,            // no electronic invoice
    zugferd,         // Factur-X/ZUGFeRD: CII XML attached inside the PDF
    zugferdSeparate, // the same CII XML as a file of its own beside the PDF
    peppolUBL,       // PEPPOL BIS Billing 3.0 UBL
    fatturaPA,       // FatturaPA 1.2
    facturaE,        // Facturae 3.2.1
};

inline constexpr std::array<EInvoiceFormat, 6> kEInvoiceFormats{
    EInvoiceFormat::none,      EInvoiceFormat::zugferd,   EInvoiceFormat::zugferdSeparate,
    EInvoiceFormat::peppolUBL, EInvoiceFormat::fatturaPA, EInvoiceFormat::facturaE};

// "NONE", "ZUGFERD", "ZUGFERD_SEPARATE", "PEPPOL_UBL", "FATTURA_PA", "FACTURA_E".
QString rawValue(EInvoiceFormat format);
// The case whose raw text equals `raw` exactly (case-sensitive); absent when none does.
std::optional<EInvoiceFormat> eInvoiceFormatFromRawValue(QStringView raw);
// Localised name and hint, from "einvoice_format_" / "einvoice_hint_" and the lower-cased raw value.
QString displayName(EInvoiceFormat format);
QString hint(EInvoiceFormat format);

} // namespace tolm
