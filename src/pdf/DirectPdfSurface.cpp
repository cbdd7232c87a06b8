/*
 * Turns drawing calls into PDF content streams, one byte array per page, and gathers what those
 * streams refer to: embedded font faces with the glyphs and text they use, image streams, and
 * transparency states. finish() then writes all of it into one file. The constructor opens the
 * first page, and every drawing call appends to the last page, so newPage() must be called before
 * drawing what belongs on the next one. Fonts pass through fontFor(), whose position in m_fonts
 * gives the resource name /F1, /F2 …; images are named /Im1 … the same way. Once a face is found
 * that cannot be embedded, m_cannotEmbed stops all further text and makes finish() return an empty
 * array.
 */
#include "pdf/DirectPdfSurface.h"

#include "pdf/PdfEmbeddedFont.h"
#include "pdf/PdfFileBuilder.h"
#include "pdf/PdfImageStream.h"

#include <QDateTime>
#include <QGlyphRun>

#include <cmath>

namespace tolm {

namespace {

// Entries of a ToUnicode map per block; PDF allows at most 100.
constexpr int kCMapBlock = 100;

// Writes the low 16 bits as four uppercase hex digits, filling from the right; 0x41 gives "0041".
QByteArray hex4(quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[i] = digits[value & 0xF];
        value >>= 4;
    }
    return out;
}

// Writes one four-digit group per UTF-16 code unit, so a character beyond U+FFFF becomes its
// surrogate pair, e.g. U+1F600 as D83DDE00, which is how a ToUnicode map spells it.
QByteArray utf16Hex(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        out.append(hex4(c.unicode()));
    return out;
}

// An indirect reference with generation 0: 12 gives "12 0 R".
QByteArray reference(int object) { return QByteArray::number(object) + " 0 R"; }

// Builds a ToUnicode CMap that takes each two-byte code, which is the glyph index under
// Identity-H, to the text recorded for it. std::map keeps the entries in ascending glyph order,
// and they are split into bfchar blocks of kCMapBlock, so 250 glyphs give blocks of 100, 100 and
// 50. An empty map yields only the header and the closing lines.
QByteArray toUnicodeCMap(const std::map<quint32, QString> &text)
{
    QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // One iterator serves all blocks: each inner loop resumes where the previous block stopped.
    auto entry = text.cbegin();
    while (entry != text.cend()) {
        QByteArray block;
        int count = 0;
        for (; entry != text.cend() && count < kCMapBlock; ++entry, ++count)
            block += '<' + hex4(entry->first) + "> <" + utf16Hex(entry->second) + ">\n";
        out += QByteArray::number(count) + " beginbfchar\n" + block + "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

} // namespace

// Opening a page here keeps m_pages non-empty, which every m_pages.last() below relies on.
DirectPdfSurface::DirectPdfSurface(QSizeF pageSizeInPoints) : m_pageSize(pageSizeInPoints) { newPage(); }

DirectPdfSurface::~DirectPdfSurface() = default;

// The matrix maps surface point (x, y) to PDF point (x, height − y); with a height of 842, the
// surface's (0, 0) lands at (0, 842), the top left corner.
void DirectPdfSurface::newPage()
{
    // Pages are drawn from the top left, y growing downwards, as the surface promises.
    QByteArray content = "1 0 0 -1 0 ";
    appendPdfNumber(content, m_pageSize.height());
    content += " cm\n";
    m_pages.append(content);
}

// Each number is followed by a space so that an operator can be appended right after; numbers
// always go into the current page.
void DirectPdfSurface::appendNumbers(std::initializer_list<double> numbers)
{
    QByteArray &content = m_pages.last();
    for (const double number : numbers) {
        appendPdfNumber(content, number);
        content += ' ';
    }
}

// Sets the stroke or fill colour in RGB. A colour with alpha below 255 also selects a named
// graphics state carrying that opacity, while an opaque colour selects none. Callers therefore
// bracket their drawing in q … Q, so that a state set here does not apply beyond that drawing.
void DirectPdfSurface::appendColor(const QColor &color, bool stroke)
{
    const QColor rgb = color.toRgb();
    if (rgb.alpha() < 255) {
        // The name is fixed by kind and alpha: a fill at alpha 128 is /Gf128 with /ca 128/255 ≈
        // 0.502. emplace leaves an existing entry in place, so each distinct state is written once
        // in finish().
        const QByteArray name = (stroke ? "GS" : "Gf") + QByteArray::number(rgb.alpha());
        QByteArray entries = stroke ? "/CA " : "/ca ";
        appendPdfNumber(entries, rgb.alphaF());
        m_states.emplace(name, entries);
        m_pages.last() += '/' + name + " gs\n";
    }
    appendNumbers({rgb.redF(), rgb.greenF(), rgb.blueF()});
    m_pages.last() += stroke ? "RG\n" : "rg\n";
}

// Writes the line width, then the cap (flat 0, round 1, any other 2), then the join (round 1,
// bevel 2, any other miter 0 with its limit), and finally the stroke colour.
void DirectPdfSurface::appendPen(const QPen &pen)
{
    QByteArray &content = m_pages.last();
    appendNumbers({pen.widthF()});
    content += "w ";
    content += pen.capStyle() == Qt::FlatCap ? "0 J " : pen.capStyle() == Qt::RoundCap ? "1 J " : "2 J ";
    if (pen.joinStyle() == Qt::RoundJoin) {
        content += "1 j\n";
    } else if (pen.joinStyle() == Qt::BevelJoin) {
        content += "2 j\n";
    } else {
        content += "0 j ";
        appendNumbers({pen.miterLimit()});
        content += "M\n";
    }
    appendColor(pen.color(), true);
}

// Writes the path's elements as PDF path operators into the current page without painting; the
// caller adds the paint operator. start holds the current subpath's first point and last its
// latest end point. A subpath is closed with h only when it ends where it began: a rectangle from
// moveTo(0,0) through three lines back to (0,0) gets h, an open polyline does not.
void DirectPdfSurface::appendPath(const QPainterPath &path)
{
    QByteArray &content = m_pages.last();
    QPointF start;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // Closes the subpath just finished before the next one begins; the first element has
            // no subpath before it.
            if (i > 0 && last == start)
                content += "h\n";
            appendNumbers({element.x, element.y});
            content += "m\n";
            start = element;
            break;
        case QPainterPath::LineToElement:
            appendNumbers({element.x, element.y});
            content += "l\n";
            break;
        // A cubic curve spans three elements, this one and two CurveToData elements. The first two
        // give the control points and the third the end point, and all three are consumed here.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            appendNumbers({element.x, element.y, second.x, second.y, end.x, end.y});
            content += "c\n";
            i += 2;
            last = end;
            // Skips the assignment below so that last holds the curve's end point, which the
            // closing test compares with start.
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        last = element;
    }
    // A path of one element is a lone moveTo and is left unclosed.
    if (path.elementCount() > 1 && last == start)
        content += "h\n";
}

// Gives the position in m_fonts of the face that draws raw. It gives −1 when there is no
// embeddable face or when the face would be drawn synthetically. Answers are cached per QRawFont
// in m_rawFonts, −1 included. Raw fonts that PdfFontFace::of answers with the same pointer share
// one DocumentFont. For example, a Bold request met by a face of weight class 400 gives −1.
int DirectPdfSurface::fontFor(const QRawFont &raw, const QFont &requested)
{
    for (const auto &[known, index] : std::as_const(m_rawFonts)) {
        if (known == raw)
            return index;
    }
    int index = -1;
    const std::shared_ptr<const PdfFontFace> face = PdfFontFace::of(raw);
    // A face lighter than the text asks for, or upright where it asks for italics, would be drawn
    // emboldened or slanted by Qt; a subset cannot say so.
    const bool synthetic = face
        && ((requested.weight() >= QFont::DemiBold && face->metrics().weightClass < 600)
            || (requested.italic() && face->metrics().italicAngle == 0));
    if (face && !synthetic) {
        for (qsizetype i = 0; i < m_fonts.size() && index < 0; ++i) {
            if (m_fonts[i].face == face)
                index = int(i);
        }
        if (index < 0) {
            m_fonts.append({face, {}, {}});
            index = int(m_fonts.size() - 1);
        }
    }
    m_rawFonts.append({raw, index});
    return index;
}

// Adds the run's glyphs to the font's subset and, when some of them have no text yet, fills in
// text from the line. Each code point of the line is mapped through raw, a surrogate pair counting
// as one. Its text is kept only if it maps to exactly one glyph that is not glyph 0, is drawn by
// this run and has no text yet, so the first character met for a glyph wins.
void DirectPdfSurface::recordText(DocumentFont &font, const QRawFont &raw, const QList<quint32> &glyphs,
                                  const QString &text)
{
    bool unknown = false;
    for (const quint32 glyph : glyphs) {
        font.glyphs.insert(glyph);
        unknown = unknown || !font.text.count(glyph);
    }
    if (!unknown)
        return;
    // The characters of the line that the face maps to a glyph of the run; a glyph that no single
    // character maps to (a ligature) has no text, as in any PDF writer that reads the character map.
    for (qsizetype i = 0; i < text.size();) {
        // A well-formed surrogate pair takes two code units; an unpaired surrogate is taken alone.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        quint32 glyph = 0;
        int count = 1;
        if (raw.glyphIndexesForChars(text.constData() + i, length, &glyph, &count) && count == 1 && glyph != 0
            && !font.text.count(glyph) && glyphs.contains(glyph))
            font.text.emplace(glyph, text.mid(i, length));
        i += length;
    }
}

// Writes the laid-out lines as text objects on the current page. Each glyph is placed by its glyph
// code at the position the layout gave it, divided by scale and moved by origin. Nothing is
// written once a face has been found that cannot be embedded.
void DirectPdfSurface::drawTextLines(const QTextLayout &layout, const QList<QTextLine> &lines, QPointF origin,
                                     double scale, const QColor &color)
{
    if (m_cannotEmbed)
        return;
    QByteArray &content = m_pages.last();
    content += "q\n";
    appendColor(color, false);
    content += "BT\n";
    for (const QTextLine &line : lines) {
        const QString text = layout.text().mid(line.textStart(), line.textLength());
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const int index = fontFor(raw, layout.font());
            // With the flag set, finish() returns an empty array, so no more text is written.
            if (index < 0) {
                m_cannotEmbed = true;
                return;
            }
            DocumentFont &font = m_fonts[index];
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            recordText(font, raw, glyphs, text);
            // Gives the font size in points: a run at 24 pixels with scale 2 is set at 12.
            const double size = raw.pixelSize() / scale;
            // Resource names are one past the index, matching the /F entries finish() writes.
            content += "/F" + QByteArray::number(index + 1) + ' ';
            appendNumbers({size});
            content += "Tf\n";
            // Each glyph where the layout put it: a run keeps its baseline, and the gap to the next
            // glyph is told as the difference from the advance the font states.
            std::optional<QPointF> pen;
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                const QPointF at = origin + positions[i] / scale;
                // A new text matrix starts whenever the baseline changes; its −1 turns the glyphs
                // upright again under the page's flipped matrix.
                if (!pen || std::abs(pen->y() - at.y()) > 1e-6) {
                    if (pen)
                        content += "] TJ\n";
                    content += "1 0 0 -1 ";
                    appendNumbers({at.x(), at.y()});
                    content += "Tm [";
                } else {
                    // TJ numbers are thousandths of the font size, subtracted from the position.
                    // With size 12, pen at x 10.5 and the glyph at 10.2, adjust is 0.3 × 1000 / 12
                    // = 25, which moves the glyph 0.3 to the left.
                    const double adjust = (pen->x() - at.x()) * 1000 / size;
                    // Smaller corrections are left out.
                    if (std::abs(adjust) >= 0.0005)
                        appendPdfNumber(content, adjust);
                }
                // The glyph index itself is the two-byte code, as the Identity-H encoding and
                // identity CIDToGIDMap written in finish() expect.
                content += '<' + hex4(glyphs[i]) + '>';
                // This is where the font alone would put the next glyph; the advance is in
                // thousandths of the em, hence size / 1000.
                pen = QPointF(at.x() + font.face->advance(glyphs[i]) * size / 1000, at.y());
            }
            if (pen)
                content += "] TJ\n";
        }
    }
    content += "ET\nQ\n";
}

