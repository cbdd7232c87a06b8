#include "model/AddressFields.h"

#include "model/BlankTrimming.h"

namespace tolm {

namespace {

QStringList trimmedParts(const QString &address)
{
    QStringList parts = address.split(u',');
    for (QString &part : parts)
        part = trimBlanks(part);
    return parts;
}

} // namespace

AddressFields splitAddress(const QString &address)
{
    const QStringList parts = trimmedParts(address);
    if (parts.size() <= 3)
        return {parts.value(0), parts.value(1), parts.value(2)};
    // The parts before the last two are all the street, typed with a comma in it.
    QStringList street;
    for (qsizetype i = 0; i < parts.size() - 2; ++i) {
        if (!parts.at(i).isEmpty())
            street.append(parts.at(i));
    }
    return {street.join(QStringLiteral(", ")), parts.at(parts.size() - 2), parts.at(parts.size() - 1)};
}

QString joinAddress(const AddressFields &fields)
{
    QStringList parts;
    qsizetype filled = 0;
    for (const QString *field : {&fields.street, &fields.city, &fields.postalCode}) {
        const bool blank = trimBlanks(*field).isEmpty();
        parts.append(blank ? QString() : *field);
        if (!blank)
            filled = parts.size();
    }
    if (filled == 0)
        return {};
    // Read back by position, a street with a comma needs city and postal code in the last two parts.
    if (!fields.street.contains(u','))
        parts.resize(filled);
    return parts.join(QStringLiteral(", "));
}

QString addressText(const AddressFields &fields)
{
    QStringList filled;
    for (const QString *field : {&fields.street, &fields.city, &fields.postalCode}) {
        if (!field->isEmpty())
            filled.append(*field);
    }
    return filled.join(QStringLiteral(", "));
}

QString addressText(const QString &address)
{
    return addressText(splitAddress(address));
}

std::optional<QString> addressText(const std::optional<QString> &address)
{
    return address ? std::optional<QString>(addressText(*address)) : std::nullopt;
}

} // namespace tolm
