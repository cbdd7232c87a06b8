#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// A list of value records kept as the text of a JSON array of objects. `T` provides
// `std::optional<QJsonObject> toJson() const` and `static std::optional<T> fromJson(const QJsonValue &)`.

// The compact JSON text of the list; absent when one record cannot be written.
template <typename T> std::optional<QString> encodeJsonArray(const QList<T> &records)
{
    QJsonArray array;
    for (const T &record : records) {
        const std::optional<QJsonObject> object = record.toJson();
        if (!object)
            return std::nullopt;
        array.append(*object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The records of a JSON array text; absent when the text is not an array or any element fails to read.
template <typename T> std::optional<QList<T>> decodeJsonArray(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<T> records;
    const QJsonArray array = document.array();
    records.reserve(array.size());
    for (const QJsonValue &value : array) {
        std::optional<T> record = T::fromJson(value);
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

} // namespace tolm
