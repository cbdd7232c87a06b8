#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

// The 36-character text form of an identifier: hexadecimal groups 8-4-4-4-12 with hyphens, upper case.
QString uuidText(const QUuid &id);

// An identifier read from exactly that form, in either case (no braces, no blanks); absent otherwise.
std::optional<QUuid> uuidFromText(QStringView text);

} // namespace tolm
