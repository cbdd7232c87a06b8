#pragma once

#include <QString>

namespace tolm {

// Translation context of the snake_case keys of the string tables (the Slovak screen texts are
// translated in the context of the class that shows them).
inline constexpr char kKeyTextContext[] = "keys";

// Text of a snake_case key in the interface language; a key without a translation reads as itself.
QString keyText(const char *key);
QString keyText(const QString &key);

} // namespace tolm
