/*
 * Wraps external PDF tools for tests. Most functions run a poppler command or zbarimg on a file
 * through runProgram, write the results into a temporary folder that is removed on return, and
 * parse text, XML or an image from them. A failure shows up as an empty result, -1 or a null image
 * rather than as an error. pdfCidFonts instead parses the PDF bytes in memory with qpdf. It walks
 * each page's content stream with a ShownText callback to gather the two-byte codes each font
 * shows, then pairs them with the font's CIDSet.
 */
#include "support/PdfTools.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// qpdf: use std::shared_ptr throughout, without the old PointerHolder. Its handles have few const
// methods, hence the copies below.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>
#include <set>

namespace tolm::test {

namespace {

// Gives empty bytes when the file is missing, so a tool that wrote no output yields an empty
// result further on.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page 0 or less means the whole document, so no -f/-l range is passed; page 3 gives -f 3 -l 3.
QStringList pageRange(int page)
{
    if (page <= 0)
        return {};
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

} // namespace

QString pdfText(const QString &file, int page)
{
    // The folder is removed when the function returns, after the text has been read into memory.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("text.txt"));
    runProgram(QStringLiteral("pdftotext"), pageRange(page) + QStringList{QStringLiteral("-layout"), file, out});
    return QString::fromUtf8(readAll(out));
}

QList<PdfWord> pdfWords(const QString &file, int page)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("words.html"));
    // -bbox writes XHTML whose word elements carry xMin, yMin, xMax and yMax attributes; only
    // those elements are read, and the page and flow structure is skipped.
    runProgram(QStringLiteral("pdftotext"), pageRange(page) + QStringList{QStringLiteral("-bbox"), file, out});
    QList<PdfWord> words;
    QXmlStreamReader xml(readAll(out));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        // The attributes are copied before readElementText, which moves the reader past the word's
        // end element.
        const QXmlStreamAttributes a = xml.attributes();
        const double x0 = a.value(QLatin1String("xMin")).toDouble();
        const double y0 = a.value(QLatin1String("yMin")).toDouble();
        const double x1 = a.value(QLatin1String("xMax")).toDouble();
        const double y1 = a.value(QLatin1String("yMax")).toDouble();
        words.append({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return words;
}

const PdfWord *findWord(const QList<PdfWord> &words, const QString &text)
{
    // Linear search, so of two equal words the first in pdftotext's order wins. The pointer refers
    // into `words` and is valid only while that list is unchanged.
    for (const PdfWord &word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

int pdfPageCount(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info));
    // -1 when pdfinfo printed no Pages line, as when it could not open the file.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfPageSize(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(QString::fromUtf8(info));
    // Gives an empty string when there is no match; otherwise the rest of the line, e.g. "595.28 x
    // 841.89 pts (A4)".
    return match.captured(1).trimmed();
}

QStringList fontsNotEmbedded(const QString &file, QStringList *all)
{
    QByteArray listing;
    runProgram(QStringLiteral("pdffonts"), {file}, &listing);
    QStringList missing;
    const QStringList lines = QString::fromUtf8(listing).split(u'\n');
    // Columns: name, type (may hold spaces), encoding, emb, sub, uni, object, generation.
    static const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s+.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    // The first two lines of pdffonts output are the column header and its dashed underline.
    for (const QString &line : lines.mid(2)) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        // Every matched font goes into `all`, whether embedded or not.
        if (all)
            all->append(match.captured(1));
        // The first yes/no group is the emb column; the greedy .* before it takes a type name that
        // holds spaces, and sub and uni are matched but unused.
        if (match.captured(2) != QLatin1String("yes"))
            missing.append(match.captured(1));
    }
    return missing;
}

QImage renderPdfPage(const QString &file, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // -singlefile leaves off pdftoppm's page-number suffix, so the picture is exactly prefix.png.
    runProgram(QStringLiteral("pdftoppm"),
               pageRange(page) + QStringList{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), file, prefix});
    // Null when pdftoppm wrote no file.
    return QImage(prefix + QStringLiteral(".png"));
}

