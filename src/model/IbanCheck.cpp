/*
 * Checks an IBAN's mod-97 check digits after dropping blanks and upper-casing, rejecting wrong
 * lengths, a wrong country-and-digits prefix and any character that is not an ASCII letter or
 * digit.
 */
#include "model/IbanCheck.h"

namespace tolm {

bool ibanCheckDigitsValid(const QString &iban)
{
    QString text;
    for (const QChar c : iban) {
        // Only tabs and space-category characters are dropped; a line break stays in the text and
        // makes the check fail at the letter-or-digit test.
        if (c != u'\t' && c.category() != QChar::Separator_Space)
            text.append(c.toUpper());
    }
    if (text.size() < 15 || text.size() > 34)
        return false;
    const auto isLetter = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (!isLetter(text.at(0)) || !isLetter(text.at(1)) || !isDigit(text.at(2)) || !isDigit(text.at(3)))
        return false;

    const QString rearranged = text.mid(4) + text.left(4);
    int remainder = 0;
    // A letter stands for two digits (A = 10 … Z = 35), hence the factor 100. Reducing after each
    // step keeps the remainder below 97, so int never overflows. "GB82WEST12345698765432"
    // rearranges to "WEST12345698765432GB82" and leaves 1.
    for (const QChar c : rearranged) {
        if (isDigit(c))
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        else if (isLetter(c))
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

} // namespace tolm
