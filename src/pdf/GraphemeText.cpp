/*
 * Steps a grapheme boundary finder forward once per wanted cluster and cuts the text where it
 * stopped; running out of boundaries returns the whole text.
 */
#include "pdf/GraphemeText.h"

#include <QTextBoundaryFinder>

namespace tolm {

QString leftGraphemes(const QString &text, qsizetype count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    while (taken < count) {
        if (finder.toNextBoundary() < 0)
            return text;
        ++taken;
    }
    return text.left(finder.position());
}

} // namespace tolm
