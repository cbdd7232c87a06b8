/*
 * Converts identifiers to and from the hyphenated 36-character text, checking the exact shape
 * before parsing.
 */
#include "model/UuidText.h"

#include "model/Numbers.h"

namespace tolm {

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFromText(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        // Positions 8, 13, 18 and 23 must hold hyphens and every other position a hex digit, so
        // braces or blanks fail here.
        if (hyphenPlace ? c != u'-' : hexDigitValue(c) < 0)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

} // namespace tolm
