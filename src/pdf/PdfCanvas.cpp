/*
 * Turns drawing in PDF-style bottom-left page coordinates into calls on the writer's surface,
 * which works top-left. Text is laid out with QTextLayout on the surface's layout device in units
 * kTextScale times finer than points, and the surface scales it back when drawing. PdfTextMeasure
 * gives widths and elision on the same device. Text with characters at or above U+2E80 is reported
 * to the writer, which then repairs Qt's text maps in finish. The canvas holds references to the
 * writer and its surface, so both must outlive it.
 */
#include "pdf/PdfCanvas.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfDocumentWriter.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace tolm {

namespace {

constexpr double kTextScale = kPdfTextScale;

} // namespace

PdfCanvas::PdfCanvas(PdfDocumentWriter &pdf, double pageHeight)
    : m_pdf(pdf), m_surface(pdf.surface()), m_pageHeight(pageHeight), m_measure(m_surface.layoutDevice())
{
}

QRectF PdfCanvas::toDevice(const PageBox &box) const
{
    // Flips y and takes the box's top edge. On an 842-point page, a box at y 100 that is 20 high
    // has its top 842 - 100 - 20 = 722 points from the top.
    return QRectF(box.x, m_pageHeight - box.y - box.height, box.width, box.height);
}

void PdfCanvas::drawText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                         const PageBox &box)
{
    if (text.isEmpty())
        return;
    const QRectF area = toDevice(box);
    const DocumentText set = documentText(text, font);
    // CJK characters and surrogate pairs: Qt's writer gets their text maps wrong.
    if (std::any_of(set.text.cbegin(), set.text.cend(), [](QChar c) { return c.unicode() >= 0x2E80; }))
        m_pdf.noteCjkText();

    const QString laidOut = withLineSeparators(set.text);
    QTextLayout layout(laidOut, pdfLayoutFont(set.font), m_measure.device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QList<QTextLine> lines;
    double top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width() * kTextScale);
        // The first line is kept even when it is taller than the box. A later line stops the
        // layout once its bottom would pass the box height plus kPdfFitTolerance, both counted in
        // layout units.
        if (!lines.isEmpty() && top + line.height() > (area.height() + kPdfFitTolerance) * kTextScale)
            break;
        // Lines stack down from y 0 in layout units; drawTextLines moves them to the box's
        // top-left corner.
        line.setPosition(QPointF(0, top));
        top += line.height();
        lines.append(line);
    }
    layout.endLayout();

    m_surface.drawTextLines(layout, lines, area.topLeft(), kTextScale, color);
}

void PdfCanvas::drawFittedText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                               const PageBox &box, double smallestSize, Overflow overflow)
{
    const double width = textWidth(text, font);
    if (width <= box.width) {
        drawText(text, font, color, alignment, box);
        return;
    }
    // Example: a 12-point text 150 points wide in a 100-point box gets 12 × 100 / 150 × 0.995 ≈
    // 7.96 points, unless smallestSize is larger.
    QFont smaller = font;
    // A hair under the exact ratio, so that rounding in the layout cannot push a word to a second line.
    smaller.setPointSizeF(std::max(smallestSize, font.pointSizeF() * box.width / width * 0.995));
    // The smaller text sits on the baseline of the text at its own size.
    PageBox lowered = box;
    // Shortening the box from the bottom moves its top edge down by the drop in ascent. With
    // ascents of 10 and 7, the top drops 3 points, so the baseline stays at 10 points below the
    // old top.
    lowered.height -= lineMetrics(font).ascent - lineMetrics(smaller).ascent;
    // A text still too wide at smallestSize either breaks into lines inside the lowered box or is
    // cut to the box width with an ellipsis.
    const QString shown = overflow == Overflow::elide ? m_measure.elided(text, smaller, box.width) : text;
    drawText(shown, smaller, color, alignment, lowered);
}

void PdfCanvas::drawText(const QString &text, const TextPlace &place, const QColor &color)
{
    if (place.smallestSize > 0)
        drawFittedText(text, place.font, color, place.alignment, place.box, place.smallestSize);
    else
        drawText(text, place.font, color, place.alignment, place.box);
}

bool textFits(const QString &text, const TextPlace &place, const PdfTextMeasure &measure)
{
    if (place.smallestSize <= 0)
        return measure.fits(text, place.font, place.box.width, place.box.height);
    QFont smallest = place.font;
    // A smallestSize above the font's own size is checked at the font's size.
    smallest.setPointSizeF(std::min(place.smallestSize, place.font.pointSizeF()));
    return measure.width(text, smallest) <= place.box.width;
}

double PdfCanvas::textWidth(const QString &text, const QFont &font) const { return m_measure.width(text, font); }

PdfCanvas::LineMetrics PdfCanvas::lineMetrics(const QFont &font) const
{
    const QFontMetricsF metrics(pdfLayoutFont(font), m_measure.device());
    // Metrics on the layout device come in layout units; dividing by kTextScale gives points.
    return {metrics.ascent() / kTextScale, metrics.descent() / kTextScale, metrics.leading() / kTextScale};
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor &color, double width)
{
    QPen pen(color, width);
    // Flat caps end the stroke exactly at its endpoints instead of half the width beyond them.
    pen.setCapStyle(Qt::FlatCap);
    m_surface.strokeLine(QLineF(x1, m_pageHeight - y1, x2, m_pageHeight - y2), pen);
}

void PdfCanvas::fillRoundedRect(const PageBox &box, double radius, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(toDevice(box), radius, radius);
    fillPath(path, color);
}

void PdfCanvas::strokeRoundedRect(const PageBox &box, double radius, const QColor &color, double width)
{
    QPainterPath path;
    path.addRoundedRect(toDevice(box), radius, radius);
    m_surface.strokePath(path, QPen(color, width));
}

void PdfCanvas::drawImage(const QImage &image, const PageBox &box) { m_surface.drawImage(image, toDevice(box)); }

// The path is passed unchanged, so it must already be in the surface's top-left coordinates.
void PdfCanvas::fillPath(const QPainterPath &path, const QColor &color) { m_surface.fillPath(path, color); }

} // namespace tolm
