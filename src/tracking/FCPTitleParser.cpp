/*
 * Turns one Final Cut Pro window title into a project name: the application suffix is cut off and
 * blanks trimmed, and the text after the last separator is kept, trying em dash, en dash, then
 * hyphen.
 */
#include "tracking/FCPTitleParser.h"

#include "tracking/TextRules.h"

#include <QStringList>

namespace tolm {

using namespace Qt::StringLiterals;

std::optional<QString> parseFCPWindowTitle(const QString &title)
{
    static const QStringList suffixes{u" — Final Cut Pro"_s, u" – Final Cut Pro"_s, u" - Final Cut Pro"_s};
    static const QStringList separators{u" — "_s, u" – "_s, u" - "_s};

    const QString t = text::trimBlanks(text::cutAtFirstOf(title, suffixes, Qt::CaseInsensitive));
    if (t.isEmpty() || t == "Final Cut Pro"_L1)
        return std::nullopt;
    // For "Lib — Ev — Proj" the last " — " gives "Proj"; a title with no separator, or only empty
    // tails after them, is returned whole.
    for (const QString &separator : separators) {
        const qsizetype at = t.lastIndexOf(separator);
        if (at < 0)
            continue;
        const QString last = text::trimBlanks(t.mid(at + separator.size()));
        if (!last.isEmpty())
            return last;
    }
    return t;
}

} // namespace tolm
