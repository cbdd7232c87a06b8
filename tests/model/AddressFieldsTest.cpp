#include "model/AddressFields.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace tolm {
void PrintTo(const AddressFields &fields, std::ostream *out)
{
    *out << '[' << fields.street.toStdString() << " | " << fields.city.toStdString() << " | "
         << fields.postalCode.toStdString() << ']';
}
} // namespace tolm

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

TEST(AddressFields, SplitTakesThePartsByPosition)
{
    const struct {
        const char *stored;
        AddressFields fields;
    } cases[] = {
        {"Hlavná 1, Bratislava, 811 01", {u("Hlavná 1"), u("Bratislava"), u("811 01")}},
        // Blanks around the parts go; a missing space after a comma does not matter.
        {"Hlavná 1,Bratislava ,  811 01", {u("Hlavná 1"), u("Bratislava"), u("811 01")}},
        {"\tHlavná 1\u00a0, Bratislava, 811 01\t", {u("Hlavná 1"), u("Bratislava"), u("811 01")}},
        // Street and postal code stored without the city: the postal code reads back as the city.
        {"Hlavná 1, 811 01", {u("Hlavná 1"), u("811 01"), QString()}},
        {"Hlavná 1", {u("Hlavná 1"), QString(), QString()}},
        {"", {QString(), QString(), QString()}},
        // An empty part keeps its place.
        {"Hlavná 1,, 811 01", {u("Hlavná 1"), QString(), u("811 01")}},
        // More than three parts: the leading ones are the street, so nothing is lost.
        {"Hlavná 1, byt 5, Bratislava, 811 01", {u("Hlavná 1, byt 5"), u("Bratislava"), u("811 01")}},
        {"a, b, c, d, e", {u("a, b, c"), u("d"), u("e")}},
        {"a, , b, c, d", {u("a, b"), u("c"), u("d")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitAddress(u(c.stored)), c.fields) << c.stored;
}

TEST(AddressFields, JoinKeepsEveryFieldInItsPlace)
{
    const struct {
        AddressFields fields;
        const char *stored;
    } cases[] = {
        {{u("Hlavná 1"), u("Bratislava"), u("811 01")}, "Hlavná 1, Bratislava, 811 01"},
        {{u("Hlavná 1"), QString(), u("811 01")}, "Hlavná 1, , 811 01"},
        {{QString(), u("Bratislava"), u("811 01")}, ", Bratislava, 811 01"},
        {{QString(), QString(), QString()}, ""},
        // A blank field is empty like an empty one; the others are not trimmed.
        {{u("  "), u("\t"), u(" 811 01")}, ", ,  811 01"},
        {{u(" Hlavná 1 "), u("Bratislava"), QString()}, " Hlavná 1 , Bratislava"},
        // A street with a comma: city and postal code keep the last two parts.
        {{u("Hlavná 1, byt 5"), u("Bratislava"), QString()}, "Hlavná 1, byt 5, Bratislava, "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joinAddress(c.fields), u(c.stored)) << c.stored;
}

TEST(AddressFields, EmptyFieldsStayEmptyWhateverIsFilled)
{
    for (const QString &street : {QString(), u("Hlavná 1"), u("Hlavná 1, byt 5")}) {
        for (const QString &city : {QString(), u("Bratislava")}) {
            for (const QString &postalCode : {QString(), u("811 01")}) {
                const AddressFields fields{street, city, postalCode};
                const QString stored = joinAddress(fields);
                EXPECT_EQ(splitAddress(stored), fields) << stored.toStdString();
                EXPECT_EQ(joinAddress(splitAddress(stored)), stored) << "saved again unchanged";
                QStringList shown = {street, city, postalCode};
                shown.removeAll(QString());
                EXPECT_EQ(addressText(stored), shown.join(QStringLiteral(", "))) << "shown without empty parts";
            }
        }
    }
}

TEST(AddressFields, ReadingAndJoiningAgainLosesNoText)
{
    for (const char *stored : {"Hlavná 1, Bratislava, 811 01", "Hlavná 1, byt 5, Bratislava, 811 01",
                               "Hlavná 1, 811 01", "Bratislava", "a, b, c, d, e, f"}) {
        EXPECT_EQ(joinAddress(splitAddress(u(stored))), u(stored)) << stored;
    }
}

TEST(AddressFields, OneLineLeavesOutEmptyPlaces)
{
    EXPECT_EQ(addressText(u(" a ,, b,\t, c ")), u("a, b, c"));
    EXPECT_EQ(addressText(u(" , ,, ")), QString());
    EXPECT_EQ(addressText(u(", Bratislava, 811 01")), u("Bratislava, 811 01"));
    EXPECT_EQ(addressText(AddressFields{QString(), QString(), u("811 01")}), u("811 01"));
    EXPECT_EQ(addressText(std::optional<QString>()), std::nullopt);
}
