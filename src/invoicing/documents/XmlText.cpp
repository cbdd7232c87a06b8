/*
 * Filters text down to the characters XML 1.0 allows. allowedInXml tests a code point against the
 * XML character ranges, and xmlSafeText walks the UTF-16 units, pairing surrogates into code
 * points before testing them.
 */
#include "invoicing/documents/XmlText.h"

namespace tolm {

namespace {

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString xmlSafeText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is tested as one code point and kept or dropped whole; a lone surrogate
        // fails the isSurrogate check below and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (allowedInXml(QChar::surrogateToUcs4(c, text.at(i + 1)))) {
                result.append(c);
                result.append(text.at(i + 1));
            }
            ++i;
        } else if (!c.isSurrogate() && allowedInXml(c.unicode())) {
            result.append(c);
        }
    }
    return result;
}

} // namespace tolm
