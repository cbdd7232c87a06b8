#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

namespace tolm {

// An image as a PDF image object holds it: its samples deflated, and its alpha as a soft mask when
// it has any transparency.
struct PdfImageStream {
    int width = 0;
    int height = 0;
    bool gray = false;
    QByteArray samples; // 8 bits a component, RGB or gray, deflated
    QByteArray alpha;   // 8 bits a pixel, deflated; empty for an opaque image
};

// The stream of an image, encoded once: the same image (a logo drawn on every document) is kept by
// its cache key.
std::shared_ptr<const PdfImageStream> pdfImageStream(const QImage &image);

} // namespace tolm
