#pragma once

#include <QString>

namespace tolm {

// The text without the characters XML 1.0 cannot carry (control characters other than tab, line
// feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF); everything else unchanged.
QString xmlSafeText(const QString &text);

} // namespace tolm
