#include "pdf/PdfTextMapping.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfEmbeddedFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

// qpdf: use std::shared_ptr throughout, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <optional>

Q_LOGGING_CATEGORY(lcPdfTextMapping, "tolm.documents.textmapping")

namespace tolm {

namespace {

// How natural a code point is as the text of a glyph that several code points share: 0 for the
// characters people write (kana, ideographs, full-width forms, CJK punctuation, Latin), 2 for the
// variants that only alias them (Kangxi and supplementary radicals, compatibility ideographs,
// vertical and small forms, strokes), 1 for the rest.
int naturalness(char32_t c)
{
    if ((c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3190 && c <= 0x319F) || (c >= 0x31C0 && c <= 0x31EF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE6F))
        return 2;
    if (c <= 0x024F || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF))
        return 0;
    return 1;
}

// For every glyph of the face that more than one code point of the basic plane reaches, the code
// point a writer would have typed; glyphs reached by one code point are left out.
using PreferredText = QHash<quint32, char16_t>;

PreferredText preferredTextOf(const QRawFont &font)
{
    QString all;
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
        if (glyph == 0)
            continue;
        const char16_t c = all.at(i).unicode();
        ++reachedBy[glyph];
        auto it = best.find(glyph);
        if (it == best.end() || naturalness(c) < naturalness(*it))
            best.insert(glyph, c);
    }
    PreferredText shared;
    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        if (reachedBy.value(it.key()) > 1)
            shared.insert(it.key(), it.value());
    }
    return shared;
}

// The glyph descriptions of a TrueType font: for each glyph index, the bytes of its entry in the
// 'glyf' table (empty for a glyph without outline).
QList<QByteArray> glyphRecords(const QByteArray &head, const QByteArray &maxp, const QByteArray &loca,
                               const QByteArray &glyf)
{
    if (head.size() < 54 || maxp.size() < 6)
        return {};
    const auto *headData = reinterpret_cast<const uchar *>(head.constData());
    const bool longOffsets = qFromBigEndian<qint16>(headData + 50) != 0;
    const int count = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(maxp.constData()) + 4);
    const auto *locaData = reinterpret_cast<const uchar *>(loca.constData());
    const auto offset = [&](int i) -> qsizetype {
        if (longOffsets)
            return (i + 1) * 4 <= loca.size() ? qsizetype(qFromBigEndian<quint32>(locaData + i * 4)) : -1;
        return (i + 1) * 2 <= loca.size() ? qsizetype(qFromBigEndian<quint16>(locaData + i * 2)) * 2 : -1;
    };
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i) {
        const qsizetype begin = offset(i);
        const qsizetype end = offset(i + 1);
        if (begin < 0 || end < begin || end > glyf.size())
            return records;
        records.append(glyf.mid(begin, end - begin));
    }
    return records;
}

// The tables of a TrueType font file (an embedded font program) by tag.
QHash<QByteArray, QByteArray> sfntTables(const QByteArray &font)
{
    QHash<QByteArray, QByteArray> tables;
    if (font.size() < 12)
        return tables;
    const auto *data = reinterpret_cast<const uchar *>(font.constData());
    const int count = qFromBigEndian<quint16>(data + 4);
    for (int i = 0; i < count && 12 + (i + 1) * 16 <= font.size(); ++i) {
        const uchar *record = data + 12 + i * 16;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        if (qsizetype(offset) + qsizetype(length) <= font.size())
            tables.insert(QByteArray(reinterpret_cast<const char *>(record), 4), font.mid(offset, length));
    }
    return tables;
}

// What recognises a glyph in an embedded subset: Qt's writer draws the outline afresh from the
// face, which keeps its number of contours and its bounding box (the first ten bytes of its
// description) but not always its points.
QByteArray glyphSignature(const QByteArray &record) { return record.size() >= 10 ? record.left(10) : QByteArray(); }

struct FaceText {
    QRawFont font;
    PreferredText preferred;
    // A glyph's signature → the character that reaches it, for the characters outside the basic
    // plane (those Qt's writer records no text for); signatures that two glyphs share are left out.
    QHash<QByteArray, char32_t> supplementaryBySignature;
};

