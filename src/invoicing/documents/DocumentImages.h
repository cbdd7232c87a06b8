#pragma once

#include <QByteArray>
#include <QImage>

namespace tolm {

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
