/*
 * Holds the fixed table of supported currencies and answers two lookups by code: the symbol, taken
 * from that table, and a flag-and-country label for the currency picker, taken from a second table
 * of its own. Both lookups scan linearly and compare codes exactly, so "eur" matches neither
 * table.
 */
#include "model/CurrencyInfo.h"

namespace tolm {

const QList<CurrencyInfo> &supportedCurrencies()
{
    // Built once on first call and shared by reference afterwards; the entry order here is the
    // order callers get.
    static const QList<CurrencyInfo> currencies{
        {QStringLiteral("EUR"), QStringLiteral("€"), QStringLiteral("Euro")},
        {QStringLiteral("USD"), QStringLiteral("$"), QStringLiteral("US Dollar")},
        {QStringLiteral("GBP"), QStringLiteral("£"), QStringLiteral("British Pound")},
        {QStringLiteral("CZK"), QStringLiteral("Kč"), QStringLiteral("Czech Koruna")},
        {QStringLiteral("CHF"), QStringLiteral("Fr."), QStringLiteral("Swiss Franc")},
        {QStringLiteral("JPY"), QStringLiteral("¥"), QStringLiteral("Japanese Yen")},
        {QStringLiteral("CAD"), QStringLiteral("C$"), QStringLiteral("Canadian Dollar")},
        {QStringLiteral("AUD"), QStringLiteral("A$"), QStringLiteral("Australian Dollar")},
        {QStringLiteral("PLN"), QStringLiteral("zł"), QStringLiteral("Polish Złoty")},
        {QStringLiteral("HUF"), QStringLiteral("Ft"), QStringLiteral("Hungarian Forint")},
        {QStringLiteral("SEK"), QStringLiteral("kr"), QStringLiteral("Swedish Krona")},
        {QStringLiteral("NOK"), QStringLiteral("kr"), QStringLiteral("Norwegian Krone")},
        {QStringLiteral("DKK"), QStringLiteral("kr"), QStringLiteral("Danish Krone")},
        {QStringLiteral("BRL"), QStringLiteral("R$"), QStringLiteral("Brazilian Real")},
        {QStringLiteral("RUB"), QStringLiteral("₽"), QStringLiteral("Russian Ruble")},
    };
    return currencies;
}

QString currencySymbolForCode(const QString &code)
{
    for (const CurrencyInfo &currency : supportedCurrencies()) {
        // Exact, case-sensitive match: "eur" finds nothing and comes back as "eur" itself.
        if (currency.code == code)
            return currency.symbol;
    }
    // An unknown code stands in for its own symbol, so callers always get something printable.
    return code;
}

QString currencyRegionLabel(const QString &code)
{
    struct Region {
        const char16_t *code;
        const char16_t *label;
    };
    // Kept apart from supportedCurrencies, so a currency added there gets an empty label until it
    // is added here too.
    static constexpr Region regions[] = {
        {u"EUR", u"🇸🇰 SK · 🇨🇿 CZ · 🇩🇪 DE · 🇫🇷 FR · 🇪🇸 ES · 🇮🇹 IT"},
        {u"USD", u"🇺🇸 US"},
        {u"GBP", u"🇬🇧 UK"},
        {u"CZK", u"🇨🇿 Czech Republic"},
        {u"CHF", u"🇨🇭 Switzerland"},
        {u"JPY", u"🇯🇵 Japan"},
        {u"CAD", u"🇨🇦 Canada"},
        {u"AUD", u"🇦🇺 Australia"},
        {u"PLN", u"🇵🇱 Poland"},
        {u"HUF", u"🇭🇺 Hungary"},
        {u"SEK", u"🇸🇪 Sweden"},
        {u"NOK", u"🇳🇴 Norway"},
        {u"DKK", u"🇩🇰 Denmark"},
        {u"BRL", u"🇧🇷 Brazil"},
        {u"RUB", u"🇷🇺 Russia"},
    };
    for (const Region &region : regions) {
        if (code == QStringView(region.code))
            return QString::fromUtf16(region.label);
    }
    // Empty but not null, for a code outside the table.
    return QStringLiteral("");
}

} // namespace tolm
