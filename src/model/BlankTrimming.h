#pragma once

#include <QString>

namespace tolm {

// Removes space separators of every kind (Unicode category Zs) and tabs from both ends of a text; line
// breaks stay. This is the "trim" of names, titles and form fields.
QString trimBlanks(const QString &text);

} // namespace tolm
