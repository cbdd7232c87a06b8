#pragma once

#include "pdf/PdfTextMeasure.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace tolm {

class PdfDocumentWriter;
class PdfSurface;

// A box on a document page in points, measured the way PDF does: from the bottom-left corner of the
// page, y growing upwards; (x, y) is the box's bottom-left corner.
struct PageBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Where a page sets one text: the face at the size it is set in, the box it is drawn in and its
// alignment there, and how it keeps to the box. A text with a smallest size stays on one line and is
// set smaller, down to that size, when it is too wide; one without keeps its size and wraps inside
// the box, which shows the lines its height holds.
struct TextPlace {
    QFont font;
    PageBox box;
    Qt::Alignment alignment = Qt::AlignLeft;
    double smallestSize = 0;
};

// Whether the whole text shows in its place: on one line at no less than the smallest size, or on
// the lines the box holds.
bool textFits(const QString &text, const TextPlace &place, const PdfTextMeasure &measure);

// A text and the place it is set in.
struct PlacedText {
    QString text;
    TextPlace place;
};

// Draws on the current page of a document, in page coordinates with the origin at the bottom left
// (the document layouts are written that way).
class PdfCanvas {
public:
    PdfCanvas(PdfDocumentWriter &pdf, double pageHeight);

    // The text laid out from the top of the box with word wrapping (a word longer than the box
    // breaks anywhere), aligned as asked. Lines below the box's bottom are left out, but the first
    // line is always drawn. An empty text draws nothing.
    void drawText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                  const PageBox &box);

    // What happens to a line still too wide at the smallest size: it wraps like drawText, or it ends
    // with an ellipsis.
    enum class Overflow { wrap, elide };

    // One line of text: set smaller, down to `smallestSize` points, when it is wider than the box,
    // so that a header, an amount or an account number is never cut off. A smaller text keeps the
    // baseline the text has at its own size.
    void drawFittedText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                        const PageBox &box, double smallestSize, Overflow overflow = Overflow::wrap);

    // The text in its place: drawFittedText for a text with a smallest size, drawText otherwise.
    void drawText(const QString &text, const TextPlace &place, const QColor &color);

    // The width of the text on one line, in points.
    double textWidth(const QString &text, const QFont &font) const;

    // The vertical measures of a line of text in the font, in points.
    struct LineMetrics {
        double ascent = 0;
        double descent = 0;
        double leading = 0;
    };
    LineMetrics lineMetrics(const QFont &font) const;

    // Measures texts as this canvas sets them.
    const PdfTextMeasure &measure() const { return m_measure; }

    // A straight line from (x1, y1) to (x2, y2).
    void drawLine(double x1, double y1, double x2, double y2, const QColor &color, double width);

    void fillRoundedRect(const PageBox &box, double radius, const QColor &color);
    void strokeRoundedRect(const PageBox &box, double radius, const QColor &color, double width);

    // An image stretched into the box, smoothly scaled.
    void drawImage(const QImage &image, const PageBox &box);
    // A filled outline given in the device's top-left coordinates (see toDevice).
    void fillPath(const QPainterPath &path, const QColor &color);

    // The box in the surface's coordinates (origin at the top left, y growing downwards).
    QRectF toDevice(const PageBox &box) const;

private:
    PdfDocumentWriter &m_pdf;
    PdfSurface &m_surface;
    double m_pageHeight;
    PdfTextMeasure m_measure;
};

} // namespace tolm
