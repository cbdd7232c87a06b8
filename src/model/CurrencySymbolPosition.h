#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tolm {

// Where the currency symbol stands in a money text; stored by its raw text.
enum class CurrencySymbolPosition { before, after };

inline constexpr std::array<CurrencySymbolPosition, 2> kCurrencySymbolPositions{CurrencySymbolPosition::before,
                                                                                CurrencySymbolPosition::after};

// "BEFORE", "AFTER".
QString rawValue(CurrencySymbolPosition position);
// The case whose raw text equals `raw` exactly (case-sensitive); absent when none does.
std::optional<CurrencySymbolPosition> currencySymbolPositionFromRawValue(QStringView raw);
// Localised name, from "currency_position_before" / "currency_position_after".
QString displayName(CurrencySymbolPosition position);

} // namespace tolm
