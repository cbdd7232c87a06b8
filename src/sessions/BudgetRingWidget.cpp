/*
 * Draws the budget ring from a Look and animates the arc between progress values. setLook decides
 * whether to sweep from the value drawn now or to jump; the animation's valueChanged writes
 * m_drawn and repaints. paintEvent draws the arc from m_drawn, not from m_look.progress. The
 * centre shows the icon when the look has one, otherwise the title and an optional subtitle.
 */
#include "sessions/BudgetRingWidget.h"

#include "ui/ShellStyle.h"

#include <QPainter>
#include <QVariantAnimation>

namespace tolm {

BudgetRingWidget::BudgetRingWidget(QWidget *parent) : QWidget(parent), m_sweep(new QVariantAnimation(this))
{
    setFixedSize(62, 62);
    m_sweep->setDuration(600);
    m_sweep->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_drawn = value.toDouble();
        update();
    });
}

void BudgetRingWidget::setLook(const Look &look)
{
    // Mid-sweep the arc starts from where it is drawn now, so a second change carries on from
    // there instead of jumping back.
    const double from = m_sweep->state() == QAbstractAnimation::Running ? m_drawn : m_look.progress;
    m_look = look;
    m_sweep->stop();
    // A shown arc sweeps to its new progress; one that appears, goes or is not shown yet is drawn at once.
    if (isVisible() && from >= 0 && look.progress >= 0 && from != look.progress) {
        m_sweep->setStartValue(from);
        m_sweep->setEndValue(look.progress);
        m_sweep->start();
    } else {
        m_drawn = look.progress;
    }
    update();
}

void BudgetRingWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4.5 inset is half the 9-pixel pen, which keeps the whole stroke inside the widget.
    const QRectF ring = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
    QPen pen(m_look.base, 9);
    p.setPen(pen);
    p.drawEllipse(ring);
    if (m_look.dashed) {
        QPen dash(QColor(128, 128, 128, 51), 9, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths are in pen widths: 4/9 and 5/9 of a 9-pixel pen give 4-pixel dashes with
        // 5-pixel gaps.
        dash.setDashPattern({4.0 / 9, 5.0 / 9});
        p.setPen(dash);
        p.drawEllipse(ring);
    }
    if (m_drawn > 0) {
        QPen arc(m_look.arc, 9, Qt::SolidLine, Qt::RoundCap);
        p.setPen(arc);
        // Qt angles are in sixteenths of a degree: 90 * 16 starts at the top and a negative span
        // runs clockwise, so progress 0.25 gives -1440, a quarter circle.
        p.drawArc(ring, 90 * 16, -int(m_drawn * 360 * 16));
    }
    if (!m_look.icon.isNull()) {
        const int s = m_look.iconSize;
        // An icon replaces the text entirely.
        m_look.icon.paint(&p, QRect((width() - s) / 2, (height() - s) / 2, s, s));
        return;
    }
    QFont title = style::font(style::Text::Body, QFont::Bold);
    title.setPixelSize(m_look.titlePixelSize);
    QRectF inner = ring.adjusted(6, 6, -6, -6);
    // Shrink a long title (a large rate) down to 60 % so that it fits the ring.
    for (int size = m_look.titlePixelSize; size > m_look.titlePixelSize * 0.6; --size) {
        // The first size whose title fits within the inner width plus 8 is kept; with 13 the sizes
        // tried run down to 8, the last one above 7.8, which is used even if it does not fit.
        title.setPixelSize(size);
        if (QFontMetricsF(title).horizontalAdvance(m_look.title) <= inner.width() + 8)
            break;
    }
    p.setPen(m_look.titleColor);
    p.setFont(title);
    if (m_look.subtitle.isEmpty()) {
        p.drawText(QRectF(rect()), Qt::AlignCenter, m_look.title);
        return;
    }
    QFont small = style::font(style::Text::Caption2);
    small.setPixelSize(8);
    const QFontMetricsF tm(title), sm(small);
    const double h = tm.height() + sm.height();
    // Title and subtitle form one block centred vertically in the widget.
    const double top = (height() - h) / 2;
    p.drawText(QRectF(0, top, width(), tm.height()), Qt::AlignCenter, m_look.title);
    p.setFont(small);
    p.setPen(style::secondaryText());
    p.drawText(QRectF(0, top + tm.height(), width(), sm.height()), Qt::AlignCenter, m_look.subtitle);
}

} // namespace tolm
