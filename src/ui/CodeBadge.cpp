/*
 * Draws a short code in white bold type on a rounded, filled rectangle, either as a widget of its
 * own or, through the static helpers, inside rows that item delegates paint. The widget keeps its
 * text, colour, pixel size and padding, and sizeHint and paintEvent both pass these through
 * badgeFont, badgeSize and paintBadge. This way a badge widget and a painted badge of the same
 * text come out the same size and look.
 */
#include "ui/CodeBadge.h"
#include "model/ShownText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace tolm {

CodeBadge::CodeBadge(const QString &text, const QColor &colour, int pixelSize, int horizontalPadding, QWidget *parent)
    : QWidget(parent), m_text(text), m_colour(colour), m_pixelSize(pixelSize), m_hPadding(horizontalPadding)
{
    // A fixed size policy keeps layouts from stretching the badge beyond its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(plainToolTip(text));
}

void CodeBadge::setBadge(const QString &text, const QColor &colour)
{
    // Setting the same text and colour again does not cause a relayout or a repaint.
    if (text == m_text && colour == m_colour)
        return;
    m_text = text;
    m_colour = colour;
    setToolTip(plainToolTip(text));
    // The width follows the text, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QFont CodeBadge::badgeFont(const QFont &base, int pixelSize)
{
    QFont f = base;
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

QSize CodeBadge::badgeSize(const QString &text, const QFont &badgeFont, int horizontalPadding)
{
    const QFontMetrics fm(badgeFont);
    // The text's advance plus padding on both sides, and the font height plus 2 pixels above and
    // below: text 20 wide with padding 5 gives 30.
    return {fm.horizontalAdvance(text) + 2 * horizontalPadding, fm.height() + 4};
}

void CodeBadge::paintBadge(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour,
                           const QFont &badgeFont)
{
    // Saving and restoring keeps the antialiasing, font and pen from leaking into the rest of a
    // delegate's painting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect, 3, 3);
    p.fillPath(path, colour);
    p.setFont(badgeFont);
    p.setPen(Qt::white);
    p.drawText(rect, Qt::AlignCenter, text);
    p.restore();
}

QSize CodeBadge::sizeHint() const
{
    // This starts from the widget's current font, so the badge keeps its own pixel size and
    // boldness but follows the font's family.
    return badgeSize(m_text, badgeFont(font(), m_pixelSize), m_hPadding);
}

void CodeBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBadge(p, QRectF(rect()), m_text, m_colour, badgeFont(font(), m_pixelSize));
}

} // namespace tolm
