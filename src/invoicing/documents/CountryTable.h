#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tolm {

// One country that documents know by name. Parties store their country either as a code or as a
// name typed by the user; this table turns one into the other.
struct CountryEntry {
    QString code;           // ISO 3166-1 alpha-2, upper case
    QString documentName;   // the country's name for itself, printed on documents; may be empty
    QStringList knownNames; // names users type for it (Slovak, English, its own), matched exactly
};

// The fixed table, in a stable order.
std::span<const CountryEntry> countryTable();

// The printed name of a party's country: the table's own name when the upper-cased text is a code
// the table prints ("sk" gives "Slovensko"), otherwise the text unchanged (no trimming).
QString countryDisplayName(const QString &country);

// The code of a country name of the table ("Slovensko", "Germany", "Veľká Británia"). The match is
// exact and case-sensitive; texts that are canonically equivalent in Unicode count as equal.
std::optional<QString> countryCodeForName(const QString &name);

// True when the text is an assigned ISO 3166-1 alpha-2 code, in upper case ("SK", not "sk" or "UK").
bool isIsoCountryCode(const QString &code);

} // namespace tolm
