#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPaintDevice;

namespace tolm {

// Where a document's pages are drawn. Coordinates are points with the origin at the top left of the
// page, y growing downwards.
class PdfSurface {
public:
    virtual ~PdfSurface() = default;

    // The device text is laid out on for this surface; null when any PDF device of 72 dots per inch
    // will do (the positions of the laid-out glyphs are drawn as they are).
    virtual QPaintDevice *layoutDevice() = 0;

    // Lines of a laid-out text: the layout's origin at `origin`, its units shrunk by `scale`.
    virtual void drawTextLines(const QTextLayout &layout, const QList<QTextLine> &lines, QPointF origin, double scale,
                               const QColor &color) = 0;
    virtual void strokeLine(const QLineF &line, const QPen &pen) = 0;
    virtual void strokePath(const QPainterPath &path, const QPen &pen) = 0;
    virtual void fillPath(const QPainterPath &path, const QColor &color) = 0;
    // The image stretched into the box, smoothly scaled.
    virtual void drawImage(const QImage &image, const QRectF &box) = 0;

    // Ends the current page and starts the next.
    virtual void newPage() = 0;
    // Ends the document and gives its bytes; empty when it could not be finished.
    virtual QByteArray finish() = 0;
};

} // namespace tolm
