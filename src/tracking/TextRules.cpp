/*
 * Implements the string helpers detection applies to window titles and names: case mapping, Form C
 * comparison, grapheme counting, cutting at separators, dropping suffixes and extensions, deriving
 * a name from a path, and removing control characters. The functions keep no state. Each takes its
 * input by const reference and returns a string or a test result, so the title parsers chain them
 * freely.
 */
#include "tracking/TextRules.h"

#include "model/NormalizedText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tolm::text {

QString lowered(const QString &text) { return text.toLower(); }

QString composed(const QString &text) { return toNfc(text); }

// Plain equality is tried first, so Form C is only computed for strings that differ in their code
// units.
bool sameName(const QString &a, const QString &b) { return a == b || toNfc(a) == toNfc(b); }

qsizetype graphemeLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Each boundary found after the start closes one cluster. E.g. "e" followed by a combining
    // acute accent counts 1, and an empty text counts 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString cutAt(const QString &text, const QString &needle, Qt::CaseSensitivity cs)
{
    const qsizetype at = text.indexOf(needle, 0, cs);
    return at < 0 ? text : text.left(at);
}

QString cutAtFirstOf(const QString &text, const QStringList &needles, Qt::CaseSensitivity cs)
{
    // Needles are tried in list order, not by position. With [" — ", " - "], "A - B — C" is cut to
    // "A - B".
    for (const QString &needle : needles) {
        const qsizetype at = text.indexOf(needle, 0, cs);
        if (at >= 0)
            return text.left(at);
    }
    return text;
}

QString dropSuffix(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix) ? text.left(text.size() - suffix.size()) : text;
}

QString dropLowerSuffix(const QString &text, const QString &suffix)
{
    if (!lowered(text).endsWith(suffix))
        return text;
    return text.left(std::max<qsizetype>(0, text.size() - suffix.size()));
}

QString dropFirstLowerSuffix(const QString &text, const QStringList &suffixes)
{
    // The text is lowered once and the suffixes are tried in list order. The cut length is the
    // suffix's length, and the clamp keeps it from going below zero.
    const QString lower = lowered(text);
    for (const QString &suffix : suffixes) {
        if (lower.endsWith(suffix))
            return text.left(std::max<qsizetype>(0, text.size() - suffix.size()));
    }
    return text;
}

QString fileNameOfPath(const QString &path)
{
    qsizetype end = path.size();
    // Trailing slashes are stripped, but never the first character, so "/" stays "/" and yields an
    // empty name. E.g. "/x/Film.prproj/" gives "Film", ".hidden" stays ".hidden" because a dot at
    // position 0 starts no extension, and "a.b.c" gives "a.b".
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == u"/")
        return {};
    const QString last = trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    return dot > 0 ? last.left(dot) : last;
}

QString withoutControlCharacters(const QString &text)
{
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    // Text with no control character is returned unchanged. The test works on UTF-16 code units,
    // and surrogates lie outside both ranges.
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!isControl(c))
            kept.append(c);
    return kept;
}

std::optional<QString> withoutControlCharacters(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(withoutControlCharacters(*text)) : std::nullopt;
}

bool startsWithAny(const QString &lowerText, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (lowerText.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace tolm::text
