#pragma once

#include <QString>

namespace tolm {

// The running time shown with the tray icon: "m:ss" under an hour, "h:mm:ss" from an hour on
// (hours are not limited to 24). Fractions of a second are dropped.
QString formatElapsed(double seconds);

} // namespace tolm
