/*
 * Reads the job colours from JSON text and keeps each key with its string value. Text that is not
 * a JSON object gives an empty hash. The first value that is not a string discards every pair
 * gathered so far.
 */
#include "reports/TimeReportOptions.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tolm {

QHash<QString, QString> groupColorsFromJson(const QString &json)
{
    QHash<QString, QString> colors;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return colors;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return {};
        colors.insert(it.key(), it.value().toString());
    }
    return colors;
}

} // namespace tolm
