#pragma once

#include <QImage>
#include <QPoint>

namespace tolm {

// Lays `source` over `target` at `at` (source over, as QPainter draws by default), clipped to `target`.
// Both are premultiplied ARGB32. For small pictures redrawn often (the tray icon every second), where
// setting up a painter costs more than the pixels.
void blendOver(QImage &target, const QImage &source, QPoint at);

} // namespace tolm
