#pragma once

#include <QString>

namespace tolm {

// The name the reports show for an application code ("Bnd" → "Blender"); a code they do not know is
// shown as it is. Codes match exactly, case included.
QString appDisplayName(const QString &code);

} // namespace tolm
