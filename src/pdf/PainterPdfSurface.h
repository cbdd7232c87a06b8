#pragma once

#include "pdf/PdfSurface.h"

#include <QBuffer>
#include <QPainter>
#include <QSizeF>

#include <memory>

class QPdfWriter;

namespace tolm {

// Pages drawn through Qt's own PDF writer. It embeds every kind of outline font (also the CFF faces
// of the Japanese fallback), re-reading each face's character map for every document, so it serves
// the documents the direct writer cannot embed.
class PainterPdfSurface final : public PdfSurface {
public:
    explicit PainterPdfSurface(QSizeF pageSizeInPoints);
    ~PainterPdfSurface() override;

    // Starts the document on its first page.
    enum class Start { started, noMemory, failed };
    Start begin();

    QPaintDevice *layoutDevice() override;
    void drawTextLines(const QTextLayout &layout, const QList<QTextLine> &lines, QPointF origin, double scale,
                       const QColor &color) override;
    void strokeLine(const QLineF &line, const QPen &pen) override;
    void strokePath(const QPainterPath &path, const QPen &pen) override;
    void fillPath(const QPainterPath &path, const QColor &color) override;
    void drawImage(const QImage &image, const QRectF &box) override;
    void newPage() override;
    QByteArray finish() override;

private:
    QSizeF m_pageSize;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};

} // namespace tolm
