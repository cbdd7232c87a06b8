#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QIODevice;

namespace tolm {

// Which of the seller's images a file is chosen for; each has its own box on the document.
enum class DocumentImageKind { logo, stamp };

// What becomes of an image file chosen for the documents: the bytes to store, or why it was refused.
struct ImportedDocumentImage {
    QByteArray bytes; // a PNG file; empty when the image was refused
    QString error;    // the message for the user when it was refused

    bool ok() const { return !bytes.isEmpty(); }
};

// Files above this size are refused without being read.
inline constexpr qint64 kDocumentImageFileLimit = 40 * 1024 * 1024;
// A stored image is never larger than this.
inline constexpr qint64 kDocumentImageStoredLimit = 2 * 1024 * 1024;

// The largest size in pixels an image of that kind is kept at: its box on the document at 300 dpi.
QSize documentImagePixelLimit(DocumentImageKind kind);

// Reads a PNG, JPEG, TIFF, BMP or GIF image (the file, or the device from its current position),
// decodes it under an allocation limit, turns it upright as its metadata says, scales it down to
// documentImagePixelLimit (never up) and encodes it as PNG. Refused, with a message, when the file is
// too large, cannot be read, is not an image of those formats, cannot be decoded within the limit, or
// would still take more than kDocumentImageStoredLimit. The settings window's invoicing tab and the
// invoice settings sheet both store their images through it.
ImportedDocumentImage importDocumentImage(const QString &path, DocumentImageKind kind);
ImportedDocumentImage importDocumentImage(QIODevice &device, DocumentImageKind kind);

// The image file types an open dialog offers for these images ("*.png *.jpg …").
QString documentImageFileFilter();

} // namespace tolm
