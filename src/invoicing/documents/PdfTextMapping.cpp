/*
 * Rewrites the ToUnicode maps of a finished PDF so that copied text gives the characters a writer
 * would type. When one glyph of a face is reached by several code points, such as a Kangxi radical
 * and the ideograph it looks like, a map may name the variant. Each font dictionary whose
 * /BaseFont matches a face read from the given files has its single-character entries checked
 * against that face's preferred code point per glyph. Faces and their tables are built once per
 * file and shared by later calls. The document is written again through qpdf only when a map
 * changed, and a qpdf exception returns the input bytes.
 */
#include "invoicing/documents/PdfTextMapping.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

// qpdf: use std::shared_ptr throughout, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>

Q_LOGGING_CATEGORY(lcPdfTextMapping, "tolm.documents.textmapping")

namespace tolm {

namespace {

// How natural a code point is as the text of a glyph that several code points share: 0 for the
// characters people write (kana, ideographs, full-width forms, CJK punctuation, Latin), 2 for the
// variants that only alias them (Kangxi and supplementary radicals, compatibility ideographs,
// vertical and small forms, strokes), 1 for the rest.
int naturalness(char32_t c)
{
    // Lower ranks win in preferredTextOf. A glyph reached by U+2F00 (rank 2) and U+4E00 (rank 0)
    // takes U+4E00.
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3190 && c <= 0x319F) || (c >= 0x31C0 && c <= 0x31EF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE6F))
        return 2;
    // Everything through U+024F, Basic Latin to Latin Extended-B, counts as natural.
    if (c <= 0x024F || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF))
        return 0;
    return 1;
}

// The PostScript name of a face (name table entry 6), as PDF writers put it in /BaseFont.
QString postScriptName(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    // The name table header has 6 bytes (format, record count, string storage offset), followed by
    // 12-byte records.
    if (table.size() < 6)
        return {};
    const auto *data = reinterpret_cast<const uchar *>(table.constData());
    const int count = qFromBigEndian<quint16>(data + 2);
    const int stringsAt = qFromBigEndian<quint16>(data + 4);
    // The loop stops at a record that would run past the table, so a truncated table yields only
    // the records fully present.
    for (int i = 0; i < count && 6 + (i + 1) * 12 <= table.size(); ++i) {
        const uchar *record = data + 6 + i * 12;
        const quint16 platform = qFromBigEndian<quint16>(record);
        const quint16 nameId = qFromBigEndian<quint16>(record + 6);
        const quint16 length = qFromBigEndian<quint16>(record + 8);
        const quint16 offset = qFromBigEndian<quint16>(record + 10);
        // Names whose strings would reach past the table are skipped as well.
        if (nameId != 6 || stringsAt + offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(stringsAt + offset, length);
        // Platform 1 strings are read as single bytes. Platforms 0 and 3 hold big-endian UTF-16,
        // decoded in pairs; an odd trailing byte is ignored.
        if (platform == 1)
            return QString::fromLatin1(bytes);
        if (platform == 3 || platform == 0) {
            QString name;
            for (qsizetype j = 0; j + 1 < bytes.size(); j += 2)
                name.append(QChar(char16_t((uchar(bytes[j]) << 8) | uchar(bytes[j + 1]))));
            return name;
        }
    }
    // An empty name makes facesOf leave the face out.
    return {};
}

// For every glyph of the face that more than one code point of the basic plane reaches, the code
// point a writer would have typed; glyphs reached by one code point are left out.
using PreferredText = QHash<quint32, char16_t>;

PreferredText preferredTextOf(const QRawFont &font)
{
    QString all;
    // Every basic-plane code point except NUL and the surrogates, 0xF7FF in all, is asked of the
    // face in one call.
    all.reserve(0xF800);
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            all.append(QChar(char16_t(c)));
    }
    QList<quint32> glyphs(all.size());
    int count = int(glyphs.size());
    if (!font.glyphIndexesForChars(all.constData(), int(all.size()), glyphs.data(), &count))
        return {};

    QHash<quint32, char16_t> best;
    QHash<quint32, int> reachedBy;
    for (qsizetype i = 0; i < all.size() && i < count; ++i) {
        const quint32 glyph = glyphs[i];
        // Glyph 0 is the missing glyph, where code points the face lacks land.
        if (glyph == 0)
            continue;
        const char16_t c = all.at(i).unicode();
        ++reachedBy[glyph];
        auto it = best.find(glyph);
        // The scan runs upward and only a strictly lower rank replaces the stored one, so ties
        // keep the lowest code point.
        if (it == best.end() || naturalness(c) < naturalness(*it))
            best.insert(glyph, c);
    }
    PreferredText shared;
    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        // A glyph reached by one code point has nothing to choose between, so only shared glyphs
        // are kept.
        if (reachedBy.value(it.key()) > 1)
            shared.insert(it.key(), it.value());
    }
    return shared;
}

