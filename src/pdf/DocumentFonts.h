#pragma once

#include <QFont>
#include <QRawFont>
#include <QStringList>

namespace tolm {

// The faces documents are set in, loaded from Debian's font files (not chosen by fontconfig), so
// a document looks the same on every machine and its fonts can be embedded: a sans with
// Helvetica's metrics first, then fallbacks for the signs it lacks (the rouble sign) and for
// Japanese. Registered on first use; needs a QGuiApplication.
QStringList documentFontFamilies();

// The font files the document faces come from (those that exist).
QStringList documentFontFiles();

// The document face at a size in points, regular or bold.
QFont documentFont(qreal pointSize, bool bold = false);

// A text made ready to be set in a document face. A character none of the document faces has is set
// in an installed font that has it (an outline font, which the PDF embeds, not a colour-bitmap
// one): its family is added to the font's families. A character no installed font has is replaced
// by U+FFFD "�", which the document faces draw, so that nothing prints as an empty box or refers to
// a glyph the embedded font lacks.
struct DocumentText {
    QString text;
    QFont font;
};
DocumentText documentText(const QString &text, const QFont &font);

// The face of an installed family that documentText chose as a fallback.
QRawFont installedFace(const QString &family);

// The character substituted for one no installed font has.
inline constexpr char16_t kMissingGlyphSubstitute = 0xFFFD;

} // namespace tolm
