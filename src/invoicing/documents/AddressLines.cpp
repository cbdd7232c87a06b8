#include "invoicing/documents/AddressLines.h"

#include "model/CountryTable.h"

namespace tolm {

QStringList addressLines(const QString &address, const QString &country)
{
    const QStringList parts = addressParts(address);
    QStringList lines;
    if (parts.size() >= 3) {
        const AddressFields fields = addressFieldsFromParts(parts);
        lines = {fields.street, fields.postalCode + u' ' + fields.city};
    } else
        lines = parts;

    const QString countryName = countryDisplayName(country);
    if (!countryName.isEmpty())
        lines.append(countryName);
    return lines;
}

} // namespace tolm
