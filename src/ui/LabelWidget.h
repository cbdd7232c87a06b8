#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tolm {

// A text label in the given font and colour, the building block of the shell's screens. It shows its
// text as plain text: names and notes come from the user or the store and are never read as markup.
// A label that carries our own markup switches to Qt::RichText itself (and escapes what it embeds).
QLabel *makeLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent);

} // namespace tolm
