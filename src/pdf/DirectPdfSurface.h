#pragma once

#include "pdf/PdfSurface.h"

#include <QHash>
#include <QRawFont>
#include <QSizeF>

#include <map>
#include <memory>
#include <set>

namespace tolm {

class PdfFontFace;
struct PdfImageStream;

// Pages written straight into PDF: text as glyphs of TrueType subsets, lines and shapes as paths,
// images as image objects. What does not change between documents — a face's subset for the same
// glyphs, an image — is made once and reused. A text whose face it cannot embed (CFF outlines, a
// face drawn emboldened) makes the document one for Qt's writer instead (metFaceItCannotEmbed()).
class DirectPdfSurface final : public PdfSurface {
public:
    explicit DirectPdfSurface(QSizeF pageSizeInPoints);
    ~DirectPdfSurface() override;

    bool metFaceItCannotEmbed() const { return m_cannotEmbed; }

    QPaintDevice *layoutDevice() override { return nullptr; }
    void drawTextLines(const QTextLayout &layout, const QList<QTextLine> &lines, QPointF origin, double scale,
                       const QColor &color) override;
    void strokeLine(const QLineF &line, const QPen &pen) override;
    void strokePath(const QPainterPath &path, const QPen &pen) override;
    void fillPath(const QPainterPath &path, const QColor &color) override;
    void drawImage(const QImage &image, const QRectF &box) override;
    void newPage() override;
    QByteArray finish() override;

private:
    struct DocumentFont {
        std::shared_ptr<const PdfFontFace> face;
        std::set<quint32> glyphs;
        std::map<quint32, QString> text; // what each glyph stands for, for copying and searching
    };

    int fontFor(const QRawFont &raw, const QFont &requested);
    void recordText(DocumentFont &font, const QRawFont &raw, const QList<quint32> &glyphs, const QString &text);
    void appendNumbers(std::initializer_list<double> numbers);
    void appendColor(const QColor &color, bool stroke);
    void appendPen(const QPen &pen);
    void appendPath(const QPainterPath &path);

    QSizeF m_pageSize;
    QList<QByteArray> m_pages;
    QList<std::pair<QRawFont, int>> m_rawFonts;
    QList<DocumentFont> m_fonts;
    QList<std::shared_ptr<const PdfImageStream>> m_images;
    QHash<qint64, int> m_imageIndex;
    std::map<QByteArray, QByteArray> m_states; // graphics state name → its entries
    bool m_cannotEmbed = false;
};

} // namespace tolm
