#pragma once

#include <QColor>
#include <QString>

namespace tolm {

// The colour of an accent text as the PDF draws it: blanks around it and one leading "#" are
// ignored; anything but six hexadecimal digits gives the fallback rgb(0.07, 0.08, 0.13).
QColor accentColorFromHex(const QString &text);

// "#RRGGBB" of a colour picked by the user: its sRGB components times 255, rounded half away from
// zero and kept within 0 to 255, in upper-case hexadecimal; the opacity is not kept.
QString hexFromColor(const QColor &color);

} // namespace tolm
