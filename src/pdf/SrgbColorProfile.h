#pragma once

#include <QByteArray>

namespace tolm {

// The bytes of an sRGB ICC colour profile installed on the system (icc-profiles-free, colord or
// Ghostscript), searched in the XDG data folders; empty when none is found.
QByteArray srgbColorProfile();

} // namespace tolm
