/*
 * Holds a fixed table of countries with their printed and typed names, and converts between codes
 * and names by linear search. The ISO code check asks ICU's list of country codes instead of the
 * table. The table is built on the first call to countryTable and lives for the rest of the
 * program.
 */
#include "invoicing/documents/CountryTable.h"

#include "model/NormalizedText.h"

#include <unicode/uloc.h>

#include <array>

namespace tolm {

namespace {

CountryEntry entry(const char *code, const char *documentName, std::initializer_list<const char *> names)
{
    // Codes are read as Latin-1 and names as UTF-8, because the name literals contain accented
    // letters.
    CountryEntry row{QString::fromLatin1(code), QString::fromUtf8(documentName), {}};
    for (const char *name : names)
        row.knownNames.append(QString::fromUtf8(name));
    return row;
}

std::array<CountryEntry, 17> buildTable()
{
    // An empty document name, as for JP, BR, RU and CA, makes countryDisplayName return the stored
    // text unchanged. The known names of such a row still map to its code.
    return {
        entry("SK", "Slovensko", {"Slovensko", "Slovakia"}),
        entry("CZ", "Česká republika", {"Česko", "Czech Republic", "Czechia"}),
        entry("DE", "Deutschland", {"Nemecko", "Germany", "Deutschland"}),
        entry("AT", "Österreich", {"Rakúsko", "Austria"}),
        entry("HU", "Magyarország", {}),
        entry("PL", "Polska", {}),
        entry("US", "United States", {"USA", "United States"}),
        entry("GB", "United Kingdom", {"Veľká Británia", "United Kingdom", "UK"}),
        entry("FR", "France", {"Francúzsko", "France"}),
        entry("IT", "Italia", {"Taliansko", "Italy", "Italia"}),
        entry("ES", "España", {"Španielsko", "Spain", "España"}),
        entry("NL", "Nederland", {}),
        entry("BE", "België", {}),
        entry("JP", "", {"Japonsko", "Japan"}),
        entry("BR", "", {"Brazília", "Brazil"}),
        entry("RU", "", {"Rusko", "Russia"}),
        entry("CA", "", {"Kanada", "Canada"}),
    };
}

} // namespace

std::span<const CountryEntry> countryTable()
{
    // A function-local static is initialised once, and thread-safely, on the first call. The
    // returned span points into it and so stays valid for the whole run.
    static const std::array<CountryEntry, 17> table = buildTable();
    return table;
}

QString countryDisplayName(const QString &country)
{
    const QString upper = country.toUpper();
    for (const CountryEntry &row : countryTable()) {
        // Rows without a document name are skipped, so "jp" prints as "jp".
        if (!row.documentName.isEmpty() && row.code == upper)
            return row.documentName;
    }
    return country;
}

std::optional<QString> countryCodeForName(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Both sides go through toNfc, so a name typed with combining accents matches the precomposed
    // table text. Within a row the document name is tried before the known names, and the first
    // matching row wins.
    const QString wanted = toNfc(name);
    for (const CountryEntry &row : countryTable()) {
        if (toNfc(row.documentName) == wanted)
            return row.code;
        for (const QString &known : row.knownNames) {
            if (toNfc(known) == wanted)
                return row.code;
        }
    }
    return std::nullopt;
}

bool isIsoCountryCode(const QString &code)
{
    if (code.size() != 2)
        return false;
    const QByteArray wanted = code.toLatin1();
    // ICU's list is a null-terminated array of upper-case codes compared byte for byte, so "sk" is
    // rejected.
    for (const char *const *iso = uloc_getISOCountries(); *iso; ++iso) {
        if (wanted == *iso)
            return true;
    }
    return false;
}

} // namespace tolm
