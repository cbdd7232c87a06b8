/*
 * Draws the invoice's text and shapes through a QPainter in page coordinates whose y grows upward
 * from the bottom; each box is flipped against the page height. Text is laid out with fonts scaled
 * up by kTextScale and painted under a matching shrink. This keeps the widths from textWidth and
 * lineMetrics in agreement with what drawText sets. drawText wraps within its box and leaves out
 * lines that would overflow it. drawFittedText shrinks text that is too wide before drawing. The
 * canvas also remembers whether any drawn text had characters from U+2E80 up.
 */
#include "invoicing/documents/PdfCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tolm {

namespace {

// A line whose bottom overshoots the box by less than this still counts as fitting.
constexpr double kFitTolerance = 0.25;

// Qt sets text at whole pixels of the device, and a pixel here is a point: 7.5-point text would
// come out at 8 points. Text is laid out this many times larger and drawn shrunk back, so sizes
// keep their fractions.
constexpr double kTextScale = 20;

// Only the size changes; family and weight carry over, so measurement and drawing use the same
// face.
QFont enlarged(const QFont &font)
{
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * kTextScale);
    return large;
}

} // namespace

PdfCanvas::PdfCanvas(QPainter &painter, double pageHeight) : m_painter(painter), m_pageHeight(pageHeight) {}

QRectF PdfCanvas::toDevice(const PageBox &box) const
{
    // A page box has its y at the bottom edge. On an 842-high page, a box at y 100 with height 20
    // gets device top 842 − 100 − 20 = 722.
    return QRectF(box.x, m_pageHeight - box.y - box.height, box.width, box.height);
}

void PdfCanvas::drawText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                         const PageBox &box)
{
    if (text.isEmpty())
        return;
    const QRectF area = toDevice(box);
    // Once true, the flag stays true and later texts are not scanned.
    if (!m_drewCjkText)
        m_drewCjkText = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x2E80; });

    // Every line-break form becomes a Unicode line separator, which QTextLayout treats as a forced
    // break within one paragraph. CRLF is replaced first so it gives one break, not two.
    QString laidOut = text;
    laidOut.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(u'\n', QChar::LineSeparator);
    laidOut.replace(u'\r', QChar::LineSeparator);

    QTextLayout layout(laidOut, enlarged(font), m_painter.device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QList<QTextLine> lines;
    double top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width() * kTextScale);
        // The first line is always kept, even when taller than the box. A later line ends the
        // layout once its bottom would pass the box height plus the tolerance, with both compared
        // at the enlarged scale.
        if (!lines.isEmpty() && top + line.height() > (area.height() + kFitTolerance) * kTextScale)
            break;
        line.setPosition(QPointF(0, top));
        top += line.height();
        lines.append(line);
    }
    layout.endLayout();

    m_painter.save();
    m_painter.setPen(color);
    m_painter.translate(area.topLeft());
    // Translating to the box's top-left before shrinking puts the enlarged layout at its true size
    // and place in device points.
    m_painter.scale(1 / kTextScale, 1 / kTextScale);
    for (const QTextLine &line : lines)
        line.draw(&m_painter, QPointF(0, 0));
    m_painter.restore();
}

void PdfCanvas::drawFittedText(const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment,
                               const PageBox &box, double smallestSize)
{
    const double width = textWidth(text, font);
    if (width <= box.width) {
        drawText(text, font, color, alignment, box);
        return;
    }
    QFont smaller = font;
    // A hair under the exact ratio, so that rounding in the layout cannot push a word to a second line.
    smaller.setPointSizeF(std::max(smallestSize, font.pointSizeF() * box.width / width * 0.995));
    drawText(text, smaller, color, alignment, box);
}

double PdfCanvas::textWidth(const QString &text, const QFont &font) const
{
    // Measured at the enlarged size and divided back, just as drawText lays out the same text.
    return QFontMetricsF(enlarged(font), m_painter.device()).horizontalAdvance(text) / kTextScale;
}

PdfCanvas::LineMetrics PdfCanvas::lineMetrics(const QFont &font) const
{
    const QFontMetricsF metrics(enlarged(font), m_painter.device());
    return {metrics.ascent() / kTextScale, metrics.descent() / kTextScale, metrics.leading() / kTextScale};
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor &color, double width)
{
    m_painter.save();
    QPen pen(color, width);
    // Flat caps end the stroke exactly at its endpoints instead of extending it by half the width.
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    // Only the y ends are flipped, since a line has no height to subtract.
    m_painter.drawLine(QPointF(x1, m_pageHeight - y1), QPointF(x2, m_pageHeight - y2));
    m_painter.restore();
}

void PdfCanvas::fillRoundedRect(const PageBox &box, double radius, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(toDevice(box), radius, radius);
    fillPath(path, color);
}

void PdfCanvas::strokeRoundedRect(const PageBox &box, double radius, const QColor &color, double width)
{
    m_painter.save();
    m_painter.setPen(QPen(color, width));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(toDevice(box), radius, radius);
    m_painter.restore();
}

void PdfCanvas::drawImage(const QImage &image, const PageBox &box)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(toDevice(box), image);
    m_painter.restore();
}

void PdfCanvas::fillPath(const QPainterPath &path, const QColor &color)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    m_painter.drawPath(path);
    m_painter.restore();
}

} // namespace tolm
