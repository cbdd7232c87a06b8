#include "invoicing/forms/CurrencyRegionCaption.h"

#include "model/CurrencyInfo.h"

#include <QRegularExpression>

namespace tolm {

QString currencyRegionCaption(const QString &code)
{
    // A flag is a pair of regional indicator letters; the space after it goes with it.
    static const QRegularExpression flag(QStringLiteral("[\\x{1F1E6}-\\x{1F1FF}]+ ?"));
    return currencyRegionLabel(code).remove(flag);
}

} // namespace tolm
