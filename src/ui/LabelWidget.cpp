/*
 * Builds a label that shows its text as plain text, in a given font and a given text colour.
 */
#include "ui/LabelWidget.h"

namespace tolm {

QLabel *makeLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text format stops text from the data from being shown as rich text. The colour goes
    // into the label's own palette.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace tolm
