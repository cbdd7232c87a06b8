/*
 * Wraps a PdfCanvas sized to the A4 page and applies the report's conventions to it. A text is
 * placed by the top of its line: each call turns that top into a box one line height plus one
 * point tall, reaching down from the top. The box then goes to the canvas's plain or fitted text
 * drawing. Shapes are turned into device coordinates through the canvas before they are filled.
 * Page breaks and the page count go straight to the PdfDocumentWriter, which the wrapper shares
 * with its canvas.
 */
#include "reports/TimeReportCanvas.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfDocumentWriter.h"

#include <QPainterPath>

#include <cmath>

namespace tolm {

// The canvas gets the page height: the report's y counts upwards from the bottom edge within that
// height.
TimeReportCanvas::TimeReportCanvas(PdfDocumentWriter &pdf) : m_pdf(pdf), m_canvas(pdf, kPageHeight) {}

QFont TimeReportCanvas::font(double size, bool bold)
{
    return documentFont(size, bold);
}

double TimeReportCanvas::lineHeight(const QFont &font) const
{
    const PdfCanvas::LineMetrics metrics = m_canvas.lineMetrics(font);
    // Rounding up keeps line steps on whole points, e.g. ascent 9.3, descent 2.4 and leading 0.2
    // give 11.9, returned as 12.
    return std::ceil(metrics.ascent + metrics.descent + metrics.leading);
}

double TimeReportCanvas::glyphHeight(const QFont &font) const
{
    const PdfCanvas::LineMetrics metrics = m_canvas.lineMetrics(font);
    return std::ceil(metrics.ascent + metrics.descent);
}

void TimeReportCanvas::text(const QString &text, const QFont &font, const QColor &color, double x, double top,
                            double maxWidth, double smallestSize)
{
    // With top 802 and a line height of 12, the box is 13 tall and spans y 789 to 802.
    const double height = lineHeight(font) + 1;
    // Without a limit the box reaches the page's right edge; texts are single lines either way.
    const double width = maxWidth > 0 ? maxWidth : kPageWidth - x;
    const PageBox box{x, top - height, width, height};
    // Shrinking happens only when both a width and a smallest size are given. A width alone gives
    // a plain box of that width.
    if (maxWidth > 0 && smallestSize > 0)
        m_canvas.drawFittedText(text, font, color, Qt::AlignLeft, box, smallestSize);
    else
        m_canvas.drawText(text, font, color, Qt::AlignLeft, box);
}

void TimeReportCanvas::textRight(const QString &text, const QFont &font, const QColor &color, double right, double top,
                                 double maxWidth, double smallestSize)
{
    const double height = lineHeight(font) + 1;
    // Without a limit the box starts at x 0, so right 555 gives a box 555 wide, ending at 555.
    const double width = maxWidth > 0 ? maxWidth : right;
    const PageBox box{right - width, top - height, width, height};
    if (maxWidth > 0 && smallestSize > 0)
        m_canvas.drawFittedText(text, font, color, Qt::AlignRight, box, smallestSize);
    else
        m_canvas.drawText(text, font, color, Qt::AlignRight, box);
}

void TimeReportCanvas::textAtBaseline(const QString &text, const QFont &font, const QColor &color, double x,
                                      double baseline)
{
    // y grows upwards, so the line's top lies one ascent above the baseline: baseline 100 and
    // ascent 8 give top 108.
    this->text(text, font, color, x, baseline + ascent(font));
}

void TimeReportCanvas::rule(double y)
{
    m_canvas.drawLine(kMargin, y, kPageWidth - kMargin, y, white(0.75), 0.5);
}

void TimeReportCanvas::fillRect(const PageBox &box, const QColor &color)
{
    QPainterPath path;
    // Plain rectangles and ellipses are built as device-space paths here. Rounded ones pass their
    // page box to the canvas unchanged.
    path.addRect(m_canvas.toDevice(box));
    m_canvas.fillPath(path, color);
}

void TimeReportCanvas::fillRoundedRect(const PageBox &box, double radius, const QColor &color)
{
    m_canvas.fillRoundedRect(box, radius, color);
}

void TimeReportCanvas::fillEllipse(const PageBox &box, const QColor &color)
{
    QPainterPath path;
    path.addEllipse(m_canvas.toDevice(box));
    m_canvas.fillPath(path, color);
}

void TimeReportCanvas::newPage()
{
    m_pdf.newPage();
}

int TimeReportCanvas::pageCount() const
{
    return m_pdf.pageCount();
}

} // namespace tolm
