#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tolm {

// A text label in the given font and colour, the building block of the shell's screens.
QLabel *makeLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent);

} // namespace tolm
