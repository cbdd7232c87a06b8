#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QBuffer;
class QPaintDevice;
class QPdfWriter;

namespace tolm {

// Qt sets text at whole pixels of the device, and on a document page a pixel is a point: 7.5-point
// text would come out at 8 points. Text is laid out this many times larger and drawn shrunk back,
// so sizes keep their fractions.
inline constexpr double kPdfTextScale = 20;

// The font as it is laid out: kPdfTextScale times the size.
QFont pdfLayoutFont(const QFont &font);

// A line whose bottom overshoots its box by less than this, in points, still counts as fitting.
inline constexpr double kPdfFitTolerance = 0.25;

// Measures and breaks text exactly as a document page sets it (a PDF device of 72 dots per inch,
// sizes kept with their fractions), so that a layout planned before drawing matches the drawing.
class PdfTextMeasure {
public:
    // Measures on the device being drawn on; on a PDF device of its own when none is given.
    explicit PdfTextMeasure(QPaintDevice *device = nullptr);
    ~PdfTextMeasure();
    PdfTextMeasure(const PdfTextMeasure &) = delete;
    PdfTextMeasure &operator=(const PdfTextMeasure &) = delete;

    // The width of the text on one line, in points.
    double width(const QString &text, const QFont &font) const;

    // The lines the text breaks into in a box this wide: at line breaks, between words, and inside
    // a word wider than the box. Blanks at the ends of lines are dropped; empty paragraphs too.
    QStringList lines(const QString &text, const QFont &font, double width) const;

    // Whether every line of the text, wrapped in a box this wide, lies within the box's height (as a
    // page draws it: the lines below are left out, the first is always drawn).
    bool fits(const QString &text, const QFont &font, double width, double height) const;

    // The lines of a text that may be set smaller to take fewer lines: at the largest size, from
    // the font's own down to `smallestSize` in steps of a quarter point, at which it takes no more
    // than `maxLines` lines in a box this wide; at the smallest size, as many as it needs.
    struct SizedLines {
        double size = 0;
        QStringList lines;
    };
    SizedLines linesWithin(const QString &text, const QFont &font, double width, int maxLines,
                           double smallestSize) const;

    // The device texts are measured and laid out on.
    QPaintDevice *device() const { return m_device; }

    // The text cut to fit the width with "…" at its end; the text itself when it fits.
    QString elided(const QString &text, const QFont &font, double width) const;

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPaintDevice *m_device = nullptr;
};

// The text with every kind of line break ("\r\n", "\r", "\n", U+2028, U+2029) as Qt's line separator.
QString withLineSeparators(const QString &text);

} // namespace tolm
