#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// A postal address as the forms edit it: three fields, street and number, city, postal code.
//
// It is stored as one text: the non-empty fields in this order, joined with ", " (the seller address
// of the invoice settings, a client's address, and the seller and buyer snapshots of a document).
// Readers split the text at every comma and take the parts by position, so a field left empty moves
// the ones after it forward (street and postal code alone read back as street and city).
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
AddressFields splitAddress(const QString &address);

// The stored text of three fields: those that are not blank, as typed, joined with ", "; "" when all
// three are blank.
QString joinAddress(const AddressFields &fields);

// The non-empty parts of a stored address, trimmed of blanks, in their order.
QStringList addressParts(const QString &address);

// The fields of parts in stored order, by position; parts before the last two of more than three
// belong to the street, joined with ", ".
AddressFields addressFieldsFromParts(const QStringList &parts);

} // namespace tolm
