#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The printed lines of a party's address. The stored address is one text of comma-separated parts
// in the order street, city, postal code (fewer parts when some were left empty). Three parts or
// more print as the street and "postal code city", the last two parts being city and postal code
// and every part before them a line of the street; one or two parts print as they are. The
// country's printed name, when there is one, is the last line. Line breaks typed inside a part
// stay; the PDF prints each line of it.
QStringList addressLines(const QString &address, const QString &country);

// The non-empty parts of a stored address, blanks trimmed, in their order (street, city, postal code).
QStringList addressParts(const QString &address);

} // namespace tolm