struct FaceText {
    QRawFont font;
    PreferredText preferred;
};

// Faces of the given files by PostScript name, read once per process.
QHash<QString, FaceText> facesOf(const QStringList &fontFiles)
{
    // The cache lives for the process. A file that fails to load or has no PostScript name is
    // cached as empty and is not read again.
    static QMutex mutex;
    static QHash<QString, QHash<QString, FaceText>> byFile;
    QMutexLocker lock(&mutex);
    QHash<QString, FaceText> faces;
    for (const QString &file : fontFiles) {
        if (!byFile.contains(file)) {
            QHash<QString, FaceText> own;
            QRawFont font(file, 12);
            const QString name = font.isValid() ? postScriptName(font) : QString();
            if (!name.isEmpty())
                own.insert(name, {font, preferredTextOf(font)});
            byFile.insert(file, own);
        }
        // A later file's face replaces an earlier one with the same PostScript name.
        faces.insert(byFile.value(file));
    }
    return faces;
}

// The code the text of one glyph maps to, or the text of one glyph.
QString textOfHex(const QString &hex)
{
    QString text;
    // Each four hex digits make one UTF-16 unit, so a surrogate pair arrives as two units;
    // trailing digits short of four are dropped.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text.append(QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16))));
    return text;
}

QString hexOfText(const QString &text)
{
    QString hex;
    for (QChar c : text)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex;
}

