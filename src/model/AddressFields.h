#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

// A postal address as the forms edit it: three fields, street and number, city, postal code.
//
// It is stored as one text: the fields in this order, joined with ", " (the seller address of the
// invoice settings, a client's address, and the seller and buyer snapshots of a document). Readers
// split the text at every comma and take the parts by position, so an empty field before a filled one
// keeps its place as an empty part (", Bratislava, 811 01" has no street); empty fields at the end
// are left out. Texts stored before that rule left every empty field out, and read by position.
struct AddressFields {
    QString street;
    QString city;
    QString postalCode;

    friend bool operator==(const AddressFields &, const AddressFields &) = default;
};

// The fields of a stored address: the text split at every comma, each part trimmed of blanks, taken
// by position. A comma typed inside a field is read back as a separator; when the text has more than
// three parts, the ones before the last two all belong to the street ("Hlavná 1, byt 5, Bratislava,
// 811 01" is street "Hlavná 1, byt 5"), so reading and joining again loses no text.
// Every reader of a stored address takes it apart here (forms, detail screens, the printed party
// lines, the electronic invoices), so that an empty place reads alike everywhere.
AddressFields splitAddress(const QString &address);

// The stored text of three fields, as typed, joined with ", ", so that splitAddress() gives them back:
// a blank field is an empty part, those at the end are left out unless the street holds a comma
// (then all three parts are written, the last two being city and postal code); "" when all three are
// blank.
QString joinAddress(const AddressFields &fields);

// An address to show as one line: its non-empty fields in their order, joined with ", " (no empty
// places, no leading comma); absent stays absent. The stored text is read with splitAddress().
QString addressText(const AddressFields &fields);
QString addressText(const QString &address);
std::optional<QString> addressText(const std::optional<QString> &address);

} // namespace tolm
