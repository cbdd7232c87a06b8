#pragma once

#include <QSizeF>

namespace tolm {

// The largest boxes the invoice PDF draws the seller's images in, in points: the logo at the top of
// the first page and the stamp above the signature line. Images are fit into them, proportions kept.
inline constexpr QSizeF kDocumentLogoBox{202.8, 60};
inline constexpr QSizeF kDocumentStampBox{130, 60};

// Images are kept at no more than this many pixels per point of their box (about 300 dpi), so a
// photograph of a stamp does not swell the file.
inline constexpr double kDocumentImagePixelsPerPoint = 300.0 / 72.0;

} // namespace tolm
