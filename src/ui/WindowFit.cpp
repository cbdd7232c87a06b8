#include "ui/WindowFit.h"

#include <algorithm>

namespace tolm {

WindowPlacement placeWindow(const QSize &minimumSize, const QSize &size, const QMargins &frame, const QRect &available)
{
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    WindowPlacement placement;
    // However little room there is, the window can still be made smaller than the screen.
    placement.minimumSize = minimumSize.boundedTo(room * 3 / 4);
    placement.size = size.boundedTo(room).expandedTo(placement.minimumSize);
    const QSize outer = placement.size.grownBy(frame);
    placement.position = QPoint(available.left() + (available.width() - outer.width()) / 2,
                                available.top() + (available.height() - outer.height()) / 2);
    return placement;
}

} // namespace tolm
