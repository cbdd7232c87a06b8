/*
 * Turns an SMTP failure into one translated message for the user, inserting the numeric code or
 * the detail text into the kinds that carry them.
 */
#include "invoicing/list/SmtpError.h"

#include <QCoreApplication>

namespace tolm {

QString SmtpError::description() const
{
    // The switch has no default, so a compiler with switch warnings flags any kind left unhandled.
    switch (kind) {
    case Kind::transferFailed:
        return QCoreApplication::translate("SmtpError", "Odosielanie zlyhalo (kód %1): %2").arg(code).arg(detail);
    case Kind::notConfigured:
        return QCoreApplication::translate("SmtpError", "SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.");
    case Kind::noPassword:
        return QCoreApplication::translate("SmtpError", "Chýba heslo SMTP účtu.");
    case Kind::keychainFailed:
        return QCoreApplication::translate("SmtpError", "Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1").arg(detail);
    case Kind::invalidAddress:
        return QCoreApplication::translate("SmtpError", "„%1“ nie je jedna platná e-mailová adresa.").arg(detail);
    case Kind::invalidServer:
        return QCoreApplication::translate("SmtpError", "„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).").arg(detail);
    }
    // Reached only when `kind` matches none of the cases above.
    return {};
}

} // namespace tolm
