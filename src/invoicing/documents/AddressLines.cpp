/*
 * Builds the printed lines of an address by splitting the stored text into fields. It emits the
 * street, then the postal code and city joined by a space, then the country's printed name,
 * dropping any part that is empty.
 */
#include "invoicing/documents/AddressLines.h"

#include "model/AddressFields.h"
#include "model/CountryTable.h"

namespace tolm {

QStringList addressLines(const QString &address, const QString &country)
{
    const AddressFields fields = splitAddress(address);
    QStringList lines;
    if (!fields.street.isEmpty())
        lines.append(fields.street);
    QStringList town;
    for (const QString *field : {&fields.postalCode, &fields.city}) {
        if (!field->isEmpty())
            town.append(*field);
    }
    if (!town.isEmpty())
        lines.append(town.join(u' '));

    // An unknown code or a typed country name comes back unchanged, so it still prints as stored.
    const QString countryName = countryDisplayName(country);
    if (!countryName.isEmpty())
        lines.append(countryName);
    return lines;
}

} // namespace tolm
