#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

class AppSettings;

// The document language a new document starts with, from the first of the user's preferred
// interface languages: "de…" gives "de", "en_US…"/"en-US…" "en_US", other "en…" "en", and "sk",
// "cs", "fr", "es", "it", "ja", "ru" and "pt…" ("pt-BR") likewise (the beginning compared
// case-sensitively). When the first language matches none of them, or there is none,
// `settingLanguage` (the default-language setting) is used.
QString defaultDocumentLanguage(const QStringList &preferredLanguages, const QString &settingLanguage);

// The user's preferred interface languages: the application's language setting ("AppleLanguages"),
// or the system's list when that holds none.
QStringList preferredInterfaceLanguages(const AppSettings &settings);

// The starting language with the settings' preferences and default language.
QString defaultDocumentLanguage(const AppSettings &settings);

} // namespace tolm
