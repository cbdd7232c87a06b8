#pragma once

#include <QList>
#include <QString>

namespace tolm {

// One of the supported currencies.
struct CurrencyInfo {
    QString code;   // "EUR"
    QString symbol; // "€" ("kr" is shared by SEK, NOK and DKK)
    QString name;   // "Euro"

    friend bool operator==(const CurrencyInfo &, const CurrencyInfo &) = default;
};

// The fifteen supported currencies, in the order the currency picker lists them.
const QList<CurrencyInfo> &supportedCurrencies();

// The symbol of the first currency whose code equals `code` exactly (case-sensitive); the code itself
// when none does.
QString currencySymbolForCode(const QString &code);

// The countries a currency is used in, for the currency picker ("🇺🇸 US"); "" for a code outside
// the table.
QString currencyRegionLabel(const QString &code);

} // namespace tolm
