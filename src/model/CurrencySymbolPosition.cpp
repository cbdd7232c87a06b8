#include "model/CurrencySymbolPosition.h"

#include "model/KeyText.h"

namespace tolm {

QString rawValue(CurrencySymbolPosition position)
{
    return position == CurrencySymbolPosition::after ? QStringLiteral("AFTER") : QStringLiteral("BEFORE");
}

std::optional<CurrencySymbolPosition> currencySymbolPositionFromRawValue(QStringView raw)
{
    for (CurrencySymbolPosition position : kCurrencySymbolPositions) {
        if (rawValue(position) == raw)
            return position;
    }
    return std::nullopt;
}

QString displayName(CurrencySymbolPosition position)
{
    return keyText(position == CurrencySymbolPosition::after ? "currency_position_after" : "currency_position_before");
}

} // namespace tolm
