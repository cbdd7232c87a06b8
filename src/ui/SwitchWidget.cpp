/*
 * Paints an on/off switch as a custom QAbstractButton. The label is drawn as text and the rounded
 * track with its knob beside it, and being checkable gives the toggling. setTrackAtTrailingEdge
 * switches between two layouts: the track right after the label, or the track pinned to the right
 * edge with the label filling the rest.
 */
#include "ui/SwitchWidget.h"

#include "ui/ShellStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace tolm {

namespace {
constexpr int kTrackWidth = 38;
constexpr int kTrackHeight = 22;
// The horizontal space between the label and the track.
constexpr int kGap = 12;
} // namespace

SwitchWidget::SwitchWidget(const QString &label, QWidget *parent) : QAbstractButton(parent)
{
    setText(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(style::font(style::Text::Body));
}

QSize SwitchWidget::sizeHint() const
{
    const QFontMetrics fm(font());
    // The label, the gap and the track side by side, with 4px of vertical breathing room: a 60px
    // label gives a width of 110.
    return {fm.horizontalAdvance(text()) + kGap + kTrackWidth, qMax(fm.height(), kTrackHeight) + 4};
}

void SwitchWidget::setTrackAtTrailingEdge(bool trailing)
{
    m_trailing = trailing;
    // When expanding sideways the widget can take a row's whole width, so the track reaches the
    // far edge.
    setSizePolicy(trailing ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    update();
}

void SwitchWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(text());
    // The opacity dims everything drawn after it, both the label and the track.
    if (!isEnabled())
        p.setOpacity(0.45);
    p.setPen(palette().color(QPalette::WindowText));
    // In trailing mode the track sits 1px inside the right edge; otherwise it sits right after the
    // text, at 72 for a 60px label.
    const int trackLeft = m_trailing ? width() - kTrackWidth - 1 : textWidth + kGap;
    p.drawText(QRect(0, 0, m_trailing ? trackLeft - kGap : textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());

    const QRectF track(trackLeft, (height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    p.fillPath(trackPath, isChecked() ? style::green() : QColor(0xE0, 0xE0, 0xE4));
    // The knob is 18px across, inset 2px inside the 22px track. With the track at 72 it sits at x
    // 74 when off and at 90 when on.
    const double knob = kTrackHeight - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace tolm
