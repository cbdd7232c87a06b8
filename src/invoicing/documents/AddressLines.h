#pragma once

#include "model/AddressFields.h"

#include <QString>
#include <QStringList>

namespace tolm {

// The printed lines of a party's address. The stored address is one text of comma-separated parts
// in the order street, city, postal code (fewer parts when some were left empty; see AddressFields).
// Three non-empty parts or more print as the street and "postal code city" (a street typed with a
// comma in it keeps all of it); one or two parts print as they are. The country's printed name,
// when there is one, is the last line.
QStringList addressLines(const QString &address, const QString &country);

} // namespace tolm
