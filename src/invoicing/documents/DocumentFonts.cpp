/*
 * Registers fixed font files with Qt's font database and builds document fonts that list the
 * loaded families in fallback order. registerFamilies keeps a family only if at least one of its
 * files loaded. documentFontFamilies caches that list in a static, so registration happens on the
 * first call only. documentFontFiles checks the same paths again on every call but loads nothing.
 */
#include "invoicing/documents/DocumentFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDocumentFonts, "tolm.documents.fonts")

namespace tolm {

namespace {

struct FontFamily {
    const char *family;
    // Each path is tried in turn; a missing or unloadable file is logged and skipped.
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
        // A family whose regular or bold file alone loaded still counts as available.
        if (loaded)
            families.append(QString::fromUtf8(family.family));
    }
    return families;
}

} // namespace

QStringList documentFontFamilies()
{
    // The static is initialised once even when several threads make the first call together.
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

QFont documentFont(qreal pointSize, bool bold)
{
    QFont font;
    // The whole family list is set, so Qt looks in the next family for glyphs the first one lacks.
    font.setFamilies(documentFontFamilies());
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setKerning(true);
    // No hinting and a preference for outlines keep glyph shapes and widths independent of the
    // output device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

} // namespace tolm
