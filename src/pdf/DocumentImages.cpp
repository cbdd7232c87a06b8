#include "pdf/DocumentImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtMath>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDocumentImages, "tolm.documents.images")

namespace tolm {

QImage decodeDocumentImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kDocumentImageAllocationLimitMB);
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
    const QSize largest(qCeil(fitted.width * kDocumentImagePixelsPerPoint), qCeil(fitted.height * kDocumentImagePixelsPerPoint));
    if (image.width() > largest.width() || image.height() > largest.height())
        fitted.image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return fitted;
}

} // namespace tolm
