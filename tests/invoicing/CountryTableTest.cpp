/*
 * Tests the country helpers of invoice addresses. countryDisplayName turns a two-letter code into
 * the country's name as written in its own language. countryCodeForName maps a name in one of
 * several languages back to its code. isIsoCountryCode screens codes, the table's own included.
 * Each test runs a table of cases through one function and names the failing input, and the
 * address test feeds addressLines a comma-separated address and a country, getting printed lines
 * with the display name last.
 */
#include "invoicing/documents/CountryTable.h"
#include "invoicing/documents/AddressLines.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Codes match whatever their case, but a code with blanks around it is not matched and comes back
// as typed. An unknown code, a name or an empty string also comes back unchanged, which is why
// "UK" stays "UK" while "GB" becomes United Kingdom.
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

// Names match only as spelled, case and blanks included: "slovensko" and " Slovensko" find
// nothing, and a code such as "SK" is not a name. The Slovak, English and local forms all lead to
// one code, and "UK" and "USA" count as names of GB and US.
TEST(CountryTable, CodesOfNames)
{
    const struct {
        const char *name;
        const char *code; // empty: not a name of the table
    } cases[] = {
        {"Slovensko", "SK"},
        {"Slovakia", "SK"},
        {"Česko", "CZ"},
        {"Czech Republic", "CZ"},
        {"Czechia", "CZ"},
        {"Česká republika", "CZ"},
        {"Nemecko", "DE"},
        {"Germany", "DE"},
        {"Deutschland", "DE"},
        {"Francúzsko", "FR"},
        {"France", "FR"},
        {"Rakúsko", "AT"},
        {"Austria", "AT"},
        {"Österreich", "AT"},
        {"Taliansko", "IT"},
        {"Italy", "IT"},
        {"Italia", "IT"},
        {"Španielsko", "ES"},
        {"Spain", "ES"},
        {"España", "ES"},
        {"Japonsko", "JP"},
        {"Japan", "JP"},
        {"Brazília", "BR"},
        {"Brazil", "BR"},
        {"Rusko", "RU"},
        {"Russia", "RU"},
        {"Veľká Británia", "GB"},
        {"United Kingdom", "GB"},
        {"UK", "GB"},
        {"USA", "US"},
        {"United States", "US"},
        {"Kanada", "CA"},
        {"Canada", "CA"},
        {"Magyarország", "HU"},
        {"Polska", "PL"},
        {"Nederland", "NL"},
        {"België", "BE"},
        {"slovensko", ""},
        {"Poland", ""},
        {"SK", ""},
        {"", ""},
        {" Slovensko", ""},
    };
    for (const auto &c : cases) {
        const std::optional<QString> code = countryCodeForName(u(c.name));
        // The expected code's first character decides: an empty expected code means the lookup
        // must find nothing at all.
        if (*c.code)
            EXPECT_EQ(code.value_or(QStringLiteral("none")), u(c.code)) << c.name;
        else
            EXPECT_FALSE(code.has_value()) << c.name;
    }
    // A decomposed "Veľká Británia" (l + combining caron, a + combining acute) is the same name.
    const QString decomposed = u("Veľká Británia").normalized(QString::NormalizationForm_D);
    // Guards the check below: if normalization left the text unchanged, the lookup would only
    // repeat a case from the table above.
    ASSERT_NE(decomposed, u("Veľká Británia"));
    EXPECT_EQ(countryCodeForName(decomposed).value_or(QString()), QStringLiteral("GB"));
}

TEST(CountryTable, EveryRowHasAnIsoCode)
{
    // Every code stored in the table must pass the check, so a row added with a malformed code
    // fails here.
    for (const CountryEntry &row : countryTable())
        EXPECT_TRUE(isIsoCountryCode(row.code)) << row.code.toStdString();
    // Two upper-case letters are not enough: "UK", "PO" and "XX" are refused just like the
    // lower-case, empty and three-letter ones.
    for (const char *notCode : {"UK", "sk", "", "SVK", "PO", "XX"})
        EXPECT_FALSE(isIsoCountryCode(u(notCode))) << notCode;
}

// The address is split at commas, each part trimmed, and empty parts dropped. With three or more
// parts the last two become one line, postal code first ("Hlavná 1, Bratislava, 811 01" gives "811
// 01 Bratislava"), and the parts before them stay joined by a comma. With fewer parts each one is
// its own line. A known country code adds its display name last, and an unknown country is printed
// as typed.
TEST(AddressLines, PartsAndCountry)
{
    const struct {
        const char *address;
        const char *country;
        QStringList lines;
    } cases[] = {
        {"Hlavná 1, Bratislava, 811 01", "SK", {u("Hlavná 1"), u("811 01 Bratislava"), u("Slovensko")}},
        {"Hlavná 1,, Bratislava", "", {u("Hlavná 1"), u("Bratislava")}},
        // A street typed with a comma keeps both halves; the postal code and city are the last two parts.
        {"a, b, c, d", "CZ", {u("a, b"), u("d c"), u("Česká republika")}},
        {"", "DE", {u("Deutschland")}},
        {" , ,, ", "", {}},
        {" , ,, ", "SK", {u("Slovensko")}},
        {"Street 5", "Poland", {u("Street 5"), u("Poland")}},
        // Tabs and no-break spaces are trimmed; a line break inside a part stays.
        {"\tMain St\u00a0, Springfield, 12345\n", "US", {u("Main St"), u("12345\n Springfield"), u("United States")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(addressLines(u(c.address), u(c.country)), c.lines) << '"' << c.address << '"';
}
