/*
 * Turns an image file or device into PNG bytes that fit the logo or stamp box, or into a
 * translated reason for refusing it. Checks happen in order: remaining size, format detected from
 * content, a decode that is scaled down early when the handler can do it, a smooth downscale of
 * anything still too large, then PNG encoding and the limit on stored size. Each failure returns
 * empty bytes, and ImportedDocumentImage::ok() reports that as false.
 */
#include "ui/DocumentImageImport.h"

#include "pdf/DocumentImages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QtMath>

Q_LOGGING_CATEGORY(lcImageImport, "tolm.forms.imageimport")

namespace tolm {

namespace {

// The context matches the one given to QT_TRANSLATE_NOOP, so the strings marked there are found
// when they are translated.
QString text(const char *source)
{
    return QCoreApplication::translate("DocumentImageImport", source);
}

ImportedDocumentImage refused(const QString &message)
{
    // Empty bytes are what marks a refusal.
    return {QByteArray(), message};
}

bool acceptedFormat(const QByteArray &format)
{
    // The format comes from the content, and case is ignored, so "PNG" and "png" both pass.
    static const QList<QByteArray> formats = {"png", "jpeg", "jpg", "tiff", "tif", "bmp", "gif"};
    return formats.contains(format.toLower());
}

} // namespace

QSize documentImagePixelLimit(DocumentImageKind kind)
{
    const QSizeF box = kind == DocumentImageKind::logo ? kDocumentLogoBox : kDocumentStampBox;
    // 60 points at 300 dpi are 250 pixels, not 251: what the product gains in rounding is not a pixel.
    const auto pixels = [](double points) { return qCeil(points * kDocumentImagePixelsPerPoint - 1e-6); };
    return {pixels(box.width()), pixels(box.height())};
}

QString documentImageFileFilter()
{
    return QStringLiteral("*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.gif");
}

ImportedDocumentImage importDocumentImage(const QString &path, DocumentImageKind kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcImageImport) << "cannot open" << path << file.errorString();
        return refused(text(QT_TRANSLATE_NOOP("DocumentImageImport", "Súbor sa nedá otvoriť.")));
    }
    return importDocumentImage(file, kind);
}

ImportedDocumentImage importDocumentImage(QIODevice &device, DocumentImageKind kind)
{
    // Only random-access devices report a reliable size, so a sequential stream is not checked
    // here and is limited by the decode instead. The count is taken from the current position.
    if (!device.isSequential() && device.size() - device.pos() > kDocumentImageFileLimit)
        return refused(text(QT_TRANSLATE_NOOP("DocumentImageImport", "Súbor je príliš veľký (najviac 40 MB).")));

    QImageReader reader(&device);
    reader.setAllocationLimit(kDocumentImageAllocationLimitMB);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !acceptedFormat(reader.format()))
        return refused(
            text(QT_TRANSLATE_NOOP("DocumentImageImport", "Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.")));

    const QSize limit = documentImagePixelLimit(kind);
    // Formats that can decode straight to a smaller size (JPEG) never hold the full picture. The size
    // is that of the stored picture, before it is turned upright.
    const QSize stored = reader.size();
    // A picture stored turned by 90 degrees has its width and height swapped compared to how it is
    // shown, so the limit is swapped to match. For example, a limit of 600×200 becomes 200×600.
    const QSize storedLimit =
        reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? limit.transposed() : limit;
    // The early scale only applies when the size is known, is too large, and the handler can
    // decode straight to a smaller size. A 5000×2 picture scaled into 600×200 would come out
    // 600×0, so expandedTo keeps each side at least 1.
    if (stored.isValid() && (stored.width() > storedLimit.width() || stored.height() > storedLimit.height()) &&
        reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(stored.scaled(storedLimit, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcImageImport) << "cannot decode the image:" << reader.errorString();
        return refused(text(
            QT_TRANSLATE_NOOP("DocumentImageImport", "Obrázok sa nedá načítať: je poškodený alebo príliš veľký.")));
    }
    // This catches handlers without scaled decoding and any leftover size after rotation. Smaller
    // pictures are never scaled up.
    if (image.width() > limit.width() || image.height() > limit.height())
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        qCWarning(lcImageImport) << "cannot encode the image:" << writer.errorString();
        return refused(text(QT_TRANSLATE_NOOP("DocumentImageImport", "Obrázok sa nedá uložiť.")));
    }
    // The size limit is checked on the encoded PNG, since that is what gets stored.
    if (bytes.size() > kDocumentImageStoredLimit)
        return refused(text(QT_TRANSLATE_NOOP("DocumentImageImport", "Obrázok je aj po zmenšení väčší ako 2 MB.")));
    return {bytes, QString()};
}

} // namespace tolm
