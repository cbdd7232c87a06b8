#include "model/DocumentFileName.h"

namespace tolm {

namespace {

bool needsReplacing(QChar c)
{
    // The separators of paths and drives, and the quote that would end a name inside a mail header.
    return c == u'/' || c == u'\\' || c == u':' || c == u'"' || c.category() == QChar::Other_Control;
}

} // namespace

std::optional<QString> documentFileName(const QString &number, const QString &suffix)
{
    QString stem = number;
    for (QChar &c : stem) {
        if (needsReplacing(c))
            c = u'-';
    }
    if (stem.isEmpty() || stem == u"." || stem == u"..")
        return std::nullopt;
    return stem + suffix;
}

} // namespace tolm
