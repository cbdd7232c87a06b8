#include "shell/CodeBadge.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace tolm {

CodeBadge::CodeBadge(const QString &text, const QColor &colour, int pixelSize, int horizontalPadding, QWidget *parent)
    : QWidget(parent), m_text(text), m_colour(colour), m_pixelSize(pixelSize), m_hPadding(horizontalPadding)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(text);
}

QFont CodeBadge::badgeFont() const
{
    QFont f = font();
    f.setPixelSize(m_pixelSize);
    f.setBold(true);
    return f;
}

QSize CodeBadge::sizeHint() const
{
    const QFontMetrics fm(badgeFont());
    return {fm.horizontalAdvance(m_text) + 2 * m_hPadding, fm.height() + 4};
}

void CodeBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(path, m_colour);
    p.setFont(badgeFont());
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace tolm
