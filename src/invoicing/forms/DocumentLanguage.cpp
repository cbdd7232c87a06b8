#include "invoicing/forms/DocumentLanguage.h"

#include "invoicing/documents/InvoiceL10n.h"
#include "model/AppSettings.h"

#include <QLocale>

namespace tolm {

QString defaultDocumentLanguage(const QStringList &preferredLanguages, const QString &settingLanguage)
{
    static const struct {
        const char *prefix;
        const char *code;
    } rows[] = {{"de", "de"}, {"en_US", "en_US"}, {"en-US", "en_US"}, {"en", "en"}, {"sk", "sk"}, {"cs", "cs"},
                {"fr", "fr"}, {"es", "es"},       {"it", "it"},       {"ja", "ja"}, {"ru", "ru"}, {"pt", "pt-BR"}};
    const QString first = preferredLanguages.value(0);
    if (!first.isEmpty()) {
        const QStringList codes = invoiceLanguageCodes();
        for (const auto &row : rows) {
            const QString code = QString::fromLatin1(row.code);
            if (first.startsWith(QLatin1String(row.prefix)) && codes.contains(code))
                return code;
        }
    }
    return settingLanguage;
}

QStringList preferredInterfaceLanguages(const AppSettings &settings)
{
    const QStringList chosen = settings.preferences().value(QStringLiteral("AppleLanguages")).toStringList();
    return chosen.isEmpty() ? QLocale::system().uiLanguages() : chosen;
}

QString defaultDocumentLanguage(const AppSettings &settings)
{
    // The language chosen in the invoice settings is the one new documents start with; only a setting
    // that names no document language (edited by hand) leaves it to the interface languages, then Slovak.
    const QString setting = settings.invoiceDefaultLanguage();
    if (invoiceLanguageCodes().contains(setting))
        return setting;
    return defaultDocumentLanguage(preferredInterfaceLanguages(settings), QStringLiteral("sk"));
}

} // namespace tolm
