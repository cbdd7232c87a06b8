#include "model/CountryTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST(CountryTable, DisplayNames)
{
    const struct {
        const char *input;
        const char *expected;
    } cases[] = {
        {"SK", "Slovensko"},
        {"sk", "Slovensko"},
        {"Sk", "Slovensko"},
        {"CZ", "Česká republika"},
        {"at", "Österreich"},
        {"HU", "Magyarország"},
        {"PL", "Polska"},
        {"US", "United States"},
        {"GB", "United Kingdom"},
        {"FR", "France"},
        {"IT", "Italia"},
        {"ES", "España"},
        {"NL", "Nederland"},
        {"BE", "België"},
        {"DE", "Deutschland"},
        {"UK", "UK"},
        {"Slovensko", "Slovensko"},
        {"", ""},
        {" SK", " SK"},
        {"SK ", "SK "},
        {"JP", "JP"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countryDisplayName(u(c.input)), u(c.expected)) << '"' << c.input << '"';
}

// What users type for a country, in the document languages, with the codes they give.
TEST(CountryTable, NamesInEveryDocumentLanguageAndTheirLongForms)
{
    const struct {
        const char *text;
        const char *code;
    } cases[] = {
        // The names that used to become wrong codes: SL (Sierra Leone), MA (Morocco), PO (nothing).
        {"Slovenská republika", "SK"},
        {"Maďarsko", "HU"},
        {"Poľsko", "PL"},
        // Slovak, Czech, English, German, French, Spanish, Italian, Japanese, Portuguese, Russian.
        {"Slovensko", "SK"},
        {"Česko", "CZ"},
        {"Česká republika", "CZ"},
        {"Czech Republic", "CZ"},
        {"Czechia", "CZ"},
        {"Nemecko", "DE"},
        {"Německo", "DE"},
        {"Germany", "DE"},
        {"Deutschland", "DE"},
        {"Allemagne", "DE"},
        {"Alemania", "DE"},
        {"Germania", "DE"},
        {"ドイツ", "DE"},
        {"Alemanha", "DE"},
        {"Германия", "DE"},
        {"Švajčiarsko", "CH"},
        {"Švýcarsko", "CH"},
        {"Switzerland", "CH"},
        {"Schweiz", "CH"},
        {"Suisse", "CH"},
        {"Suiza", "CH"},
        {"Svizzera", "CH"},
        {"スイス", "CH"},
        {"Suíça", "CH"},
        {"Швейцария", "CH"},
        // A country's name for itself and common short forms.
        {"Magyarország", "HU"},
        {"Polska", "PL"},
        {"Nederland", "NL"},
        {"België", "BE"},
        {"Österreich", "AT"},
        {"Hrvatska", "HR"},
        {"Veľká Británia", "GB"},
        {"United Kingdom", "GB"},
        {"UK", "GB"},
        {"USA", "US"},
        {"United States of America", "US"},
        // Accents, case, punctuation and blanks do not matter.
        {"slovensko", "SK"},
        {"SLOVENSKO", "SK"},
        {"Madarsko", "HU"},
        {"  Rakúsko\u00a0", "AT"},
        {"Cote d'Ivoire", "CI"},
        {"Bosnia and Herzegovina", "BA"},
        {"Bosna a Hercegovina", "BA"},
        {"Trinidad & Tobago", "TT"},
        // Long forms of one country.
        {"Slovak Republic", "SK"},
        {"Maďarská republika", "HU"},
        {"Poľská republika", "PL"},
        {"Francúzska republika", "FR"},
        {"Rakúska republika", "AT"},
        {"Republik Österreich", "AT"},
        {"Republic of Austria", "AT"},
        {"Bundesrepublik Deutschland", "DE"},
        {"Spolková republika Nemecko", "DE"},
        {"Federal Republic of Germany", "DE"},
        {"Kingdom of Spain", "ES"},
        {"Reino de España", "ES"},
        {"Rzeczpospolita Polska", "PL"},
        {"Republic of Ireland", "IE"},
        // Two- and three-letter codes in any case.
        {"SK", "SK"},
        {"sk", "SK"},
        {"SVK", "SK"},
        {"svk", "SK"},
        {"hu", "HU"},
        {"POL", "PL"},
        {"ET", "ET"},
        {" de ", "DE"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countryCode(u(c.text)).value_or(QStringLiteral("none")), u(c.code)) << c.text;
    // Decomposed accents are the same name.
    EXPECT_EQ(countryCode(u("Veľká Británia").normalized(QString::NormalizationForm_D)).value_or(QString()),
              QStringLiteral("GB"));
}

// A text that names no country, or could name more than one, gives no code: never a guess.
TEST(CountryTable, NoCodeIsGuessed)
{
    for (const char *text : {"", "   ", "X", "PO", "UKK", "Poľskoo", "Slovenská", "Republika", "Republic of China",
                             "Democratic Republic", "Kingdom", "Europe", "Hlavná 1, Bratislava"})
        EXPECT_FALSE(countryCode(u(text)).has_value()) << text;
}

// Whatever the language, a country's own name never gives another country's code.
TEST(CountryTable, EveryCountryNameGivesItsOwnCodeOrNone)
{
    ASSERT_EQ(isoCountryCodes().size(), 249);
    int recognised = 0;
    int names = 0;
    for (const char *language : {"sk", "cs", "en", "en_US", "de", "fr", "es", "it", "ja", "pt-BR", "ru"}) {
        for (const QString &code : isoCountryCodes()) {
            const QString name = countryName(code, QString::fromLatin1(language));
            ASSERT_FALSE(name.isEmpty()) << code.toStdString() << ' ' << language;
            ++names;
            const std::optional<QString> found = countryCode(name);
            if (found) {
                EXPECT_EQ(*found, code) << name.toStdString() << " (" << language << ')';
                ++recognised;
            }
        }
    }
    // A name shared by two countries in different languages is refused; there are only a handful.
    EXPECT_GT(recognised, names - 20);
}

TEST(CountryTable, CodesAndNames)
{
    for (const char *code : {"SK", "GB", "US", "AQ", "ZW"})
        EXPECT_TRUE(isIsoCountryCode(u(code))) << code;
    for (const char *notCode : {"UK", "sk", "", "SVK", "PO", "XX", "XK", "EA", "EU"})
        EXPECT_FALSE(isIsoCountryCode(u(notCode))) << notCode;
    EXPECT_EQ(alpha3CountryCode(QStringLiteral("SK")), QStringLiteral("SVK"));
    EXPECT_EQ(alpha3CountryCode(QStringLiteral("ES")), QStringLiteral("ESP"));
    EXPECT_EQ(alpha3CountryCode(QStringLiteral("UK")), QString());
    EXPECT_EQ(countryName(QStringLiteral("HU"), QStringLiteral("sk")), u("Maďarsko"));
    EXPECT_EQ(countryName(QStringLiteral("HU"), QStringLiteral("pt-BR")), u("Hungria"));
    EXPECT_EQ(countryName(QStringLiteral("DE"), QStringLiteral("en_US")), u("Germany"));
    EXPECT_EQ(countryName(QStringLiteral("XX"), QStringLiteral("sk")), QString());
}
