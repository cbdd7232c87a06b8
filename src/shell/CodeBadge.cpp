/*
 * Draws a rounded, coloured badge with bold white centred text. It works either as its own
 * fixed-size widget or through static helpers that list rows call with their own painter. Both
 * paths build the font through badgeFont, so the measured size and the painted text use the same
 * font.
 */
#include "shell/CodeBadge.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace tolm {

CodeBadge::CodeBadge(const QString &text, const QColor &colour, int pixelSize, int horizontalPadding, QWidget *parent)
    : QWidget(parent), m_text(text), m_colour(colour), m_pixelSize(pixelSize), m_hPadding(horizontalPadding)
{
    // The fixed policy keeps layouts at the measured size, so the badge neither stretches nor
    // clips its text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(text);
}

QFont CodeBadge::badgeFont(const QFont &baseFont, int pixelSize)
{
    QFont f = baseFont;
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

QSize CodeBadge::badgeSize(const QString &text, const QFont &baseFont, int pixelSize, int horizontalPadding)
{
    const QFontMetrics fm(badgeFont(baseFont, pixelSize));
    // Width is the text advance plus padding on both sides; height adds 4 px to the font height,
    // so a font height of 11 gives 15.
    return {fm.horizontalAdvance(text) + 2 * horizontalPadding, fm.height() + 4};
}

QSize CodeBadge::sizeHint() const { return badgeSize(m_text, font(), m_pixelSize, m_hPadding); }

void CodeBadge::paintBadge(QPainter &painter, const QRect &rect, const QString &text, const QColor &colour,
                           const QFont &baseFont, int pixelSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), 3, 3);
    painter.fillPath(path, colour);
    painter.setFont(badgeFont(baseFont, pixelSize));
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

void CodeBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBadge(p, rect(), m_text, m_colour, font(), m_pixelSize);
}

} // namespace tolm
