#include "model/Iban.h"

namespace tolm {

namespace {

// Characters that separate the groups of a typed or pasted IBAN without being part of it: every
// kind of white space and the invisible format characters that come along when copying from a
// web page or a PDF.
bool isSeparator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case 0x200B: // zero width space
    case 0x200C: // zero width non-joiner
    case 0x200D: // zero width joiner
    case 0x2060: // word joiner
    case 0xFEFF: // zero width no-break space (byte order mark)
    case 0x00AD: // soft hyphen
        return true;
    default:
        return false;
    }
}

bool isAsciiLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool hasIbanShape(const QString &iban)
{
    if (iban.size() < 15 || iban.size() > 34)
        return false;
    if (!isAsciiLetter(iban.at(0)) || !isAsciiLetter(iban.at(1)) || !isAsciiDigit(iban.at(2)) ||
        !isAsciiDigit(iban.at(3)))
        return false;
    for (QChar c : iban) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace

QString machineReadableIban(const QString &typed)
{
    QString compact;
    compact.reserve(typed.size());
    for (QChar c : typed) {
        if (!isSeparator(c))
            compact.append(c);
    }
    return compact.toUpper();
}

bool ibanCheckDigitsValid(const QString &typed)
{
    const QString iban = machineReadableIban(typed);
    if (!hasIbanShape(iban))
        return false;
    const QString rearranged = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        if (isAsciiDigit(c))
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        else
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
    }
    return remainder == 1;
}

QString printedIban(const QString &typed)
{
    const QString iban = machineReadableIban(typed);
    if (!hasIbanShape(iban))
        return typed;
    QString grouped;
    for (qsizetype i = 0; i < iban.size(); i += 4) {
        if (i > 0)
            grouped.append(u' ');
        grouped.append(iban.mid(i, 4));
    }
    return grouped;
}

} // namespace tolm