// Reads the character codes and texts of a ToUnicode map (bfchar and bfrange entries).
std::map<uint, QString> readToUnicode(const QString &cmap)
{
    std::map<uint, QString> mapping;
    // The lazy match and back-reference end each block at its own closing keyword, so bfchar and
    // bfrange blocks can alternate.
    static const QRegularExpression block(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Tokens are the hex digits inside angle brackets, plus the brackets of a range's array form.
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    for (auto blocks = block.globalMatch(cmap); blocks.hasNext();) {
        const QRegularExpressionMatch match = blocks.next();
        const bool ranges = match.captured(1) == QLatin1String("bfrange");
        QStringList tokens;
        for (auto it = token.globalMatch(match.captured(2)); it.hasNext();) {
            const QRegularExpressionMatch t = it.next();
            tokens.append(t.captured(0).startsWith(u'<') ? t.captured(1) : t.captured(0));
        }
        qsizetype i = 0;
        while (i < tokens.size()) {
            // bfchar holds pairs of source code and destination text; a lone leftover token is
            // ignored.
            if (!ranges) {
                if (i + 1 >= tokens.size())
                    break;
                mapping[tokens[i].toUInt(nullptr, 16)] = textOfHex(tokens[i + 1]);
                i += 2;
                continue;
            }
            if (i + 2 >= tokens.size())
                break;
            const uint low = tokens[i].toUInt(nullptr, 16);
            const uint high = tokens[i + 1].toUInt(nullptr, 16);
            i += 2;
            // Array form: one destination per array element, for codes counted up from low, until
            // the closing bracket.
            if (tokens[i] == QLatin1String("[")) {
                ++i;
                for (uint code = low; i < tokens.size() && tokens[i] != QLatin1String("]"); ++code, ++i)
                    mapping[code] = textOfHex(tokens[i]);
                ++i;
            } else {
                // Range form: <0010> <0012> <0041> maps 0x10, 0x11 and 0x12 to A, B and C by
                // stepping the last unit.
                QString text = textOfHex(tokens[i++]);
                for (uint code = low; code <= high && !text.isEmpty(); ++code) {
                    mapping[code] = text;
                    text.back() = QChar(char16_t(text.back().unicode() + 1));
                }
            }
        }
    }
    return mapping;
}

QByteArray writeToUnicode(const std::map<uint, QString> &mapping)
{
    // The new CMap has a two-byte codespace and writes every entry as bfchar, whatever form the
    // read map used.
    QString cmap = QStringLiteral("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                  "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                  "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    auto it = mapping.cbegin();
    while (it != mapping.cend()) {
        QString entries;
        int n = 0;
        // Each beginbfchar block holds at most 100 entries.
        for (; it != mapping.cend() && n < 100; ++it, ++n)
            entries += QStringLiteral("<%1> <%2>\n").arg(it->first, 4, 16, QLatin1Char('0')).arg(hexOfText(it->second));
        cmap += QStringLiteral("%1 beginbfchar\n%2endbfchar\n").arg(n).arg(entries);
    }
    cmap += QStringLiteral("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    // Everything written is ASCII, so the Latin-1 conversion loses nothing.
    return cmap.toLatin1();
}

// Rewrites one font's map; true when anything changed.
bool repairFont(QPDFObjectHandle font, const QHash<QString, FaceText> &faces)
{
    // Only a font with a named base font and a ToUnicode stream can be matched to a face and
    // rewritten.
    if (!font.getKey("/BaseFont").isName() || !font.getKey("/ToUnicode").isStream())
        return false;
    // mid(1) drops the leading slash of the PDF name.
    QString baseFont = QString::fromStdString(font.getKey("/BaseFont").getName()).mid(1);
    // A subset tag ("ABCDEF+") is not part of the face's name.
    if (baseFont.size() > 7 && baseFont.at(6) == u'+')
        baseFont = baseFont.mid(7);
    const auto face = faces.constFind(baseFont);
    // A face with no shared glyphs has nothing to prefer, so the font is left as it is.
    if (face == faces.cend() || face->preferred.isEmpty())
        return false;

    QPDFObjectHandle stream = font.getKey("/ToUnicode");
    // Generalized decoding undoes filters such as Flate, so the CMap can be read as text.
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    std::map<uint, QString> mapping = readToUnicode(
        QString::fromLatin1(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())));
    bool changed = false;
    for (auto &[code, text] : mapping) {
        // Entries of several units, such as ligatures or surrogate pairs, are left as they are.
        if (text.size() != 1)
            continue;
        quint32 glyph = 0;
        int count = 1;
        const QChar c = text.at(0);
        // The mapped character is turned back into the face's glyph. That glyph's preferred code
        // point replaces the character when the two differ.
        if (!face->font.glyphIndexesForChars(&c, 1, &glyph, &count) || glyph == 0)
            continue;
        const auto preferred = face->preferred.constFind(glyph);
        if (preferred != face->preferred.cend() && *preferred != c.unicode()) {
            text = QString(QChar(*preferred));
            changed = true;
        }
    }
    if (changed)
        stream.replaceStreamData(writeToUnicode(mapping).toStdString(), QPDFObjectHandle::newNull(),
                                 QPDFObjectHandle::newNull());
    return changed;
}

} // namespace

QByteArray repairTextMapping(const QByteArray &pdf, const QStringList &fontFiles)
{
    const QHash<QString, FaceText> faces = facesOf(fontFiles);
    if (faces.isEmpty())
        return pdf;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // The first argument only names the input in qpdf's messages.
        document.processMemoryFile("invoice", pdf.constData(), size_t(pdf.size()));
        bool changed = false;
        // Every object in the file is scanned, so fonts are found wherever they are referenced.
        for (QPDFObjectHandle object : document.getAllObjects()) {
            if (object.isDictionary() && object.getKey("/Type").isName() && object.getKey("/Type").getName() == "/Font")
                changed = repairFont(object, faces) || changed;
        }
        // An unchanged document returns the original bytes rather than a rewritten copy.
        if (!changed)
            return pdf;
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setCompressStreams(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &error) {
        qCWarning(lcPdfTextMapping) << "text mapping of the PDF left as written:" << error.what();
        return pdf;
    }
}

} // namespace tolm