void DirectPdfSurface::strokeLine(const QLineF &line, const QPen &pen)
{
    // q … Q confines the pen's width, cap, join and colour to this line.
    QByteArray &content = m_pages.last();
    content += "q\n";
    appendPen(pen);
    appendNumbers({line.x1(), line.y1()});
    content += "m ";
    appendNumbers({line.x2(), line.y2()});
    content += "l S\nQ\n";
}

void DirectPdfSurface::strokePath(const QPainterPath &path, const QPen &pen)
{
    QByteArray &content = m_pages.last();
    content += "q\n";
    appendPen(pen);
    appendPath(path);
    content += "S\nQ\n";
}

void DirectPdfSurface::fillPath(const QPainterPath &path, const QColor &color)
{
    QByteArray &content = m_pages.last();
    content += "q\n";
    appendColor(color, false);
    appendPath(path);
    // Odd-even fill becomes f* and winding fill becomes f.
    content += path.fillRule() == Qt::OddEvenFill ? "f*\nQ\n" : "f\nQ\n";
}

// Images are stored once per cache key, so copies of one QImage drawn many times share a single
// /Im object. The matrix maps the unit square onto box: a box at (10, 20) sized 100 × 50 gives
// "100 0 0 -50 10 70 cm", which puts the square's top edge, y = 1, at y = 20.
void DirectPdfSurface::drawImage(const QImage &image, const QRectF &box)
{
    if (image.isNull())
        return;
    int index = m_imageIndex.value(image.cacheKey(), -1);
    if (index < 0) {
        m_images.append(pdfImageStream(image));
        index = int(m_images.size() - 1);
        m_imageIndex.insert(image.cacheKey(), index);
    }
    // The image's unit square, its first row at the top of the box.
    QByteArray &content = m_pages.last();
    content += "q\n";
    appendNumbers({box.width(), 0, 0, -box.height(), box.x(), box.y() + box.height()});
    content += "cm\n/Im" + QByteArray::number(index + 1) + " Do\nQ\n";
}

