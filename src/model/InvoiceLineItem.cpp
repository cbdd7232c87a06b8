/*
 * Turns one document line into a JSON object and back, and whole lists of lines into JSON array
 * text and back through the shared encodeJsonArray and decodeJsonArray templates. A line that
 * fails toJson makes the whole list fail to encode, and a line that fails fromJson makes the whole
 * list fail to decode, so a document's stored text is either fully read or not read at all.
 */
#include "model/InvoiceLineItem.h"

#include "model/JsonArray.h"
#include "model/UuidText.h"

#include <cmath>

namespace tolm {

std::optional<QJsonObject> InvoiceLineItem::toJson() const
{
    // NaN and infinity have no JSON form; returning nothing here makes encodeJsonArray refuse the
    // whole list. The line's own rate is checked only when it has one.
    if (!std::isfinite(quantity) || !std::isfinite(unitPrice) || (vatRate && !std::isfinite(*vatRate)))
        return std::nullopt;
    QJsonObject object{
        {QStringLiteral("id"), uuidText(id)},     {QStringLiteral("description"), description},
        {QStringLiteral("quantity"), quantity},   {QStringLiteral("unit"), unit},
        {QStringLiteral("unitPrice"), unitPrice}, {QStringLiteral("isHeader"), isHeader},
    };
    // The key is left out when the line has no rate of its own, so reading it back leaves vatRate
    // empty and the document's rate still applies.
    if (vatRate)
        object.insert(QStringLiteral("vatRate"), *vatRate);
    return object;
}

std::optional<InvoiceLineItem> InvoiceLineItem::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue description = object.value(QStringLiteral("description"));
    const QJsonValue quantity = object.value(QStringLiteral("quantity"));
    const QJsonValue unit = object.value(QStringLiteral("unit"));
    const QJsonValue unitPrice = object.value(QStringLiteral("unitPrice"));
    // A missing key gives an undefined value and fails these checks. isDouble accepts any JSON
    // number, so a whole number such as 2 passes as quantity.
    if (!id.isString() || !description.isString() || !quantity.isDouble() || !unit.isString() || !unitPrice.isDouble())
        return std::nullopt;
    // An id text that does not read as a UUID rejects the line, and with it the whole array.
    const std::optional<QUuid> uuid = uuidFromText(id.toString());
    if (!uuid)
        return std::nullopt;

    InvoiceLineItem item;
    item.id = *uuid;
    item.description = description.toString();
    item.quantity = quantity.toDouble();
    item.unit = unit.toString();
    item.unitPrice = unitPrice.toDouble();
    const QJsonValue isHeader = object.value(QStringLiteral("isHeader"));
    // Only a real JSON true counts, so the string "true" reads as false.
    item.isHeader = isHeader.isBool() && isHeader.toBool();
    const QJsonValue vatRate = object.value(QStringLiteral("vatRate"));
    if (vatRate.isDouble())
        item.vatRate = vatRate.toDouble();
    return item;
}

std::optional<QString> lineItemsToJson(const QList<InvoiceLineItem> &items)
{
    return encodeJsonArray(items);
}

std::optional<QList<InvoiceLineItem>> lineItemsFromJson(const QString &json)
{
    return decodeJsonArray<InvoiceLineItem>(json);
}

} // namespace tolm
