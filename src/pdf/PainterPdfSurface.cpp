/*
 * Renders pages into an in-memory byte array through a QPdfWriter and one QPainter. begin() must
 * succeed before any drawing: it opens the buffer the writer writes into and starts the painter on
 * the writer. finish() ends the painter, drops the writer and hands back the bytes. Every drawing
 * call saves and restores the painter, so a pen, brush or transform set for one call does not
 * carry into the next.
 */
#include "pdf/PainterPdfSurface.h"

#include <QPageSize>
#include <QPdfWriter>

namespace tolm {

PainterPdfSurface::PainterPdfSurface(QSizeF pageSizeInPoints) : m_pageSize(pageSizeInPoints), m_buffer(&m_bytes) {}

PainterPdfSurface::~PainterPdfSurface()
{
    // A surface destroyed without finish() still ends its painter.
    if (m_painter.isActive())
        m_painter.end();
}

PainterPdfSurface::Start PainterPdfSurface::begin()
{
    if (!m_buffer.open(QIODevice::WriteOnly))
        return Start::noMemory;
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    // At 72 dpi one device unit is one point, the unit the canvas's page boxes use.
    m_writer->setResolution(72);
    m_writer->setPageSize(QPageSize(m_pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_writer->setCreator(QString());
    if (!m_painter.begin(m_writer.get()))
        return Start::failed;
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    return Start::started;
}

QPaintDevice *PainterPdfSurface::layoutDevice() { return m_writer.get(); }

void PainterPdfSurface::drawTextLines(const QTextLayout &, const QList<QTextLine> &lines, QPointF origin, double scale,
                                      const QColor &color)
{
    m_painter.save();
    m_painter.setPen(color);
    m_painter.translate(origin);
    m_painter.scale(1 / scale, 1 / scale);
    for (const QTextLine &line : lines)
        line.draw(&m_painter, QPointF(0, 0));
    m_painter.restore();
}

void PainterPdfSurface::strokeLine(const QLineF &line, const QPen &pen)
{
    m_painter.save();
    m_painter.setPen(pen);
    m_painter.drawLine(line);
    m_painter.restore();
}

void PainterPdfSurface::strokePath(const QPainterPath &path, const QPen &pen)
{
    m_painter.save();
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
    m_painter.restore();
}

void PainterPdfSurface::fillPath(const QPainterPath &path, const QColor &color)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    m_painter.drawPath(path);
    m_painter.restore();
}

void PainterPdfSurface::drawImage(const QImage &image, const QRectF &box)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(box, image);
    m_painter.restore();
}

void PainterPdfSurface::newPage() { m_writer->newPage(); }

QByteArray PainterPdfSurface::finish()
{
    const bool ended = m_painter.end();
    m_writer.reset();
    m_buffer.close();
    // An empty array marks a painter that failed to end, and PdfDocumentWriter::finish reports it
    // as a document that could not be finished.
    return ended ? m_bytes : QByteArray();
}

} // namespace tolm
