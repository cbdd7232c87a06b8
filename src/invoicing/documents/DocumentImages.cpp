#include "invoicing/documents/DocumentImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtMath>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDocumentImages, "tolm.documents.images")

namespace tolm {

namespace {

// Images are kept at no more than this many pixels per point of their box (about 300 dpi).
constexpr double kImagePixelsPerPoint = 300.0 / 72.0;

// The most memory one decoded image may take, in megabytes (an 8,000 × 8,000 picture fits).
constexpr int kAllocationLimitMB = 256;

} // namespace

QImage decodeDocumentImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        qCWarning(lcDocumentImages) << "an image passed for a document could not be decoded:" << reader.errorString();
        return {};
    }
    return image;
}

FittedImage fitDocumentImage(const QImage &image, double maxWidth, double maxHeight)
{
    if (image.isNull())
        return {};
    const double scale = std::min(maxWidth / image.width(), maxHeight / image.height());
    FittedImage fitted{image, image.width() * scale, image.height() * scale};
    const QSize largest(qCeil(fitted.width * kImagePixelsPerPoint), qCeil(fitted.height * kImagePixelsPerPoint));
    if (image.width() > largest.width() || image.height() > largest.height())
        fitted.image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return fitted;
}

} // namespace tolm
