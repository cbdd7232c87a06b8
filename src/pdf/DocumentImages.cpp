/*
 * Decodes image bytes for documents and scales images to the resolution their box on the page
 * needs. Both steps keep their last few results in a process-wide RecentImages list keyed by their
 * input. An image drawn in every document is therefore decoded and scaled once and returned as the
 * same QImage each time.
 */
#include "pdf/DocumentImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QtMath>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcDocumentImages, "tolm.documents.images")

namespace tolm {

namespace {

// The last images decoded and scaled: every document carries the same logo and stamp, and an
// image kept as one QImage is also encoded into the PDF only once.
constexpr qsizetype kImagesKept = 4;

// A mutex-guarded list of the last kImagesKept results, oldest first. find does not reorder
// entries, so keep drops the oldest entry even if it was just found.
template <typename Key>
class RecentImages {
public:
    std::optional<QImage> find(const Key &key)
    {
        QMutexLocker lock(&m_mutex);
        for (const auto &[known, image] : std::as_const(m_images)) {
            if (known == key)
                return image;
        }
        return std::nullopt;
    }

    void keep(const Key &key, const QImage &image)
    {
        QMutexLocker lock(&m_mutex);
        if (m_images.size() >= kImagesKept)
            m_images.removeFirst();
        m_images.append({key, image});
    }

private:
    QMutex m_mutex;
    QList<std::pair<Key, QImage>> m_images;
};

QImage decodeImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Decoding fails rather than allocate beyond the limit; auto-transform applies the orientation
    // stored in the file.
    reader.setAllocationLimit(kDocumentImageAllocationLimitMB);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        qCWarning(lcDocumentImages) << "an image passed for a document could not be decoded:" << reader.errorString();
        return {};
    }
    return image;
}

} // namespace

QImage decodeDocumentImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    static RecentImages<QByteArray> decoded;
    if (const std::optional<QImage> known = decoded.find(bytes))
        return *known;
    const QImage image = decodeImage(bytes);
    // A failed decode is not kept, so the same bytes are tried again on the next call.
    if (!image.isNull())
        decoded.keep(bytes, image);
    return image;
}

FittedImage fitDocumentImage(const QImage &image, double maxWidth, double maxHeight)
{
    if (image.isNull())
        return {};
    // One scale fits both bounds, enlarging as well as shrinking: 2000 × 1000 pixels fitted into
    // 100 × 100 points gives 0.05, a 100 × 50 point image.
    const double scale = std::min(maxWidth / image.width(), maxHeight / image.height());
    FittedImage fitted{image, image.width() * scale, image.height() * scale};
    const QSize largest(qCeil(fitted.width * kDocumentImagePixelsPerPoint), qCeil(fitted.height * kDocumentImagePixelsPerPoint));
    // Pixels are reduced only when the image has more than the box needs at
    // kDocumentImagePixelsPerPoint; a smaller image is returned unscaled.
    if (image.width() <= largest.width() && image.height() <= largest.height())
        return fitted;
    static RecentImages<std::pair<qint64, QSize>> scaled;
    // The key is the source image plus the target size, so the same image fitted to another box is
    // scaled again.
    const std::pair<qint64, QSize> key{image.cacheKey(), largest};
    if (const std::optional<QImage> known = scaled.find(key)) {
        fitted.image = *known;
        return fitted;
    }
    fitted.image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.keep(key, fitted.image);
    return fitted;
}

} // namespace tolm
