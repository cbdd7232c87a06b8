/*
 * Measures, wraps and elides text on a paint device: the one given, or a PDF writer of its own
 * that draws into a memory buffer. Each method first passes the text and font through
 * documentText(). It then lays the text out with the font kPdfTextScale times larger. Widths are
 * scaled into layout units going in and divided back into points coming out. linesWithin() calls
 * lines() again at each smaller size it tries.
 */
#include "pdf/PdfTextMeasure.h"

#include "pdf/DocumentFonts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextLayout>

namespace tolm {

QFont pdfLayoutFont(const QFont &font)
{
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * kPdfTextScale);
    return large;
}

QString withLineSeparators(const QString &text)
{
    QString laidOut = text;
    // "\r\n" is replaced first so that it becomes one separator; the later "\n" and "\r" passes
    // would otherwise make two, and so an extra line.
    laidOut.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(u'\n', QChar::LineSeparator);
    laidOut.replace(u'\r', QChar::LineSeparator);
    laidOut.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return laidOut;
}

PdfTextMeasure::PdfTextMeasure(QPaintDevice *device) : m_device(device)
{
    // A given device is used as it is, and the buffer and writer stay empty.
    if (m_device)
        return;
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_buffer.get());
    // At 72 dots per inch one device pixel is one point, as on the drawn page.
    m_writer->setResolution(72);
    m_device = m_writer.get();
}

PdfTextMeasure::~PdfTextMeasure() = default;

double PdfTextMeasure::width(const QString &text, const QFont &font) const
{
    const DocumentText set = documentText(text, font);
    // For example, 10-point text is measured at 200 points; an advance of 1000 comes back as 50
    // points.
    return QFontMetricsF(pdfLayoutFont(set.font), m_device).horizontalAdvance(set.text) / kPdfTextScale;
}

QStringList PdfTextMeasure::lines(const QString &text, const QFont &font, double width) const
{
    const DocumentText set = documentText(text, font);
    const QString laidOut = withLineSeparators(set.text);
    QTextLayout layout(laidOut, pdfLayoutFont(set.font), m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The box width goes into layout units too: a 100-point box becomes 2000.
        line.setLineWidth(width * kPdfTextScale);
        QString part = laidOut.mid(line.textStart(), line.textLength());
        // Separators left in a line's text are removed and blanks trimmed, so a blank paragraph
        // yields an empty part and is dropped.
        part.remove(QChar::LineSeparator);
        part = part.trimmed();
        if (!part.isEmpty())
            lines.append(part);
    }
    layout.endLayout();
    return lines;
}

bool PdfTextMeasure::fits(const QString &text, const QFont &font, double width, double height) const
{
    const DocumentText set = documentText(text, font);
    QTextLayout layout(withLineSeparators(set.text), pdfLayoutFont(set.font), m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double bottom = 0;
    int count = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * kPdfTextScale);
        bottom += line.height();
        ++count;
    }
    layout.endLayout();
    // A single line always fits. Otherwise the summed line heights must stay within the scaled
    // box: a 10-point box allows (10 + 0.25) × 20 = 205.
    return count <= 1 || bottom <= (height + kPdfFitTolerance) * kPdfTextScale;
}

PdfTextMeasure::SizedLines PdfTextMeasure::linesWithin(const QString &text, const QFont &font, double width,
                                                       int maxLines, double smallestSize) const
{
    constexpr double step = 0.25;
    SizedLines sized;
    QFont sizedFont = font;
    // The 1e-9 slack keeps smallestSize reachable despite rounding: 9 down to 8.5 tries 9, 8.75
    // and 8.5. When no size fits, the last size tried is kept. When the font starts below
    // smallestSize, no size is tried and the result is size 0 with no lines.
    for (double size = font.pointSizeF(); size >= smallestSize - 1e-9; size -= step) {
        sized.size = size;
        sizedFont.setPointSizeF(size);
        sized.lines = lines(text, sizedFont, width);
        if (sized.lines.size() <= maxLines)
            break;
    }
    return sized;
}

QString PdfTextMeasure::elided(const QString &text, const QFont &font, double width) const
{
    const DocumentText set = documentText(text, font);
    // The result is cut from the text that documentText() returned.
    return QFontMetricsF(pdfLayoutFont(set.font), m_device).elidedText(set.text, Qt::ElideRight, width * kPdfTextScale);
}

} // namespace tolm
