/*
 * Paints one day of the month grid from a CalendarCell and animates its opacity. setCell decides
 * whether to jump straight to the target opacity or fade there; during a fade the animation writes
 * each step into m_opacity and repaints. paintEvent draws, top to bottom and centred, the
 * selection highlight, the day number (on a filled circle for today) and, when hours are tracked,
 * a coloured bar and the hours text. A cell without a date paints nothing, shows an arrow cursor
 * and ignores clicks.
 */
#include "sessions/DayCellWidget.h"

#include "sessions/CalendarGrid.h"
#include "ui/ShellStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace tolm {

namespace {
constexpr int kHeight = 52;
constexpr int kNumberFrame = 22;
constexpr int kSpacing = 3;
constexpr int kBarHeight = 5;
constexpr qreal kDimmedOpacity = 0.22;

// The Caption2 font at a fixed 9 pixels, used both for measuring the hours text and for drawing
// it.
QFont hoursFont()
{
    QFont font = style::font(style::Text::Caption2);
    font.setPixelSize(9);
    return font;
}
} // namespace

DayCellWidget::DayCellWidget(QWidget *parent) : QWidget(parent), m_fade(new QVariantAnimation(this))
{
    m_fade->setDuration(150);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // Each animation step stores the current opacity, and paintEvent applies it to everything
    // drawn.
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    // Height is fixed at kHeight while width follows the grid column.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
}

void DayCellWidget::setCell(const CalendarCell &cell)
{
    const qreal target = cell.isDimmed ? kDimmedOpacity : 1.0;
    // The same day dimmed or lit by the search fades; another day (a new month) shows at once; a day
    // whose dimming did not change goes on fading where it was.
    const bool sameDay = isVisible() && cell.date && cell.date == m_cell.date;
    if (!sameDay) {
        m_fade->stop();
        m_opacity = target;
    } else if (cell.isDimmed != m_cell.isDimmed) {
        m_fade->stop();
        m_fade->setStartValue(m_opacity);
        m_fade->setEndValue(target);
        m_fade->start();
    }
    // Assigned only after the comparison above, which needs the previous cell.
    m_cell = cell;
    setCursor(cell.date ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QString DayCellWidget::hoursText() const
{
    return m_cell.date && m_cell.hours > 0 ? dayHoursText(m_cell.hours) : QString();
}

QSize DayCellWidget::sizeHint() const
{
    return {40, kHeight};
}

QSize DayCellWidget::minimumSizeHint() const
{
    // A 10-pixel minimum lets the seven columns shrink far below the 40-pixel hint.
    return {10, kHeight};
}

void DayCellWidget::paintEvent(QPaintEvent *)
{
    if (!m_cell.date)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    const QColor accent = style::blue();
    // The half-pixel inset keeps the 1-pixel selection outline inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    if (m_cell.isSelected) {
        QColor fill = accent;
        fill.setAlphaF(0.15f);
        p.setBrush(fill);
        p.setPen(QPen(accent, 1));
        p.drawRoundedRect(bounds, 6, 6);
    }

    // The stack (number, bar and hours or an empty space) is centred in the cell.
    const QFont hours = hoursFont();
    const int hoursHeight = QFontMetrics(hours).height();
    // With an 11-pixel hours font the lower part is 5 + 3 + 11 = 19 and the stack 22 + 3 + 19 =
    // 44, so top = (52 − 44) / 2 = 4; without hours the stack is 39 and top is 6.5.
    const int lowerHeight = m_cell.hours > 0 ? kBarHeight + kSpacing + hoursHeight : 14;
    const int stackHeight = kNumberFrame + kSpacing + lowerHeight;
    const qreal top = (height() - stackHeight) / 2.0;

    const QRectF numberFrame(width() / 2.0 - kNumberFrame / 2.0, top, kNumberFrame, kNumberFrame);
    QFont numberFont = style::font(style::Text::Caption, m_cell.isToday ? QFont::Bold : QFont::Normal);
    p.setFont(numberFont);
    if (m_cell.isToday) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(numberFrame);
        p.setPen(Qt::white);
    } else {
        p.setPen(palette().color(QPalette::WindowText));
    }
    // The number is formatted with the widget's locale.
    p.drawText(numberFrame, Qt::AlignCenter, locale().toString(m_cell.date->day()));

    if (m_cell.hours > 0) {
        const qreal barTop = numberFrame.bottom() + kSpacing;
        // The bar runs the full cell width less 2 pixels on each side.
        const QRectF bar(2, barTop, width() - 4, kBarHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(dayBarColor(m_cell.hours, style::orange()));
        p.drawRoundedRect(bar, 2, 2);
        p.setFont(hours);
        p.setPen(style::secondaryText());
        p.drawText(QRectF(0, bar.bottom() + kSpacing, width(), hoursHeight), Qt::AlignHCenter | Qt::AlignTop,
                   dayHoursText(m_cell.hours));
    }
}

void DayCellWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the cell emits, so pressing and dragging out of the cell
    // does not select the day.
    if (m_cell.date && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(*m_cell.date);
    QWidget::mouseReleaseEvent(event);
}

} // namespace tolm
