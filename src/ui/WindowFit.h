#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tolm {

// Where a window goes on a screen.
struct WindowPlacement {
    QSize minimumSize; // of the window's content
    QSize size;        // of the window's content
    QPoint position;   // of the frame's top-left corner

    bool operator==(const WindowPlacement &) const = default;
};

// Fits a window that wants `minimumSize` and `size` (its content, without the frame) into a screen's
// `available` area, the window manager's `frame` around it: neither size is larger than the area
// leaves, the minimum takes at most three quarters of it (the window can always be made smaller than
// the screen), the size is at least the minimum, and the frame lies inside the area, centred. At 150 %
// scaling a full-HD screen has 1280 × 720 points, less than the main window wants; it used to open
// partly off-screen, with its title bar out of reach.
WindowPlacement placeWindow(const QSize &minimumSize, const QSize &size, const QMargins &frame, const QRect &available);

} // namespace tolm
