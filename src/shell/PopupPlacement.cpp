/*
 * Computes top-left corners for two floating windows: a popup placed next to the tray icon (or the
 * cursor) and clamped to the usable area, and the reminder panel centred on a screen.
 */
#include "shell/PopupPlacement.h"

#include <QtMath>

#include <algorithm>

namespace tolm {

namespace {
constexpr int kGap = 4;
}

QPoint popupPositionNearTray(const QRect &iconGeometry, const QPoint &cursor, const QSize &size, const QRect &available)
{
    const QRect anchor = iconGeometry.isValid() ? iconGeometry : QRect(cursor, QSize(1, 1));
    int x = anchor.center().x() - size.width() / 2;
    const bool upperHalf = anchor.center().y() < available.center().y();
    // Below the anchor with a 4-pixel gap in the upper half, above it otherwise; e.g. anchor rows
    // 0–21 give y = 21 + 1 + 4 = 26.
    int y = upperHalf ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - size.height();
    // The max keeps the clamp range valid when the popup is wider than the area, pinning it to the
    // left edge.
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

QPoint reminderPanelPosition(const QRect &screenGeometry, const QSize &size)
{
    const double x = screenGeometry.left() + (screenGeometry.width() - size.width()) * 0.5;
    const double y = screenGeometry.top() + (screenGeometry.height() - size.height()) * 0.5 - 40;
    return {qRound(x), qRound(y)};
}

} // namespace tolm
