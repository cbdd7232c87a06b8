#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolm {

// The kind of a document, stored in the document by its raw text.
enum class InvoiceType { invoice, proforma, quote, creditNote };

// Every type, in the order pickers list them.
inline constexpr std::array<InvoiceType, 4> kInvoiceTypes{InvoiceType::invoice, InvoiceType::proforma,
                                                          InvoiceType::quote, InvoiceType::creditNote};

// "invoice", "proforma", "quote", "creditNote".
QString rawValue(InvoiceType type);
// The type whose raw text equals `raw` exactly (case-sensitive); absent when none does.
std::optional<InvoiceType> invoiceTypeFromRawValue(QStringView raw);
// The type's name in the interface language ("Faktúra", "Zálohová faktúra", "Cenová ponuka", "Dobropis").
QString displayName(InvoiceType type);

} // namespace tolm
