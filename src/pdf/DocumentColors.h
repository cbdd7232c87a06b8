#pragma once

#include <QColor>
#include <QString>

namespace tolm {

// The colour of a "#RRGGBB" text for drawing documents: blanks around it and one leading "#" are
// ignored; anything but six hexadecimal digits gives the default dark ink rgb(0.07, 0.08, 0.13).
QColor documentColorFromHex(const QString &text, double alpha = 1.0);

// The colour with red, green and blue multiplied by 1 − factor; alpha unchanged.
QColor darkenColor(const QColor &color, double factor);

// A grey of the given lightness (0 black, 1 white).
QColor grey(double lightness, double alpha = 1.0);

} // namespace tolm
