/*
 * Paints a one-pixel horizontal line in the separator colour, starting a fixed inset from the left
 * edge and running to the right edge.
 */
#include "ui/DividerWidget.h"

#include "ui/ShellStyle.h"

#include <QPainter>

namespace tolm {

DividerWidget::DividerWidget(QWidget *parent, int leadingInset) : QWidget(parent), m_inset(leadingInset)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerWidget::paintEvent(QPaintEvent *)
{
    // A temporary painter fills the single pixel row from the inset to the full width.
    QPainter(this).fillRect(QRect(m_inset, 0, width() - m_inset, 1), style::separator());
}

} // namespace tolm
