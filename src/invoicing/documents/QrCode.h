#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>

namespace tolm {

// The modules of one QR code symbol.
class QrCodeMatrix {
public:
    // Encodes the bytes in byte mode at error correction M, in the smallest version that holds
    // them; absent for no bytes or when they do not fit any version.
    static std::optional<QrCodeMatrix> encode(const QByteArray &bytes);

    int version() const { return m_version; }
    // Modules per side, without a quiet zone.
    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_dark.at(y * m_size + x); }

    // One pixel per module, black on white, with `quietZone` light modules around the symbol.
    QImage toImage(int quietZone) const;
    // The dark modules as one filled outline scaled into `box`, which also holds `quietZone`
    // light modules on every side. Adjacent modules share edges, so no seams show between them.
    QPainterPath toPath(const QRectF &box, int quietZone) const;

private:
    int m_version = 0;
    int m_size = 0;
    QVector<bool> m_dark;
};

// Light modules kept around a symbol wherever this program draws one.
inline constexpr int kQrQuietZone = 2;

// A QR code image of the UTF-8 bytes of the text (see QrCodeMatrix::toImage); a null image for an
// empty text or one that does not fit a QR code.
QImage makeQRCodeImage(const QString &text);

} // namespace tolm
