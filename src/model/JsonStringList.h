#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

// A list of texts kept as a compact JSON array of strings ("[]" when empty).
QString stringListToJson(const QStringList &list);
// The texts of a JSON array of strings; absent when the text is not such an array.
std::optional<QStringList> stringListFromJson(const QString &json);

} // namespace tolm
