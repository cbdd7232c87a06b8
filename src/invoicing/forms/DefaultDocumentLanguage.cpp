/*
 * Picks a new document's language: the invoice-settings default when it is a known document
 * language, otherwise Slovak.
 */
#include "invoicing/forms/DefaultDocumentLanguage.h"

#include "invoicing/documents/InvoiceL10n.h"
#include "model/AppSettings.h"

namespace tolm {

QString defaultDocumentLanguage(const AppSettings &settings)
{
    const QString code = settings.invoiceDefaultLanguage();
    return invoiceLanguageCodes().contains(code) ? code : QStringLiteral("sk");
}

} // namespace tolm
