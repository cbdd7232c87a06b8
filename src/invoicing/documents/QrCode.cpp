/*
 * Encodes bytes as a QR symbol with libqrencode at error-correction level M, letting it pick the
 * smallest version, and keeps the result as a square grid of dark flags. The grid becomes either a
 * monochrome image with one pixel per module or a vector path scaled into a box. Both have a quiet
 * zone of light modules around the symbol.
 */
#include "invoicing/documents/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace tolm {

std::optional<QrCodeMatrix> QrCodeMatrix::encode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    // Version 0 lets libqrencode choose the smallest version that fits. The unique_ptr frees the
    // QRcode on every return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    // A null result means the data could not be encoded.
    if (!code || code->width <= 0)
        return std::nullopt;

    QrCodeMatrix matrix;
    matrix.m_version = code->version;
    matrix.m_size = code->width;
    matrix.m_dark.resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < matrix.m_dark.size(); ++i)
        matrix.m_dark[i] = (code->data[i] & 1) != 0;
    return matrix;
}

QImage QrCodeMatrix::toImage(int quietZone) const
{
    // A 21-module symbol with a quiet zone of 4 gives a 29-pixel square.
    const int side = m_size + 2 * quietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    // Colour index 0 is white, so the fill makes the whole image, quiet zone included, light.
    image.fill(0);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (isDark(x, y))
                image.setPixel(x + quietZone, y + quietZone, 1);
        }
    }
    return image;
}

QPainterPath QrCodeMatrix::toPath(const QRectF &box, int quietZone) const
{
    const int side = m_size + 2 * quietZone;
    // Modules are square, sized from the box's width alone; the box's height is not used.
    const qreal module = box.width() / side;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // One rectangle per horizontal run of dark modules keeps the outline small.
    for (int y = 0; y < m_size; ++y) {
        int x = 0;
        while (x < m_size) {
            if (!isDark(x, y)) {
                ++x;
                continue;
            }
            const int runStart = x;
            while (x < m_size && isDark(x, y))
                ++x;
            path.addRect(QRectF(box.left() + (runStart + quietZone) * module, box.top() + (y + quietZone) * module,
                                (x - runStart) * module, module));
        }
    }
    return path;
}

QImage makeQRCodeImage(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(text.toUtf8());
    // An empty or unencodable text yields a null QImage.
    return matrix ? matrix->toImage(kQrQuietZone) : QImage();
}

} // namespace tolm