// The characters outside the basic plane in the planes fonts use (1 to 3), by the glyph description
// they reach.
QHash<QByteArray, char32_t> supplementaryTextOf(const QRawFont &font)
{
    const QList<QByteArray> records =
        glyphRecords(font.fontTable("head"), font.fontTable("maxp"), font.fontTable("loca"), font.fontTable("glyf"));
    if (records.isEmpty())
        return {};
    constexpr char32_t first = 0x10000;
    constexpr char32_t last = 0x3FFFF;
    QString all;
    all.reserve(qsizetype(last - first + 1) * 2);
    for (char32_t c = first; c <= last; ++c) {
        const char16_t pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        all.append(QStringView(pair, 2));
    }
    QList<quint32> glyphs(all.size());
    int count = int(glyphs.size());
    if (!font.glyphIndexesForChars(all.constData(), int(all.size()), glyphs.data(), &count) ||
        count != int(last - first + 1))
        return {};
    // Glyphs that share a signature cannot be told apart in a subset.
    QHash<QByteArray, quint32> glyphBySignature;
    QSet<QByteArray> shared;
    for (quint32 glyph = 1; glyph < quint32(records.size()); ++glyph) {
        const QByteArray signature = glyphSignature(records[glyph]);
        if (signature.isEmpty())
            continue;
        if (glyphBySignature.contains(signature))
            shared.insert(signature);
        glyphBySignature.insert(signature, glyph);
    }
    QHash<QByteArray, char32_t> bySignature;
    for (int i = 0; i < count; ++i) {
        const quint32 glyph = glyphs[i];
        if (glyph == 0 || glyph >= quint32(records.size()))
            continue;
        const QByteArray signature = glyphSignature(records[glyph]);
        if (signature.isEmpty() || shared.contains(signature))
            continue;
        const auto known = bySignature.constFind(signature);
        if (known != bySignature.cend() && *known != first + char32_t(i))
            shared.insert(signature); // two characters reach the glyph: which one was written is unknown
        else
            bySignature.insert(signature, first + char32_t(i));
    }
    for (const QByteArray &signature : std::as_const(shared))
        bySignature.remove(signature);
    return bySignature;
}

FaceText faceText(const QRawFont &font) { return {font, preferredTextOf(font), supplementaryTextOf(font)}; }

// Faces of the given files by PostScript name, read once per process.
QHash<QString, FaceText> facesOf(const QStringList &fontFiles)
{
    static QMutex mutex;
    static QHash<QString, QHash<QString, FaceText>> byFile;
    QMutexLocker lock(&mutex);
    QHash<QString, FaceText> faces;
    for (const QString &file : fontFiles) {
        if (!byFile.contains(file)) {
            QHash<QString, FaceText> own;
            QRawFont font(file, 12);
            const QString name = font.isValid() ? fontPostScriptName(font) : QString();
            if (!name.isEmpty())
                own.insert(name, faceText(font));
            byFile.insert(file, own);
        }
        faces.insert(byFile.value(file));
    }
    return faces;
}

// The installed face of that PostScript name (a fallback the document drew with), read once.
std::optional<FaceText> installedFaceText(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, QString> familyByName; // every installed family, by its face's name
    static QHash<QString, FaceText> byName;
    QMutexLocker lock(&mutex);
    if (familyByName.isEmpty()) {
        for (const QString &family : QFontDatabase::families()) {
            const QRawFont face = installedFace(family);
            const QString faceName = face.isValid() ? fontPostScriptName(face) : QString();
            if (!faceName.isEmpty())
                familyByName.insert(faceName, family);
        }
    }
    const auto family = familyByName.constFind(name);
    if (family == familyByName.cend())
        return std::nullopt;
    if (!byName.contains(name))
        byName.insert(name, faceText(installedFace(*family)));
    return byName.value(name);
}

