/*
 * Maps text onto Latin-1, or ASCII, one code point at a time. After XML-safe filtering and NFC
 * composition, line breaks and tabs become spaces and other control characters vanish. Characters
 * that fit pass through unchanged. Any other character tries accent stripping, then ICU
 * transliteration, then becomes "?". The transliterator is built once per process.
 */
#include "invoicing/documents/LatinText.h"

#include "invoicing/documents/XmlText.h"

#include <QList>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace tolm {

namespace {

bool fits(char32_t c, bool asciiOnly) { return asciiOnly ? c < 0x80 : c < 0x100; }

// "Any-Latin; Latin-ASCII" of ICU, made once.
QString spelledInLatin(const QString &text)
{
    // Built on first use. If ICU fails to create it, it stays null, so every later call gets an
    // empty spelling and the character becomes "?".
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    if (!transliterator)
        return {};
    icu::UnicodeString unicode(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(unicode);
    return QString(reinterpret_cast<const QChar *>(unicode.getBuffer()), unicode.length());
}

} // namespace

QString latinText(const QString &text, qsizetype maxLength, bool asciiOnly, const QString &placeholder)
{
    QString result;
    // Composing first keeps a letter typed as base plus combining accent whole when the composed
    // form fits: e plus U+0301 becomes é (0xE9), which Latin-1 holds.
    const QList<uint> characters = xmlSafeText(text).normalized(QString::NormalizationForm_C).toUcs4();
    for (uint c : characters) {
        if (c == '\n' || c == '\r' || c == '\t') {
            result.append(QLatin1Char(' '));
            continue;
        }
        // C0 controls, DEL and the C1 range 0x80–0x9F are dropped, even though C1 lies under
        // 0x100.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            continue;
        if (fits(c, asciiOnly)) {
            result.append(QChar(char16_t(c)));
            continue;
        }
        const QString single = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        // First the letter without its accents, then a Latin spelling.
        QString base;
        // Decomposition splits č (U+010D) into c and a combining caron; dropping the nonspacing
        // mark leaves c.
        for (QChar part : single.normalized(QString::NormalizationForm_D)) {
            if (part.category() != QChar::Mark_NonSpacing)
                base.append(part);
        }
        bool allFit = !base.isEmpty();
        for (QChar part : base)
            allFit = allFit && fits(part.unicode(), asciiOnly);
        if (!allFit) {
            base = spelledInLatin(single);
            allFit = !base.isEmpty();
            for (QChar part : base)
                allFit = allFit && fits(part.unicode(), asciiOnly);
        }
        // A base or spelling with even one character that does not fit is replaced by a single
        // "?".
        result.append(allFit ? base : QStringLiteral("?"));
    }
    // The cut comes after substitution, so a spelling of several letters counts fully toward
    // maxLength.
    if (result.size() > maxLength)
        result.truncate(maxLength);
    // A result of only spaces, such as text that was all tabs, also gives the placeholder.
    if (result.trimmed().isEmpty())
        return placeholder;
    return result;
}

} // namespace tolm
