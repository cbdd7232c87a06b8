#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace tolm {

// The largest boxes the invoice PDF draws the seller's images in, in points: the logo at the top of
// the first page and the stamp above the signature line.
inline constexpr QSizeF kDocumentLogoBox{202.8, 60};
inline constexpr QSizeF kDocumentStampBox{130, 60};

// Images are kept at no more than this many pixels per point of their box (about 300 dpi).
inline constexpr double kDocumentImagePixelsPerPoint = 300.0 / 72.0;

// The most memory decoding one image may take, in megabytes (an 8,000 × 8,000 picture fits).
inline constexpr int kDocumentImageAllocationLimitMB = 256;

// An image the user chose (a logo, a stamp) decoded for a document, or a null image when the bytes
// are not an image. Decoding is refused for images that would take more memory than a logo ever
// needs, so a hostile or broken file cannot exhaust the memory.
QImage decodeDocumentImage(const QByteArray &bytes);

// An image scaled to fit a box of `maxWidth` × `maxHeight` points with its proportions kept (small
// images grow), and its pixels reduced to about 300 dpi of that box, so a photograph does not swell
// the file.
struct FittedImage {
    QImage image;
    double width = 0;
    double height = 0;
};
FittedImage fitDocumentImage(const QImage &image, double maxWidth, double maxHeight);

} // namespace tolm
