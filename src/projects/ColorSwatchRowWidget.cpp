/*
 * Paints palette colours as round checkable buttons laid out in a row. Each button reserves room
 * for its enlarged checked state, and the row lowers its layout spacing by that room so the gap
 * between circles stays at the requested value. A click on a swatch marks it through setSelected,
 * which checks only the buttons whose hex equals the chosen string, and then emits picked.
 */
#include "projects/ColorSwatchRowWidget.h"

#include "model/Formatting.h"

#include <QHBoxLayout>

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tolm {

namespace {
constexpr double kSelectedScale = 1.15;
constexpr double kRingWidth = 3;
} // namespace

ColorSwatchButton::ColorSwatchButton(const QString &hex, int diameter, QWidget *parent)
    : QAbstractButton(parent), m_hex(hex), m_diameter(diameter)
{
    setCheckable(true);
    // A click does not take the focus: the focus ring shows only when moving by keyboard.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(hex);
    setAccessibleName(hex);
    setFixedSize(sizeHint());
}

QSize ColorSwatchButton::sizeHint() const
{
    // Room for the enlarged circle and its shadow.
    const int side = int(std::ceil(m_diameter * kSelectedScale)) + 2;
    return {side, side};
}

void ColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool chosen = isChecked();
    // Only the checked swatch grows, so unchecked swatches leave the extra room empty around them.
    const double diameter = m_diameter * (chosen ? kSelectedScale : 1.0);
    const QPointF centre = QRectF(rect()).center();
    const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    if (chosen) {
        // The ring's soft shadow: a dark halo just outside it.
        p.setPen(QPen(QColor(0, 0, 0, 84), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colorFromHex(m_hex));
    p.drawEllipse(circle);
    if (chosen) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, kRingWidth));
        // Inset by half the pen width, so the 3-pixel ring lies wholly inside the circle's edge.
        p.drawEllipse(circle.adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2, -kRingWidth / 2));
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // The focus ring sits 2 pixels outside the circle, whatever size the circle currently has.
        p.drawEllipse(circle.adjusted(-2, -2, 2, 2));
    }
}

ColorSwatchRowWidget::ColorSwatchRowWidget(const QStringList &palette, int diameter, int spacing, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The buttons carry room for the enlarged swatch; the gap between the circles stays `spacing`.
    const int room = ColorSwatchButton(QString(), diameter).sizeHint().width() - diameter;
    row->setSpacing(std::max(0, spacing - room));
    for (const QString &hex : palette) {
        auto *swatch = new ColorSwatchButton(hex, diameter, this);
        m_swatches << swatch;
        row->addWidget(swatch);
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] {
            // setSelected runs before the signal, so listeners see the row already updated.
            setSelected(hex);
            emit picked(hex);
        });
    }
    row->addStretch(1);
}

void ColorSwatchRowWidget::setSelected(const QString &hex)
{
    m_selected = hex;
    // The comparison is exact string equality, so a colour outside the palette, or one written
    // differently, leaves every swatch unchecked.
    for (ColorSwatchButton *swatch : m_swatches)
        swatch->setChecked(swatch->hex() == hex);
}

} // namespace tolm
