#pragma once

#include <QImage>
#include <QString>

namespace tolm {

// Draws the tray icon: a clock face, filled when a session is being tracked, with an optional
// short text (the elapsed time) under it. A tray icon has no title of its own on this platform.
QImage paintStatusIcon(bool tracking, const QString &caption, int size = 64);

} // namespace tolm
