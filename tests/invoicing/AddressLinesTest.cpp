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
