#pragma once

#include <QByteArray>
#include <QStringList>

namespace tolm {

// Qt's PDF writer records the text of each embedded glyph as the lowest code point its font maps
// to that glyph. CJK fonts map one glyph from several code points (日 and the Kangxi radical ⽇,
// ・ and the hyphenation point ‧), so text copied or searched in a Japanese document would not be
// the text that was written. It also records no text at all for a glyph reached only from outside
// the basic plane (an emoji of an installed fallback face). This rewrites the text maps of the fonts
// loaded from `fontFiles`, and of the installed faces the PDF names, so that each shared glyph reads
// as the character people write and every glyph reads as its character. A PDF it cannot read is
// returned unchanged.
QByteArray repairTextMapping(const QByteArray &pdf, const QStringList &fontFiles);

} // namespace tolm
