#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

// The countries of ISO 3166-1, known by their codes and by their names in the eleven document
// languages and in English (the names come from ICU). One table serves the whole program: the
// printed address lines, the electronic invoices and the forms that check what a user typed.

// Every assigned ISO 3166-1 alpha-2 code, in alphabetical order.
const QStringList &isoCountryCodes();

// True when the text is an assigned alpha-2 code in upper case ("SK"; not "sk", "UK" or "SVK").
bool isIsoCountryCode(const QString &code);

// The alpha-3 code of an alpha-2 code ("SK" gives "SVK"); empty when the text is no alpha-2 code.
QString alpha3CountryCode(const QString &alpha2);

// The alpha-2 code of a country as a user typed or stored it:
// - an alpha-2 or alpha-3 code in any case ("SK", "sk", "SVK");
// - the country's name in Slovak, Czech, English, German, French, Spanish, Italian, Japanese,
//   Portuguese or Russian, in its own language, or a common short form ("UK", "USA"), compared
//   without regard to accents, case, punctuation or extra blanks ("Slovensko", "slovensko",
//   "Magyarország", "Deutschland", "Cote d'Ivoire");
// - a long form built with "republic", "kingdom" or "federal" words ("Slovenská republika",
//   "Bundesrepublik Deutschland", "Republic of Austria", "Kingdom of Spain") when what is left
//   names one country alone.
// Absent when the text names no country or could name more than one: a code is never guessed.
std::optional<QString> countryCode(const QString &text);

// True for the alpha-2 code of a member state of the European Union ("SK", "DE"; Greece is "GR").
bool isEuMemberState(const QString &alpha2);

// The name of a country (alpha-2 code) in a language ("sk", "en_US", "pt-BR"); empty when the text
// is no code.
QString countryName(const QString &alpha2, const QString &language);

// The printed name of a party's country: the country's name for itself when the upper-cased text is
// one of the codes the invoice prints by name ("sk" gives "Slovensko", "AT" "Österreich"),
// otherwise the text unchanged (no trimming).
QString countryDisplayName(const QString &country);

} // namespace tolm
