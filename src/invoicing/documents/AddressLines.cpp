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
    if (parts.size() >= 3)
        lines = {parts.at(0), parts.at(2) + u' ' + parts.at(1)};
    else
        lines = parts;

    const QString countryName = countryDisplayName(country);
    if (!countryName.isEmpty())
        lines.append(countryName);
    return lines;
}

} // namespace tolm
