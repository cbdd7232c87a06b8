/*
 * Checks the seller's IČO and IBAN as typed and returns a translated warning, or an empty string
 * when there is nothing to say, blank input included.
 */
#include "invoicing/forms/SellerIdChecks.h"

#include "model/BlankTrimming.h"
#include "model/Iban.h"

#include <QCoreApplication>

namespace tolm {

QString icoWarning(const QString &ico)
{
    QString digits = trimBlanks(ico);
    // Only plain spaces are removed: "123 456 78" becomes "12345678" and passes.
    digits.remove(u' ');
    if (digits.isEmpty())
        return {};
    const bool eightDigits =
        digits.size() == 8 && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return eightDigits ? QString()
                       : QCoreApplication::translate("SellerIdChecks", "IČO má mať 8 číslic. Skontroluj ho.");
}

QString ibanWarning(const QString &iban)
{
    if (trimBlanks(iban).isEmpty() || ibanCheckDigitsValid(iban))
        return {};
    return QCoreApplication::translate("SellerIdChecks",
                                       "IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.");
}

} // namespace tolm
