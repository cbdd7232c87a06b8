/*
 * Paints a filled circle in one colour that fills the widget, and the widget's size is fixed to
 * the given diameter.
 */
#include "ui/ColorDotWidget.h"

#include <QPainter>

namespace tolm {

ColorDotWidget::ColorDotWidget(const QColor &colour, int diameter, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(diameter, diameter);
}

void ColorDotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no pen, the circle has no outline and its edge lies exactly on the widget's rectangle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(QRectF(rect()));
}

} // namespace tolm
