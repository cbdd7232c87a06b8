/*
 * A CodeBadge whose text and colour come from the source code through sourceBadgeText and
 * sourceBadgeColor. The widget stores the code and hides itself when the code is empty. The static
 * badgeSize and paint draw the same badge with the same font size and padding for item delegates,
 * which have no widget.
 */
#include "ui/AppSourceBadge.h"

#include "model/SourceBadgeRules.h"

#include <QPainter>

namespace tolm {

AppSourceBadge::AppSourceBadge(const QString &source, QWidget *parent)
    : CodeBadge(sourceBadgeText(source), sourceBadgeColor(source), kPixelSize, kHorizontalPadding, parent),
      m_source(source)
{
    setObjectName(QStringLiteral("appSourceBadge"));
    // An empty code still builds a badge, but it is never shown.
    if (source.isEmpty())
        hide();
}

void AppSourceBadge::setSource(const QString &source)
{
    m_source = source;
    setBadge(sourceBadgeText(source), sourceBadgeColor(source));
    // A badge without a parent is not shown as a window of its own.
    if (source.isEmpty())
        hide();
    else if (parentWidget())
        show();
}

QSize AppSourceBadge::badgeSize(const QString &source, const QFont &base)
{
    if (source.isEmpty())
        return {};
    // The font is the base font brought to kPixelSize, the same one paint uses, so the measured
    // size matches what is drawn.
    return CodeBadge::badgeSize(sourceBadgeText(source), badgeFont(base, kPixelSize), kHorizontalPadding);
}

int AppSourceBadge::paint(QPainter &painter, const QPoint &topLeft, const QString &source, const QFont &base)
{
    if (source.isEmpty())
        return 0;
    const QSize size = badgeSize(source, base);
    paintBadge(painter, QRectF(QPointF(topLeft), QSizeF(size)), sourceBadgeText(source), sourceBadgeColor(source),
               badgeFont(base, kPixelSize));
    // The width lets a delegate move its x past the badge.
    return size.width();
}

} // namespace tolm
