#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace tolm {

// Screen texts are Slovak sources passed through tr(); a second set of texts is looked up by
// snake_case keys (keyText() of model/KeyText.h; mark them with QT_TRANSLATE_NOOP("keys", "...") so
// that lupdate finds them). Every subsystem keeps its own translations/<name>_<language>.ts; the
// build turns them into :/i18n/<name>_<language>.qm, and all of them are loaded.

// The language the interface shows: the first of the user's preferred languages (the
// "AppleLanguages" preference, then the system's) that has translations; Slovak, the language of
// the source texts, otherwise. Codes are reduced to the language ("en-GB" -> "en").
QString chooseInterfaceLanguage(const QStringList &preferred, const QStringList &systemLanguages,
                                const QStringList &available);

// The languages that have translation files under the given resource folder.
QStringList availableTranslationLanguages(const QString &folder = QStringLiteral(":/i18n"));

// Loads the translations of the chosen language into the application: the Slovak tables first
// (they hold the texts of the keys), the chosen language's over them. The translators belong to
// `owner`; they leave the application with it. Returns the language chosen.
QString installTranslations(QObject *owner, const QStringList &preferred,
                            const QString &folder = QStringLiteral(":/i18n"));

} // namespace tolm
