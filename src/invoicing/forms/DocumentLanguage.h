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

// The starting language: the default language of the invoice settings when it is a document language,
// otherwise the one the preferred interface languages give (Slovak when none does).
QString defaultDocumentLanguage(const AppSettings &settings);

} // namespace tolm
