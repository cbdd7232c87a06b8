#pragma once

#include <QList>
#include <QString>

namespace tolm {

class Preferences;

// The interface language the user chose in the settings, kept under "morvane.appLanguage": "system"
// (the desktop's languages decide, also when the key is absent) or one of the codes below. The choice
// takes effect at the next start; the start-up reads it.
inline constexpr char kAppLanguageKey[] = "morvane.appLanguage";
// The preferred languages handed to the next start: a one-element list with the chosen code, absent
// for "system". Written only right before the application restarts.
inline constexpr char kPreferredLanguagesKey[] = "AppleLanguages";
inline constexpr char kSystemLanguage[] = "system";

struct AppLanguageOption {
    QString code;
    QString displayName; // translated ("Podľa systému"), or the language's own name
};

// "system" first, then sk, en, en-US, de, cs, fr, es, it, ja, pt-BR, ru.
QList<AppLanguageOption> appLanguageOptions();

// The stored choice; an absent or unknown value reads as "system".
QString storedAppLanguage(const Preferences &preferences);
void storeAppLanguage(Preferences &preferences, const QString &code);

// The line under the picker: how the choice takes effect.
QString appLanguageCaption(const QString &code);

// Before the restart: hands the stored choice on as the preferred languages (removed for "system")
// and writes the preferences to disk.
void applyAppLanguageForRestart(Preferences &preferences);

} // namespace tolm
