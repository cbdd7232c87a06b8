#pragma once

#include <QImage>
#include <QString>

namespace tolm {

// Draws the tray icon. Idle: a stopwatch outline. Tracking: the stopwatch filled in orange, or,
// with a caption (the running time), an orange tile with the time written into it — on two lines
// from an hour on ("1:05" over ":33"), shrunk to fit. A tray icon has no title of its own here.
QImage paintStatusIcon(bool tracking, const QString &caption, int size = 64);

} // namespace tolm
