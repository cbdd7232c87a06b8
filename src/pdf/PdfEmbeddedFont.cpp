/*
 * Prepares TrueType faces for embedding as PDF CID fonts with HarfBuzz's subsetter.
 * PdfFontFace::of copies the subset tables out of a QRawFont and checks that they are present and
 * that the licence allows embedding. It then reads the metrics a font descriptor needs. Faces are
 * cached for the whole process by their names and head table, and a refused face is cached as
 * null. subset() builds a subset for each glyph list with glyph numbers kept, deflates it, and
 * derives the CIDSet bitmap and the widths array. Each face keeps at most kSubsetsKept of these
 * subsets under its own mutex.
 */
#include "pdf/PdfEmbeddedFont.h"

#include "pdf/PdfFileBuilder.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QtEndian>

#include <hb-subset.h>

#include <cmath>
#include <functional>

Q_LOGGING_CATEGORY(lcPdfFonts, "tolm.documents.embeddedfonts")

namespace tolm {

namespace {

// The tables a TrueType subset is made from; hinting and layout tables stay out of documents.
constexpr const char *kSubsetTables[] = {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap", "OS/2", "post", "name"};

// Subsets kept per face; a document drawn again (a preview, a resend) finds its own among them.
constexpr qsizetype kSubsetsKept = 16;

constexpr quint32 tagOf(const char *name)
{
    // Packs four characters big-endian, the first in the high byte, as OpenType table tags are
    // stored.
    return (quint32(uchar(name[0])) << 24) | (quint32(uchar(name[1])) << 16) | (quint32(uchar(name[2])) << 8)
        | quint32(uchar(name[3]));
}

int readU16(const QByteArray &table, qsizetype at)
{
    // A read past the table's end gives zero instead of failing, so a truncated table gives zero
    // metrics.
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

int readS16(const QByteArray &table, qsizetype at)
{
    return at + 2 <= table.size() ? qFromBigEndian<qint16>(table.constData() + at) : 0;
}

// HarfBuzz calls this for each table it needs. The blob points into bytes shared with the face's
// table map, so that map must stay unchanged while the HarfBuzz face lives. A table that is
// missing gives the empty blob.
hb_blob_t *tableOfFace(hb_face_t *, hb_tag_t tag, void *userData)
{
    const auto *tables = static_cast<const QHash<quint32, QByteArray> *>(userData);
    const QByteArray table = tables->value(tag);
    if (table.isEmpty())
        return hb_blob_get_empty();
    return hb_blob_create(table.constData(), unsigned(table.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
}

struct FaceCache {
    QMutex mutex;
    // A null entry records a face refused for embedding, so later calls return null without
    // examining it again.
    QHash<QByteArray, std::shared_ptr<const PdfFontFace>> faces;
};

FaceCache &faceCache()
{
    static FaceCache cache;
    return cache;
}

// The face's identity across font engines: its names and its header (which holds the file's
// checksum and dates).
QByteArray faceKey(const QRawFont &font)
{
    return font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n' + font.fontTable("head");
}

// Builds the /W array of a CID font: a run of neighbouring glyph numbers, each one more than the
// last, shares one start number. For example, glyphs 3, 4, 5, 9 give "3 [w3 w4 w5] 9 [w9] ".
QByteArray widthsArray(const QList<quint32> &glyphs, const std::function<double(quint32)> &advance)
{
    QByteArray out;
    for (qsizetype i = 0; i < glyphs.size();) {
        qsizetype end = i + 1;
        while (end < glyphs.size() && glyphs[end] == glyphs[end - 1] + 1)
            ++end;
        out.append(QByteArray::number(glyphs[i]));
        out.append(" [");
        for (qsizetype j = i; j < end; ++j) {
            if (j > i)
                out.append(' ');
            appendPdfNumber(out, advance(glyphs[j]));
        }
        out.append("] ");
        i = end;
    }
    return out;
}

// Gives the six-letter prefix of a subset font's name. It comes from a SHA-1 of the name and the
// glyph list, so the same subset always gets the same tag. Each of the first six digest bytes
// modulo 26 picks a letter.
QByteArray subsetTag(const QList<quint32> &glyphs, const QByteArray &name)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(name);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(glyphs.constData()), glyphs.size() * qsizetype(sizeof(quint32))));
    const QByteArray digest = hash.result();
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i)
        tag[i] = char('A' + uchar(digest[i]) % 26);
    return tag;
}

} // namespace

// Reads name ID 6 from the 'name' table: a 6-byte header holding the record count and the strings'
// offset, then 12-byte records. The first ID 6 record whose string lies inside the table wins.
// Platform 1 strings are single-byte, and platforms 0 and 3 are UTF-16 big-endian.
QString fontPostScriptName(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6)
        return {};
    const auto *data = reinterpret_cast<const uchar *>(table.constData());
    const int count = qFromBigEndian<quint16>(data + 2);
    const int stringsAt = qFromBigEndian<quint16>(data + 4);
    // Stops at the records the table actually holds, whatever the count field claims.
    for (int i = 0; i < count && 6 + (i + 1) * 12 <= table.size(); ++i) {
        const uchar *record = data + 6 + i * 12;
        const quint16 platform = qFromBigEndian<quint16>(record);
        const quint16 nameId = qFromBigEndian<quint16>(record + 6);
        const quint16 length = qFromBigEndian<quint16>(record + 8);
        const quint16 offset = qFromBigEndian<quint16>(record + 10);
        if (nameId != 6 || stringsAt + offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(stringsAt + offset, length);
        if (platform == 1)
            return QString::fromLatin1(bytes);
        if (platform == 3 || platform == 0) {
            QString name;
            for (qsizetype j = 0; j + 1 < bytes.size(); j += 2)
                name.append(QChar(char16_t((uchar(bytes[j]) << 8) | uchar(bytes[j + 1]))));
            return name;
        }
    }
    return {};
}

std::shared_ptr<const PdfFontFace> PdfFontFace::of(const QRawFont &font)
{
    const QByteArray key = faceKey(font);
    FaceCache &cache = faceCache();
    QMutexLocker lock(&cache.mutex);
    const auto known = cache.faces.constFind(key);
    if (known != cache.faces.constEnd())
        return *known;

    // The face is built under the cache lock, so two threads asking for the same new face do not
    // both build it.
    std::shared_ptr<PdfFontFace> face(new PdfFontFace);
    for (const char *name : kSubsetTables)
        face->m_tables.insert(tagOf(name), font.fontTable(name));
    const QByteArray &head = face->m_tables[tagOf("head")];
    const QByteArray &hhea = face->m_tables[tagOf("hhea")];
    const QByteArray &os2 = face->m_tables[tagOf("OS/2")];
    const QByteArray &post = face->m_tables[tagOf("post")];
    // fsType 0x0002: the licence allows no embedding; 0x0200: bitmaps only.
    const int fsType = readU16(os2, 8);
    // Besides fsType, the face is refused unless glyf, loca and hmtx are present and head and hhea
    // are long enough for the offsets read below.
    const bool embeddable = !face->m_tables[tagOf("glyf")].isEmpty() && !face->m_tables[tagOf("loca")].isEmpty()
        && head.size() >= 54 && hhea.size() >= 36 && !face->m_tables[tagOf("hmtx")].isEmpty()
        && (fsType & 0x0202) == 0;
    if (!embeddable) {
        cache.faces.insert(key, nullptr);
        return nullptr;
    }

    // Units per em below 16 is raised to 16. With 2048 units, scale is 1000 / 2048 ≈ 0.488.
    face->m_unitsPerEm = std::max(16, readU16(head, 18));
    face->m_horizontalMetrics = readU16(hhea, 34);
    const double scale = 1000.0 / face->m_unitsPerEm;
    Metrics &m = face->m_metrics;
    m.postScriptName = fontPostScriptName(font).toLatin1();
    m.postScriptName.replace(' ', "");
    if (m.postScriptName.isEmpty())
        m.postScriptName = font.familyName().toLatin1().replace(' ', "");
    m.ascent = readS16(hhea, 4) * scale;
    m.descent = readS16(hhea, 6) * scale;
    m.capHeight = os2.size() >= 90 && readU16(os2, 0) >= 2 ? readS16(os2, 88) * scale : m.ascent;
    m.weightClass = os2.size() >= 6 ? readU16(os2, 4) : 400;
    // The post table's italic angle is a 16.16 fixed-point number.
    m.italicAngle = post.size() >= 8 ? qFromBigEndian<qint32>(post.constData() + 4) / 65536.0 : 0;
    // xMin, yMin, xMax and yMax of the head table, in thousandths of an em.
    for (int i = 0; i < 4; ++i)
        m.box[i] = readS16(head, 36 + 2 * i) * scale;
    // The usual estimate of the dominant stem from the weight.
    m.stemV = 50 + std::pow(m.weightClass / 65.0, 2);

    // HarfBuzz reads the tables through tableOfFace from m_tables. The preprocessed face makes
    // repeated subsets of the same face quicker.
    face->m_face = hb_face_create_for_tables(tableOfFace, &face->m_tables, nullptr);
    face->m_prepared = hb_subset_preprocess(face->m_face);
    cache.faces.insert(key, face);
    return face;
}

PdfFontFace::~PdfFontFace()
{
    hb_face_destroy(m_prepared);
    hb_face_destroy(m_face);
}

double PdfFontFace::advance(quint32 glyph) const
{
    const QByteArray &hmtx = m_tables[tagOf("hmtx")];
    // Glyphs past the long metrics share the last entry's advance. Each entry is 4 bytes with the
    // advance first, so with 100 metrics glyph 250 reads entry 99 at byte 396.
    const quint32 entry = std::min<quint32>(glyph, quint32(std::max(1, m_horizontalMetrics)) - 1);
    return readU16(hmtx, qsizetype(entry) * 4) * 1000.0 / m_unitsPerEm;
}

std::shared_ptr<const PdfFontSubset> PdfFontFace::subset(const QList<quint32> &glyphs) const
{
    QMutexLocker lock(&m_mutex);
    // The cache key is the exact list, so a different order or a duplicate glyph makes another
    // subset.
    const auto known = m_subsets.constFind(glyphs);
    if (known != m_subsets.constEnd())
        return *known;

    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input)
        return nullptr;
    hb_set_t *glyphSet = hb_subset_input_glyph_set(input);
    // Glyph 0, the .notdef glyph, is always in the subset.
    hb_set_add(glyphSet, 0);
    for (const quint32 glyph : glyphs)
        hb_set_add(glyphSet, glyph);
    // Keeping glyph numbers lets content drawn with the face's glyph numbers use the subset
    // directly. Hints are dropped from the subset.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_subset_plan_t *plan = hb_subset_plan_create_or_fail(m_prepared, input);
    hb_subset_input_destroy(input);
    if (!plan) {
        qCWarning(lcPdfFonts) << "no subset plan for" << m_metrics.postScriptName;
        return nullptr;
    }
    // With glyph numbers kept, the plan's glyphs are those of the subset, also the ones composite
    // glyphs are built from.
    QList<quint32> held;
    const hb_map_t *kept = hb_subset_plan_new_to_old_glyph_mapping(plan);
    const quint32 glyphCount = quint32(readU16(m_tables[tagOf("maxp")], 4));
    // The scan covers every glyph the maxp table counts in ascending order, so held comes out
    // sorted. The bitmap size and the widths runs rely on that order.
    for (quint32 glyph = 0; glyph < glyphCount; ++glyph) {
        if (hb_map_has(kept, glyph))
            held.append(glyph);
    }
    hb_face_t *subsetFace = hb_subset_plan_execute_or_fail(plan);
    hb_subset_plan_destroy(plan);
    if (!subsetFace) {
        qCWarning(lcPdfFonts) << "no subset of" << m_metrics.postScriptName;
        return nullptr;
    }
    hb_blob_t *blob = hb_face_reference_blob(subsetFace);
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    const QByteArray program(data, qsizetype(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subsetFace);
    if (program.isEmpty())
        return nullptr;

    auto subset = std::make_shared<PdfFontSubset>();
    subset->tag = subsetTag(glyphs, m_metrics.postScriptName);
    subset->fontFile = deflatePdfStream(program);
    // The uncompressed length of the font program.
    subset->fontLength = program.size();
    // One bit per glyph, most significant bit first, sized by the highest glyph held. With highest
    // glyph 10 the bitmap is 2 bytes, and glyph 10 sets 0x20 in byte 1.
    QByteArray bits(held.isEmpty() ? 1 : qsizetype(held.last() / 8 + 1), '\0');
    for (const quint32 glyph : std::as_const(held))
        bits[glyph / 8] = char(uchar(bits[glyph / 8]) | (0x80 >> (glyph % 8)));
    subset->cidSet = deflatePdfStream(bits);
    subset->widths = widthsArray(held, [this](quint32 glyph) { return advance(glyph); });
    // Once kSubsetsKept subsets are cached, all of them are dropped before the new one is added.
    if (m_subsets.size() >= kSubsetsKept)
        m_subsets.clear();
    m_subsets.insert(glyphs, subset);
    return subset;
}

} // namespace tolm
