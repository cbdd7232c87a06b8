/*
 * Converts text lists to and from compact JSON arrays. Reading gives no value for malformed JSON,
 * for a document that is not an array, or for an array holding any non-string element.
 */
#include "model/JsonStringList.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tolm {

QString stringListToJson(const QStringList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> stringListFromJson(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &value : document.array()) {
        // One non-string element, such as the 1 in ["a",1], discards the whole list, not just that
        // element.
        if (!value.isString())
            return std::nullopt;
        list.append(value.toString());
    }
    return list;
}

} // namespace tolm
