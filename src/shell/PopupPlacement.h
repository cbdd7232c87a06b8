#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tolm {

// Top-left corner of a popup of `size` opened from a tray icon. The icon's geometry may be unknown
// (an empty rectangle); the mouse position stands in for it then. The popup opens below an icon in
// the upper half of the screen and above one in the lower half, centred on the icon, and is kept
// inside `available` (the screen without its panels).
QPoint popupPositionNearTray(const QRect &iconGeometry, const QPoint &cursor, const QSize &size,
                             const QRect &available);

// Size of the untitled-project reminder panel.
inline constexpr QSize kReminderPanelSize{340, 164};

// Top-left corner of the reminder panel on a screen: horizontally centred, 40 pixels above the
// vertical centre of the whole screen (panels included).
QPoint reminderPanelPosition(const QRect &screenGeometry, const QSize &size = kReminderPanelSize);

} // namespace tolm
