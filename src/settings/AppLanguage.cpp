/*
 * Maps the interface-language choice between the picker's option list and the Preferences store,
 * and hands it on to the next start. A stored code counts only if it appears in
 * appLanguageOptions; anything else reads as the system choice. applyAppLanguageForRestart is the
 * one place that writes the preferred-languages key. It syncs so the values are on disk before a
 * new process reads them.
 */
#include "settings/AppLanguage.h"

#include "model/Preferences.h"

#include <QCoreApplication>
#include <QStringList>

namespace tolm {

namespace {
// Uses the same context as the QT_TRANSLATE_NOOP markers below, so the strings marked for
// translation are found again at run time.
QString text(const char *source)
{
    return QCoreApplication::translate("AppLanguage", source);
}
} // namespace

QList<AppLanguageOption> appLanguageOptions()
{
    return {
        {QString::fromLatin1(kSystemLanguage), text(QT_TRANSLATE_NOOP("AppLanguage", "Podľa systému"))},
        {QStringLiteral("sk"), QStringLiteral("Slovenčina")},
        {QStringLiteral("en"), QStringLiteral("English (UK)")},
        {QStringLiteral("en-US"), QStringLiteral("English (US/CA)")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (BR)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
}

QString storedAppLanguage(const Preferences &preferences)
{
    const QString code = preferences.textValue(QString::fromLatin1(kAppLanguageKey), QString());
    for (const AppLanguageOption &option : appLanguageOptions()) {
        // A code that is not offered, such as a value stored earlier, falls through to the system
        // choice.
        if (option.code == code)
            return code;
    }
    return QString::fromLatin1(kSystemLanguage);
}

void storeAppLanguage(Preferences &preferences, const QString &code)
{
    preferences.setValue(QString::fromLatin1(kAppLanguageKey), code);
}

QString appLanguageCaption(const QString &code)
{
    if (code == QLatin1String(kSystemLanguage))
        return text(QT_TRANSLATE_NOOP("AppLanguage", "Používa jazyk systému. Zmeň pre iný jazyk."));
    return text(QT_TRANSLATE_NOOP("AppLanguage", "Zmena sa prejaví po reštarte aplikácie."));
}

void applyAppLanguageForRestart(Preferences &preferences)
{
    // Goes through storedAppLanguage, so an unknown stored code removes the preferred-languages
    // key instead of handing it on.
    const QString code = storedAppLanguage(preferences);
    const QString key = QString::fromLatin1(kPreferredLanguagesKey);
    if (code == QLatin1String(kSystemLanguage))
        preferences.remove(key);
    else
        preferences.setValue(key, QStringList{code});
    preferences.sync();
}

} // namespace tolm
