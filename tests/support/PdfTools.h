#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What the poppler tools (pdftotext, pdfinfo, pdffonts, pdftoppm), zbarimg and qpdf find in a PDF file.
namespace tolm::test {

// The text of a PDF (pdftotext), of one page when `page` is given.
QString pdfText(const QString &file, int page = 0);
// One word of a page with its box in points, origin at the top left (pdftotext -bbox-layout).
struct PdfWord {
    QString text;
    QRectF box;
};
QList<PdfWord> pdfWords(const QString &file, int page);
// The first word with exactly this text, or null.
const PdfWord *findWord(const QList<PdfWord> &words, const QString &text);
// pdfinfo's "Pages:" and "Page size:" lines.
int pdfPageCount(const QString &file);
QString pdfPageSize(const QString &file);
// Font names of the PDF that are not embedded (pdffonts); the list of all fonts in `all`.
QStringList fontsNotEmbedded(const QString &file, QStringList *all = nullptr);
// One page rendered at `dpi` (pdftoppm); null when it could not be rendered.
QImage renderPdfPage(const QString &file, int page, int dpi);
// pdfinfo's "Producer:" line.
QString pdfProducer(const QString &file);
// The raw bytes of the QR codes found on a page rendered at 300 dpi (zbarimg).
QList<QByteArray> decodeQrCodes(const QString &file, int page);

// One composite font (Type0, Identity-H, glyph numbers as CIDs) of a PDF, as qpdf reads it: the glyphs
// its pages' text shows and the CIDSet of its descriptor.
struct PdfCidFont {
    QString name;          // its /BaseFont
    QList<quint32> drawn;  // the glyph numbers shown, sorted, without repeats
    QByteArray cidSet;     // decoded; empty when the descriptor has none
    // Whether the CIDSet has the bit of `glyph` (the first glyph is the first byte's highest bit).
    bool names(quint32 glyph) const;
};
// The composite fonts the pages of `pdf` draw with; empty when qpdf cannot read it.
QList<PdfCidFont> pdfCidFonts(const QByteArray &pdf);

// True when the tools above are installed.
bool havePdfTools();

} // namespace tolm::test