// The code the text of one glyph maps to, or the text of one glyph.
QString textOfHex(const QString &hex)
{
    QString text;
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
    static const QRegularExpression block(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                          QRegularExpression::DotMatchesEverythingOption);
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
            if (tokens[i] == QLatin1String("[")) {
                ++i;
                for (uint code = low; i < tokens.size() && tokens[i] != QLatin1String("]"); ++code, ++i)
                    mapping[code] = textOfHex(tokens[i]);
                ++i;
            } else {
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
    QString cmap = QStringLiteral("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                  "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                  "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    auto it = mapping.cbegin();
    while (it != mapping.cend()) {
        QString entries;
        int n = 0;
        for (; it != mapping.cend() && n < 100; ++it, ++n)
            entries += QStringLiteral("<%1> <%2>\n").arg(it->first, 4, 16, QLatin1Char('0')).arg(hexOfText(it->second));
        cmap += QStringLiteral("%1 beginbfchar\n%2endbfchar\n").arg(n).arg(entries);
    }
    cmap += QStringLiteral("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return cmap.toLatin1();
}

// The embedded program of a font that Qt writes (a Type0 font over one CIDFontType2 whose CIDs are
// the glyph indexes of the embedded TrueType subset), or empty bytes.
QByteArray embeddedTrueType(QPDFObjectHandle font)
{
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() < 1)
        return {};
    QPDFObjectHandle descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
    if (!descriptor.isDictionary() || !descriptor.getKey("/FontFile2").isStream())
        return {};
    const std::shared_ptr<Buffer> data = descriptor.getKey("/FontFile2").getStreamData(qpdf_dl_generalized);
    return QByteArray(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize()));
}

// Gives the text of its character to every glyph of the embedded subset that has none because only a
// character outside the basic plane reaches it; the glyph is recognised by its description, which
// the subset keeps as the full face has it. True when anything was added.
bool addSupplementaryText(QPDFObjectHandle font, const FaceText &face, std::map<uint, QString> &mapping)
{
    if (face.supplementaryBySignature.isEmpty())
        return false;
    const QHash<QByteArray, QByteArray> tables = sfntTables(embeddedTrueType(font));
    const QList<QByteArray> subset = glyphRecords(tables.value("head"), tables.value("maxp"), tables.value("loca"),
                                                  tables.value("glyf"));
    bool changed = false;
    for (qsizetype cid = 1; cid < subset.size(); ++cid) {
        const auto known = mapping.find(uint(cid));
        if (known != mapping.end() && !known->second.isEmpty() && known->second != QString(QChar(u'\0')))
            continue;
        const auto character = face.supplementaryBySignature.constFind(glyphSignature(subset[cid]));
        if (character == face.supplementaryBySignature.cend())
            continue;
        mapping[uint(cid)] = QString::fromUcs4(&*character, 1);
        changed = true;
    }
    return changed;
}

// Rewrites one font's map; true when anything changed.
bool repairFont(QPDFObjectHandle font, QHash<QString, FaceText> &faces)
{
    if (!font.getKey("/BaseFont").isName() || !font.getKey("/ToUnicode").isStream())
        return false;
    QString baseFont = QString::fromStdString(font.getKey("/BaseFont").getName()).mid(1);
    // A subset tag ("ABCDEF+") is not part of the face's name.
    if (baseFont.size() > 7 && baseFont.at(6) == u'+')
        baseFont = baseFont.mid(7);
    if (!faces.contains(baseFont)) {
        if (const std::optional<FaceText> installed = installedFaceText(baseFont))
            faces.insert(baseFont, *installed);
    }
    const auto face = faces.constFind(baseFont);
    if (face == faces.cend() || (face->preferred.isEmpty() && face->supplementaryBySignature.isEmpty()))
        return false;

    QPDFObjectHandle stream = font.getKey("/ToUnicode");
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    std::map<uint, QString> mapping = readToUnicode(
        QString::fromLatin1(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())));
    bool changed = addSupplementaryText(font, *face, mapping);
    for (auto &[code, text] : mapping) {
        if (text.size() != 1)
            continue;
        quint32 glyph = 0;
        int count = 1;
        const QChar c = text.at(0);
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
    QHash<QString, FaceText> faces = facesOf(fontFiles);
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("invoice", pdf.constData(), size_t(pdf.size()));
        bool changed = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            if (object.isDictionary() && object.getKey("/Type").isName() && object.getKey("/Type").getName() == "/Font")
                changed = repairFont(object, faces) || changed;
        }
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
