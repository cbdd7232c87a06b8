/*
 * Converts CurrencySymbolPosition to and from its stored raw text and to a translated label.
 */
#include "model/CurrencySymbolPosition.h"

#include "model/KeyText.h"
#include "model/RawValueEnum.h"

namespace tolm {

QString rawValue(CurrencySymbolPosition position)
{
    // Any value other than after maps to "BEFORE".
    return position == CurrencySymbolPosition::after ? QStringLiteral("AFTER") : QStringLiteral("BEFORE");
}

std::optional<CurrencySymbolPosition> currencySymbolPositionFromRawValue(QStringView raw)
{
    return caseFromRawValue(kCurrencySymbolPositions, raw);
}

QString displayName(CurrencySymbolPosition position)
{
    // QT_TRANSLATE_NOOP only marks the key for translation extraction; keyText turns it into text.
    return keyText(position == CurrencySymbolPosition::after ? QT_TRANSLATE_NOOP("keys", "currency_position_after")
                                                             : QT_TRANSLATE_NOOP("keys", "currency_position_before"));
}

} // namespace tolm
