#pragma once

#include "pdf/PdfCanvas.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace tolm {

class PdfDocumentWriter;

// The frame of the time report's pages: A4 in points with a margin of 40, y measured upwards from
// the page's bottom edge, and texts placed by the top of their line (their baseline one ascent
// lower), left-aligned at their x unless said otherwise.
class TimeReportCanvas {
public:
    static constexpr double kPageWidth = 595;
    static constexpr double kPageHeight = 842;
    static constexpr double kMargin = 40;
    static constexpr double kTop = kPageHeight - kMargin; // 802, where every page's cursor starts

    explicit TimeReportCanvas(PdfDocumentWriter &pdf);

    // One line of text with its top at `top`. A text wider than `maxWidth` (when given) is set smaller,
    // down to `smallestSize`, and cut at the box's edge after that.
    void text(const QString &text, const QFont &font, const QColor &color, double x, double top, double maxWidth = 0,
              double smallestSize = 0);
    // The same, its right edge at `right`.
    void textRight(const QString &text, const QFont &font, const QColor &color, double right, double top,
                   double maxWidth = 0, double smallestSize = 0);
    // One line placed by its baseline.
    void textAtBaseline(const QString &text, const QFont &font, const QColor &color, double x, double baseline);

    double textWidth(const QString &text, const QFont &font) const { return m_canvas.textWidth(text, font); }
    // The height of a line: ascent, descent and leading, rounded up to a whole point.
    double lineHeight(const QFont &font) const;
    double ascent(const QFont &font) const { return m_canvas.lineMetrics(font).ascent; }
    // Ascent and descent without the leading, rounded up to a whole point.
    double glyphHeight(const QFont &font) const;

    // A horizontal rule across the page between the margins (line width 0.5, white 0.75).
    void rule(double y);
    void fillRect(const PageBox &box, const QColor &color);
    void fillRoundedRect(const PageBox &box, double radius, const QColor &color);
    void fillEllipse(const PageBox &box, const QColor &color);
    void drawImage(const QImage &image, const PageBox &box) { m_canvas.drawImage(image, box); }

    // Ends the page and begins the next.
    void newPage();
    int pageCount() const;

    static QFont font(double size, bool bold = false);
    static QColor white(double level) { return QColor::fromRgbF(float(level), float(level), float(level)); }

private:
    PdfDocumentWriter &m_pdf;
    PdfCanvas m_canvas;
};

} // namespace tolm
