#include "invoicing/documents/AddressLines.h"

#include "model/CountryTable.h"
#include "model/BlankTrimming.h"

namespace tolm {

QStringList addressParts(const QString &address)
{
    QStringList parts;
    for (const QString &part : address.split(u',')) {
        const QString trimmed = trimBlanks(part);
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

QStringList addressLines(const QString &address, const QString &country)
{
    const QStringList parts = addressParts(address);
    QStringList lines;
    if (parts.size() >= 3) {
        // The street (and whatever was typed between it and the city, such as a building or a
        // floor), then the postal code before the city. Nothing is left out.
        lines = parts.mid(0, parts.size() - 2);
        lines.append(parts.at(parts.size() - 1) + u' ' + parts.at(parts.size() - 2));
    } else {
        lines = parts;
    }

    const QString countryName = countryDisplayName(country);
    if (!countryName.isEmpty())
        lines.append(countryName);
    return lines;
}

} // namespace tolm
