#pragma once

#include <QString>

namespace tolm {

// The first `count` user-perceived characters (grapheme clusters) of the text; the whole text when
// it has no more. Never splits a letter from its accents or an emoji sequence.
QString leftGraphemes(const QString &text, qsizetype count);

} // namespace tolm
