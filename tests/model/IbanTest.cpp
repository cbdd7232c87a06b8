#include "model/Iban.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

// IBANs as users type or paste them: lower case, grouped by spaces, no-break and narrow no-break
// spaces, tabs and line breaks, the invisible characters a web page or a PDF adds.
TEST(Iban, MachinesReadItUpperCaseWithoutAnyBlank)
{
    const struct {
        const char *typed;
        const char *machine;
        const char *printed;
    } cases[] = {
        {"SK3112000000198742637541", "SK3112000000198742637541", "SK31 1200 0000 1987 4263 7541"},
        {"sk31 1200 0000 1987 4263 7541", "SK3112000000198742637541", "SK31 1200 0000 1987 4263 7541"},
        {"SK31\u00a01200\u00a00000\u00a01987\u00a04263\u00a07541", "SK3112000000198742637541",
         "SK31 1200 0000 1987 4263 7541"},
        {" de89\u202f3704\u20090044 0532\t0130\n00 ", "DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {"\ufeffAT61\u200b1904 3002 3457 3201", "AT611904300234573201", "AT61 1904 3002 3457 3201"},
        // Not the shape of an IBAN: machines still get it without blanks, the document prints it as typed.
        {"123456789/0800", "123456789/0800", "123456789/0800"},
        {"sk31 12", "SK3112", "sk31 12"},
        {"", "", ""},
        {" \u00a0 ", "", " \u00a0 "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(machineReadableIban(QString::fromUtf8(c.typed)), QString::fromUtf8(c.machine)) << c.typed;
        EXPECT_EQ(printedIban(QString::fromUtf8(c.typed)), QString::fromUtf8(c.printed)) << c.typed;
    }
}

TEST(Iban, CheckDigits)
{
    const struct {
        const char *iban;
        bool valid;
    } cases[] = {
        {"SK31 1200 0000 1987 4263 7541", true},
        {"sk3112000000198742637541", true},
        {"DE89 3704 0044 0532 0130 00", true},
        {"GB82 WEST 1234 5698 7654 32", true},
        {"CZ65 0800 0000 1920 0014 5399", true},
        {"NO93 8601 1117 947", true},                     // shortest, 15 characters
        {"MT84 MALT 0110 0001 2345 MTLC AST0 01S", true}, // 31 characters with letters
        {"\tSK31\u00a01200 0000 1987 4263 7541 ", true},
        {"SK31 1200 0000 1987 4263 7542", false}, // one digit mistyped
        {"SK31 1200 0000 1987 4263 5741", false}, // two digits swapped
        {"SK13 1200 0000 1987 4263 7541", false}, // check digits swapped
        {"SK31 1200", false},
        {"3112 0000 0019 8742 6375 41SK", false},
        {"SK31-1200-0000-1987-4263-7541", false},
        {"SK31 1200 0000 1987 4263 7541 0000 0000 0000 0", false}, // longer than 34
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ibanCheckDigitsValid(QString::fromUtf8(c.iban)), c.valid) << c.iban;
}
