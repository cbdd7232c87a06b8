#pragma once

#include <QFont>
#include <QStringList>

namespace tolm {

// The faces documents are set in, loaded from Debian's font files (not chosen by fontconfig), so
// a document looks the same on every machine and its fonts can be embedded: a sans with
// Helvetica's metrics first, then fallbacks for the signs it lacks (the rouble sign) and for
// Japanese. Registered on first use; needs a QGuiApplication.
QStringList documentFontFamilies();

// The font files the document faces come from (those that exist).
QStringList documentFontFiles();

// The document face at a size in points, regular or bold.
QFont documentFont(qreal pointSize, bool bold = false);

} // namespace tolm
