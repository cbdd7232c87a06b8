#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

// One line of a document. A section heading (`isHeader`) carries no amount and is left out of the
// totals. Documents keep their lines as a JSON array (see lineItemsToJson / lineItemsFromJson).
struct InvoiceLineItem {
    QUuid id;
    QString description;
    double quantity = 0;
    QString unit;
    double unitPrice = 0;
    bool isHeader = false;
    // The line's own VAT rate in percent; absent means the document's rate applies.
    std::optional<double> vatRate;

    // quantity × unitPrice (not stored). Totals skip heading lines themselves.
    double amount() const { return quantity * unitPrice; }

    // The JSON object of the line: keys "id", "description", "quantity", "unit", "unitPrice",
    // "isHeader" and, only when the line has its own rate, "vatRate". Absent when a number is not
    // finite (JSON cannot carry it).
    std::optional<QJsonObject> toJson() const;
    // Reads a line object. The first five keys are required with their types; a missing, null or
    // mistyped "isHeader" reads as false and "vatRate" as absent; other keys are ignored.
    static std::optional<InvoiceLineItem> fromJson(const QJsonValue &value);

    friend bool operator==(const InvoiceLineItem &, const InvoiceLineItem &) = default;
};

// The JSON array text of a document's lines; absent when a line cannot be written.
std::optional<QString> lineItemsToJson(const QList<InvoiceLineItem> &items);
// The lines of a JSON array text; absent when the text or any line in it cannot be read.
std::optional<QList<InvoiceLineItem>> lineItemsFromJson(const QString &json);

} // namespace tolm
