/*
 * Encodes an image as deflated 8-bit samples plus a separate alpha plane when any pixel is not
 * fully opaque. Results are kept in one process-wide cache keyed by QImage::cacheKey() and guarded
 * by a mutex. The cache holds up to eight entries and is emptied whole when full.
 */
#include "pdf/PdfImageStream.h"

#include "pdf/PdfFileBuilder.h"

#include <QHash>
#include <QMutex>

namespace tolm {

namespace {

// Images kept encoded: a logo and a stamp for a few sets of settings.
constexpr qsizetype kImagesKept = 8;

struct ImageCache {
    QMutex mutex;
    QHash<qint64, std::shared_ptr<const PdfImageStream>> images;
};

ImageCache &imageCache()
{
    static ImageCache cache;
    return cache;
}

std::shared_ptr<const PdfImageStream> encode(const QImage &image)
{
    auto stream = std::make_shared<PdfImageStream>();
    stream->width = image.width();
    stream->height = image.height();
    QByteArray samples;
    QByteArray alpha;
    // Transparent formats are split into three RGB bytes and one coverage byte per pixel. If every
    // alpha value is 255, the coverage is dropped so no soft mask is written.
    if (image.hasAlphaChannel()) {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        samples.resize(qsizetype(stream->width) * stream->height * 3);
        alpha.resize(qsizetype(stream->width) * stream->height);
        char *sample = samples.data();
        char *coverage = alpha.data();
        bool opaque = true;
        for (int y = 0; y < rgba.height(); ++y) {
            const uchar *pixel = rgba.constScanLine(y);
            for (int x = 0; x < rgba.width(); ++x, pixel += 4) {
                *sample++ = char(pixel[0]);
                *sample++ = char(pixel[1]);
                *sample++ = char(pixel[2]);
                *coverage++ = char(pixel[3]);
                opaque = opaque && pixel[3] == 255;
            }
        }
        if (opaque)
            alpha.clear();
    } else {
        stream->gray = image.isGrayscale();
        const QImage plain = image.convertToFormat(stream->gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        // Rows are copied by their useful width because Qt pads scanlines to four bytes. A 5-pixel
        // RGB row has 15 useful bytes but a 16-byte scanline.
        const qsizetype rowBytes = qsizetype(plain.width()) * (stream->gray ? 1 : 3);
        samples.reserve(rowBytes * plain.height());
        for (int y = 0; y < plain.height(); ++y)
            samples.append(reinterpret_cast<const char *>(plain.constScanLine(y)), rowBytes);
    }
    stream->samples = deflatePdfStream(samples);
    if (!alpha.isEmpty())
        stream->alpha = deflatePdfStream(alpha);
    return stream;
}

} // namespace

std::shared_ptr<const PdfImageStream> pdfImageStream(const QImage &image)
{
    ImageCache &cache = imageCache();
    {
        QMutexLocker lock(&cache.mutex);
        const auto known = cache.images.constFind(image.cacheKey());
        if (known != cache.images.constEnd())
            return *known;
    }
    // Encoding runs outside the lock, so two threads may encode the same image; the later insert
    // replaces the earlier result.
    std::shared_ptr<const PdfImageStream> stream = encode(image);
    QMutexLocker lock(&cache.mutex);
    if (cache.images.size() >= kImagesKept)
        cache.images.clear();
    cache.images.insert(image.cacheKey(), stream);
    return stream;
}

} // namespace tolm