QString pdfProducer(const QString &file)
{
    QByteArray info;
    runProgram(QStringLiteral("pdfinfo"), {file}, &info);
    // MultilineOption makes ^ and $ match at each line of pdfinfo's output; a missing line yields
    // an empty string.
    static const QRegularExpression producer(QStringLiteral("^Producer:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return producer.match(QString::fromUtf8(info)).captured(1).trimmed();
}

QList<QByteArray> decodeQrCodes(const QString &file, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runProgram(QStringLiteral("pdftoppm"),
               pageRange(page) + QStringList{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), file, prefix});
    QByteArray output;
    // --raw prints only the payload, without the symbol type, -Sbinary keeps its bytes as they
    // are, and -q drops the summary. A nonzero exit or empty output yields an empty list.
    const int code = runProgram(QStringLiteral("zbarimg"),
                                {QStringLiteral("--nodbus"), QStringLiteral("--raw"), QStringLiteral("-q"),
                                 QStringLiteral("-Sbinary"), prefix + QStringLiteral(".png")},
                                &output);
    if (code != 0 || output.isEmpty())
        return {};
    // One symbol per run in binary mode; zbarimg ends it with a line feed of its own.
    if (output.endsWith('\n'))
        output.chop(1);
    return {output};
}

namespace {

// Follows the text operators of a content stream: the font each string is shown in, and its bytes.
class ShownText : public QPDFObjectHandle::ParserCallbacks {
public:
    // `fonts` is the page's /Font resource dictionary, or null when the page has none; then Tf
    // never selects a font and nothing is recorded.
    explicit ShownText(QPDFObjectHandle fonts) : m_fonts(std::move(fonts)) {}

    // Per font object, the two-byte codes shown with it.
    std::map<QPDFObjGen, std::set<quint32>> codes;
    // Holds the handle of each font object seen, keyed like codes, so the caller can read its
    // dictionary afterwards.
    std::map<QPDFObjGen, QPDFObjectHandle> fonts;

    // Content streams put operands before their operator, so operands are buffered until an
    // operator arrives; the buffer is then cleared whatever the operator was.
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            m_operands.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        // Tf takes a resource name and a size. A name not in the page's fonts gives a null handle,
        // and text shown after it is ignored.
        if (op == "Tf" && m_operands.size() == 2 && m_operands[0].isName() && m_fonts.isDictionary())
            m_font = m_fonts.getKey(m_operands[0].getName());
        else if ((op == "Tj" || op == "'" || op == "\"") && !m_operands.empty())
            show(m_operands.back());
        else if (op == "TJ" && m_operands.size() == 1 && m_operands[0].isArray()) {
            // TJ's array mixes strings with numeric spacing adjustments, and show skips the
            // numbers. For ' and " the string is the last operand, hence back() above.
            for (QPDFObjectHandle item : m_operands[0].aitems())
                show(item);
        }
        m_operands.clear();
    }
    void handleEOF() override {}

private:
    void show(QPDFObjectHandle text)
    {
        // Only indirect fonts are tracked, since their object id is the map key; text in a direct
        // font dictionary is skipped.
        if (!text.isString() || !m_font.isIndirect())
            return;
        const std::string bytes = text.getStringValue();
        std::set<quint32> &shown = codes[m_font.getObjGen()];
        fonts[m_font.getObjGen()] = m_font;
        // Bytes are taken in pairs as big-endian codes: 0x01 0x2A gives 0x012A (298). An odd
        // trailing byte is dropped.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            shown.insert(quint32(uchar(bytes[i])) << 8 | uchar(bytes[i + 1]));
    }

    QPDFObjectHandle m_fonts;
    QPDFObjectHandle m_font;
    std::vector<QPDFObjectHandle> m_operands;
};

} // namespace

bool PdfCidFont::names(quint32 glyph) const
{
    // Byte glyph/8 holds the bit, highest bit first: glyph 10 is byte 1 under mask 0x80>>2 = 0x20.
    // A glyph past the end of the set, or any glyph when the set is empty, is not named.
    return glyph / 8 < quint32(cidSet.size()) && (uchar(cidSet[glyph / 8]) & (0x80 >> (glyph % 8))) != 0;
}

QList<PdfCidFont> pdfCidFonts(const QByteArray &pdf)
{
    QList<PdfCidFont> found;
    // qpdf reports malformed input by throwing. Any std::exception empties the whole result rather
    // than returning the fonts found so far.
    try {
        QPDF document;
        document.processMemoryFile("document.pdf", pdf.constData(), size_t(pdf.size()));
        std::map<QPDFObjGen, std::set<quint32>> codes;
        std::map<QPDFObjGen, QPDFObjectHandle> fonts;
        // Codes are merged across pages by font object, so a font used on several pages gets the
        // union of its codes.
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(document).getAllPages()) {
            QPDFObjectHandle resources = page.getAttribute("/Resources", false);
            ShownText text(resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull());
            page.parseContents(&text);
            for (const auto &[font, shown] : text.codes)
                codes[font].insert(shown.begin(), shown.end());
            fonts.insert(text.fonts.begin(), text.fonts.end());
        }
        // Only a Type0 font with Identity-H encoding and an Identity CIDToGIDMap qualifies, so its
        // shown codes equal glyph numbers; the others are skipped.
        for (auto &[id, font] : fonts) {
            if (!font.isDictionary() || !font.getKey("/Subtype").isNameAndEquals("/Type0")
                || !font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
                continue;
            QPDFObjectHandle descendant = font.getKey("/DescendantFonts").getArrayItem(0);
            if (!descendant.isDictionary() || !descendant.getKey("/CIDToGIDMap").isNameAndEquals("/Identity"))
                continue;
            PdfCidFont entry;
            entry.name = QString::fromStdString(font.getKey("/BaseFont").getName());
            // show records each font together with its codes, so every font here finds its set.
            const std::set<quint32> &shown = codes[id];
            // std::set iterates in ascending order, which keeps drawn sorted and without repeats.
            entry.drawn = QList<quint32>(shown.begin(), shown.end());
            QPDFObjectHandle cidSet = descendant.getKey("/FontDescriptor").getKey("/CIDSet");
            if (cidSet.isStream()) {
                // qpdf_dl_generalized undoes general filters such as Flate, giving the bitmap
                // bytes.
                const auto data = cidSet.getStreamData(qpdf_dl_generalized);
                entry.cidSet = QByteArray(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize()));
            }
            found.append(entry);
        }
    } catch (const std::exception &) {
        return {};
    }
    return found;
}

bool havePdfTools()
{
    // Stops at the first tool that is not found on the PATH; qpdf is linked in and not checked.
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm", "zbarimg"}) {
        if (!haveProgram(QString::fromLatin1(tool)))
            return false;
    }
    return true;
}

} // namespace tolm::test
