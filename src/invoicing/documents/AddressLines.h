#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The printed lines of a party's address. The stored address is read by position into street, city
// and postal code (splitAddress(), see AddressFields): the street is the first line, then "postal code
// city"; a field left empty gives nothing (no street line without a street, the postal code or the
// city alone when the other is empty). Texts stored before empty places were kept read as before:
// "Bratislava, 811 01" prints its two parts as two lines. The country's printed name, when there is
// one, is the last line.
QStringList addressLines(const QString &address, const QString &country);

} // namespace tolm
