/*
 * Registers the document fonts from fixed file paths and prepares text to be set in them.
 * documentText walks a text by code point and asks a process-wide GlyphCoverage, character by
 * character, which case applies: a document face has it, an installed family must be added as a
 * fallback, or it must become U+FFFD. GlyphCoverage loads the document faces, and then the
 * installed faces, only when they are first needed. It keeps every answer under one mutex, so each
 * character is resolved once per process. documentFont builds the QFont whose families list the
 * registered faces in kFamilies order.
 */
#include "pdf/DocumentFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRawFont>

#include <optional>

Q_LOGGING_CATEGORY(lcDocumentFonts, "tolm.documents.fonts")

namespace tolm {

namespace {

struct FontFamily {
    const char *family;
    std::initializer_list<const char *> files; // regular and bold
};

// In the order glyphs are looked for.
const FontFamily kFamilies[] = {
    {"Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
    {"DejaVu Sans",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
    {"Noto Sans CJK JP",
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}},
};

// A family counts as registered when at least one of its files loads. Missing or unloadable files
// are logged and skipped, and the order of kFamilies is kept.
QStringList registerFamilies()
{
    QStringList families;
    for (const FontFamily &family : kFamilies) {
        bool loaded = false;
        for (const char *file : family.files) {
            const QString path = QString::fromUtf8(file);
            if (!QFile::exists(path)) {
                qCWarning(lcDocumentFonts) << "font file missing:" << path;
                continue;
            }
            if (QFontDatabase::addApplicationFont(path) < 0)
                qCWarning(lcDocumentFonts) << "font file not loaded:" << path;
            else
                loaded = true;
        }
        if (loaded)
            families.append(QString::fromUtf8(family.family));
    }
    return families;
}

// Characters that are laid out without a glyph of their own: controls, line and paragraph
// separators, format characters (joiners, direction marks, tags) and variation selectors.
bool takesNoGlyph(char32_t c)
{
    if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029)
        return true;
    if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
        return true;
    return QChar::category(c) == QChar::Other_Format;
}

// Colour fonts keep their glyphs as bitmaps or layers that a PDF cannot embed as outlines.
bool isColourFont(const QRawFont &font)
{
    // These tables hold colour bitmaps, layered colour glyphs or SVG glyphs.
    for (const char *table : {"CBDT", "sbix", "COLR", "SVG "}) {
        if (!font.fontTable(table).isEmpty())
            return true;
    }
    return false;
}

// Which face sets each character: a document face, an installed fallback, or none. Shared by every
// thread that draws documents.
class GlyphCoverage {
public:
    // The family that sets the character when no document face has it; empty when a document face
    // has it; absent when no font has it.
    std::optional<QString> fallbackFor(char32_t c)
    {
        // The lock is held across resolve(), so concurrent callers never load the face lists
        // twice. Every answer, an absent one too, is cached, so a character that no font has is
        // logged only once.
        QMutexLocker lock(&m_mutex);
        const auto known = m_fallbacks.constFind(c);
        if (known != m_fallbacks.constEnd())
            return *known;
        std::optional<QString> found = resolve(c);
        m_fallbacks.insert(c, found);
        return found;
    }

private:
    std::optional<QString> resolve(char32_t c)
    {
        // The document faces are opened once, on the first lookup that reaches here.
        if (m_documentFaces.isEmpty()) {
            for (const QString &file : documentFontFiles())
                m_documentFaces.append(QRawFont(file, 12));
        }
        for (const QRawFont &face : std::as_const(m_documentFaces)) {
            if (face.isValid() && face.supportsCharacter(c))
                return QString();
        }
        // Installed families are scanned once, leaving out the document families and those that
        // are not smoothly scalable.
        if (!m_installedLoaded) {
            m_installedLoaded = true;
            const QStringList documentFamilies = documentFontFamilies();
            for (const QString &family : QFontDatabase::families()) {
                if (documentFamilies.contains(family) || !QFontDatabase::isSmoothlyScalable(family))
                    continue;
                const QRawFont raw = installedFace(family);
                // A family is kept only if the face Qt returns for it, with merging off, is that
                // same family and holds no colour glyph tables.
                if (raw.isValid() && raw.familyName() == family && !isColourFont(raw))
                    m_installed.append({family, raw});
            }
        }
        // The first installed family in QFontDatabase order that has the character is chosen.
        for (const auto &[family, raw] : std::as_const(m_installed)) {
            if (raw.supportsCharacter(c))
                return family;
        }
        qCWarning(lcDocumentFonts) << "no installed font has the character" << Qt::hex << quint32(c);
        return std::nullopt;
    }

    QMutex m_mutex;
    QList<QRawFont> m_documentFaces;
    bool m_installedLoaded = false;
    QList<std::pair<QString, QRawFont>> m_installed;
    QHash<char32_t, std::optional<QString>> m_fallbacks;
};

GlyphCoverage &glyphCoverage()
{
    static GlyphCoverage coverage;
    return coverage;
}

} // namespace

QRawFont installedFace(const QString &family)
{
    QFont font(family);
    // With merging off, the raw font is the family's own face, not one Qt substitutes for
    // characters the family lacks.
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

// Builds the text one code point at a time and grows the family list in order of first need, each
// family once. The font gets new families only when the list has changed. For a text whose one
// non-ASCII character no document face has but installed family X has, the text is kept and the
// font's families are followed by X.
DocumentText documentText(const QString &text, const QFont &font)
{
    DocumentText result{QString(), font};
    QStringList families = font.families();
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Printable ASCII is in every document face.
        if ((c >= 0x20 && c < 0x7F) || takesNoGlyph(c)) {
            result.text.append(QStringView(QChar::fromUcs4(c)));
            continue;
        }
        const std::optional<QString> fallback = glyphCoverage().fallbackFor(c);
        if (!fallback) {
            // Neither a document face nor an installed one has the character, so U+FFFD takes its
            // place.
            result.text.append(QChar(kMissingGlyphSubstitute));
            continue;
        }
        if (!fallback->isEmpty() && !families.contains(*fallback))
            families.append(*fallback);
        result.text.append(QStringView(QChar::fromUcs4(c)));
    }
    if (families != font.families())
        result.font.setFamilies(families);
    return result;
}

QStringList documentFontFamilies()
{
    // Registration runs on the first call only; later calls return the same list.
    static const QStringList families = registerFamilies();
    return families;
}

QStringList documentFontFiles()
{
    QStringList files;
    for (const FontFamily &family : kFamilies) {
        for (const char *file : family.files) {
            if (QFile::exists(QString::fromUtf8(file)))
                files.append(QString::fromUtf8(file));
        }
    }
    return files;
}

// Turns kerning on and hinting off so that glyph positions follow the font's own metrics, and
// prefers outlines over bitmaps.
QFont documentFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(documentFontFamilies());
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

} // namespace tolm
