#include "mail/SmtpError.h"

namespace tolm {

QString SmtpError::description() const
{
    switch (kind) {
    case Kind::transferFailed:
        return QStringLiteral("Odosielanie zlyhalo (kód %1): ").arg(code) + detail;
    case Kind::notConfigured:
        return QStringLiteral("SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.");
    case Kind::noPassword:
        return QStringLiteral("Chýba heslo SMTP účtu.");
    case Kind::keychainFailed:
        return QStringLiteral("Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: ") + detail;
    case Kind::invalidAddress:
        return QStringLiteral("„%1“ nie je jedna platná e-mailová adresa.").arg(detail);
    case Kind::invalidServer:
        return QStringLiteral("„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).").arg(detail);
    }
    return {};
}

} // namespace tolm
