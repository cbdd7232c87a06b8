/*
 * Turns an SmtpError into the sentence the user sees, with Slovak source text passed through tr().
 * For a failed transfer, transferReason reads the library's message for a refusal at the RCPT,
 * MAIL or DATA step, then the CURLcode, and description() joins the code and that reason. Each
 * other kind has a fixed text, some with detail filled in.
 */
#include "mail/SmtpError.h"

#include <curl/curl.h>

namespace tolm {

namespace {

// The reason a failed transfer stands for; "" when its code has none of its own.
QString transferReason(int code, const QString &detail)
{
    // A refusal of the server: the library's message names the step of the exchange.
    if (detail.startsWith(QLatin1String("RCPT failed")))
        return SmtpError::tr("server odmietol adresu príjemcu.");
    if (detail.startsWith(QLatin1String("MAIL failed")))
        return SmtpError::tr("server odmietol adresu odosielateľa.");
    if (detail.startsWith(QLatin1String("DATA failed")))
        return SmtpError::tr("server správu odmietol.");
    // The prefixes are tested before the code, so a refusal keeps its own text whatever code came
    // with it. A code not listed below yields "", and the caller then shows the code alone.
    switch (CURLcode(code)) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return SmtpError::tr("server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return SmtpError::tr("server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k "
                             "internetu.");
    case CURLE_COULDNT_CONNECT:
        return SmtpError::tr("k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.");
    case CURLE_OPERATION_TIMEDOUT:
        return SmtpError::tr("server neodpovedal včas. Skúste to znova neskôr.");
    case CURLE_USE_SSL_FAILED:
        return SmtpError::tr("server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.");
    case CURLE_SSL_CONNECT_ERROR:
        return SmtpError::tr("zabezpečené spojenie so serverom sa nepodarilo nadviazať.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return SmtpError::tr("certifikát servera nie je dôveryhodný, správa preto neodišla.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return SmtpError::tr("spojenie so serverom sa prerušilo.");
    case CURLE_WEIRD_SERVER_REPLY:
        return SmtpError::tr("server odpovedal nečakane.");
    default:
        return {};
    }
}

} // namespace

QString SmtpError::description() const
{
    switch (kind) {
    case Kind::transferFailed: {
        const QString reason = transferReason(code, detail);
        // Example: transferFailed(CURLE_COULDNT_RESOLVE_HOST, …) gives "Odosielanie zlyhalo (kód
        // 6): server sa nenašiel…"; a code without a case gives only "Odosielanie zlyhalo (kód
        // N)."
        if (reason.isEmpty())
            return tr("Odosielanie zlyhalo (kód %1).").arg(code);
        // Both markers are filled in one pass, so a "%" sequence inside the reason text is not
        // taken as a further marker.
        return tr("Odosielanie zlyhalo (kód %1): %2").arg(QString::number(code), reason);
    }
    case Kind::notConfigured:
        return tr("SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.");
    case Kind::noPassword:
        return tr("Chýba heslo SMTP účtu.");
    case Kind::keychainFailed:
        return tr("Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1").arg(detail);
    case Kind::invalidAddress:
        return tr("„%1“ nie je jedna platná e-mailová adresa.").arg(detail);
    case Kind::invalidServer:
        return tr("„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).").arg(detail);
    }
    // Reached only when kind holds a value outside the listed kinds; the text is then empty.
    return {};
}

} // namespace tolm