// Assembles the PDF. The catalog, the page tree, the info and one resource dictionary shared by
// all pages are reserved first, so that each page can refer to them before they are written.
// Returns an empty array when a face could not be embedded or when a face gives no subset; the
// latter also sets m_cannotEmbed.
QByteArray DirectPdfSurface::finish()
{
    if (m_cannotEmbed)
        return {};
    PdfFileBuilder file;
    const int catalog = file.reserveObject();
    const int pageTree = file.reserveObject();
    const int info = file.reserveObject();
    const int resources = file.reserveObject();

    QByteArray kids;
    for (const QByteArray &content : std::as_const(m_pages)) {
        const int page = file.reserveObject();
        const int stream = file.reserveObject();
        QByteArray body = "<< /Type /Page /Parent " + reference(pageTree) + " /MediaBox [0 0 ";
        appendPdfNumber(body, m_pageSize.width());
        body += ' ';
        appendPdfNumber(body, m_pageSize.height());
        body += "] /Resources " + reference(resources) + " /Contents " + reference(stream) + " >>";
        file.writeObject(page, body);
        // Each page's content stream is deflated and marked with its filter.
        file.writeStream(stream, " /Filter /FlateDecode", deflatePdfStream(content));
        kids += reference(page) + ' ';
    }
    file.writeObject(pageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(m_pages.size()) + " >>");
    file.writeObject(catalog, "<< /Type /Catalog /Pages " + reference(pageTree) + " >>");
    file.writeObject(info, "<< /Producer (Tolm) /CreationDate (" + pdfDateText(QDateTime::currentDateTime()) + ") >>");

    QByteArray fonts;
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const DocumentFont &font = m_fonts[i];
        // std::set gives the glyph list in ascending order, without duplicates.
        const QList<quint32> glyphs(font.glyphs.cbegin(), font.glyphs.cend());
        const std::shared_ptr<const PdfFontSubset> subset = font.face->subset(glyphs);
        if (!subset) {
            m_cannotEmbed = true;
            return {};
        }
        const PdfFontFace::Metrics &m = font.face->metrics();
        const int type0 = file.reserveObject();
        const int cidFont = file.reserveObject();
        const int descriptor = file.reserveObject();
        const int program = file.reserveObject();
        const int cidSet = file.reserveObject();
        const int toUnicode = file.reserveObject();
        // A Type0 font with Identity-H reads each two bytes of a TJ string as one CID, and with
        // CIDToGIDMap /Identity that CID is the glyph index.
        file.writeObject(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + m.postScriptName
                                    + " /Encoding /Identity-H /DescendantFonts [" + reference(cidFont)
                                    + "] /ToUnicode " + reference(toUnicode) + " >>");
        file.writeObject(cidFont, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + m.postScriptName
                                      + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                        " /FontDescriptor "
                                      + reference(descriptor) + " /CIDToGIDMap /Identity /W [" + subset->widths + "] >>");
        // Flags 4 marks the font symbolic; the subset's tag before '+' gives the subset a name of
        // its own.
        QByteArray described = "<< /Type /FontDescriptor /FontName /" + subset->tag + '+' + m.postScriptName
            + " /Flags 4 /FontBBox [";
        for (const double edge : m.box) {
            appendPdfNumber(described, edge);
            described += ' ';
        }
        described += "] /ItalicAngle ";
        appendPdfNumber(described, m.italicAngle);
        described += " /Ascent ";
        appendPdfNumber(described, m.ascent);
        described += " /Descent ";
        appendPdfNumber(described, m.descent);
        described += " /CapHeight ";
        appendPdfNumber(described, m.capHeight);
        described += " /StemV ";
        appendPdfNumber(described, m.stemV);
        described += " /FontFile2 " + reference(program) + " /CIDSet " + reference(cidSet) + " >>";
        file.writeObject(descriptor, described);
        // Length1 is the font program's length before compression.
        file.writeStream(program, " /Filter /FlateDecode /Length1 " + QByteArray::number(subset->fontLength),
                         subset->fontFile);
        file.writeStream(cidSet, " /Filter /FlateDecode", subset->cidSet);
        file.writeStream(toUnicode, " /Filter /FlateDecode", deflatePdfStream(toUnicodeCMap(font.text)));
        fonts += "/F" + QByteArray::number(i + 1) + ' ' + reference(type0) + ' ';
    }

    QByteArray images;
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        const PdfImageStream &image = *m_images[i];
        const int object = file.reserveObject();
        QByteArray dictionary = " /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width) + " /Height "
            + QByteArray::number(image.height) + (image.gray ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB")
            + " /BitsPerComponent 8 /Filter /FlateDecode";
        // Alpha goes into a separate grey image, named as the soft mask of the colour image.
        if (!image.alpha.isEmpty()) {
            const int mask = file.reserveObject();
            file.writeStream(mask,
                             " /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width) + " /Height "
                                 + QByteArray::number(image.height)
                                 + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                             image.alpha);
            dictionary += " /SMask " + reference(mask);
        }
        file.writeStream(object, dictionary, image.samples);
        // Names follow the m_images positions that drawImage used.
        images += "/Im" + QByteArray::number(i + 1) + ' ' + reference(object) + ' ';
    }

    QByteArray states;
    // Lists every graphics state that appendColor named, under its name.
    for (const auto &[name, entries] : m_states)
        states += '/' + name + " << " + entries + " >> ";
    file.writeObject(resources, "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fonts + ">> /XObject << " + images
                                    + ">> /ExtGState << " + states + ">> >>");
    return file.finish(catalog, info);
}

} // namespace tolm
