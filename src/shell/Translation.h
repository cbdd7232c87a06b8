#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QObject;

namespace tolm {

// Screen texts are Slovak sources passed through tr(); a second set of texts is looked up by
// snake_case keys (keyText() of model/KeyText.h; mark them with QT_TRANSLATE_NOOP("keys", "...") so
// that lupdate finds them). Every subsystem keeps its own translations/<name>_<language>.ts; the
// build turns them into :/i18n/<name>_<language>.qm, and all of them are loaded.
//
// Languages are named as the files name them: "sk", "en" (British English), "en_US", "de", "pt_BR"…

// The translation language for one language code of the preferences or of the system ("de-AT",
// "en_US", "pt"): the same language and region when there are files for it, English of Canada as
// the American one, else the language alone, else the language in any region. Empty when none of
// the available languages fits; "sk" for Slovak, whose texts are the source.
QString translationLanguageFor(const QString &code, const QStringList &available);

// The language the interface shows: the first of the user's preferred languages (the
// "AppleLanguages" preference, written by the settings' restart), else of the system's, that has
// translations; Slovak, the language of the source texts, otherwise.
QString chooseInterfaceLanguage(const QStringList &preferred, const QStringList &systemLanguages,
                                const QStringList &available);

// The languages that have translation files under the given resource folder.
QStringList availableTranslationLanguages(const QString &folder = QStringLiteral(":/i18n"));

// Loads the translations of the chosen language into the application. The Slovak tables go first
// (they hold the texts of the keys), then the English ones, then the chosen language's over them:
// a text the chosen language lacks shows in English, one English lacks in the Slovak source. The
// translators belong to `owner`; they leave the application with it. Returns the language chosen.
// Qt's own texts (file dialogs, a text field's context menu, standard buttons) follow in the same
// language: see installOwnQtTexts and installQtTranslations.
QString installTranslations(QObject *owner, const QStringList &preferred,
                            const QString &folder = QStringLiteral(":/i18n"));

// Loads the texts of Qt's own contexts that we provide for an interface language where Qt's
// translations lack them (buttons of standard dialogs, the file dialog's kinds of files), from
// <folder>/qt/qtbase_<language>.qm; false when there is no such file. They belong to `owner`.
bool installOwnQtTexts(QObject *owner, const QString &language, const QString &folder = QStringLiteral(":/i18n"));

// Where Qt's own translations are installed (Debian's qt6-translations-l10n puts them there).
QString qtTranslationsFolder();

// Loads Qt's own translations (qtbase_<language>.qm) of an interface language from `folder` into the
// application; they belong to `owner`. False, and a warning in the log, when the folder has none.
bool installQtTranslations(QObject *owner, const QString &language, const QString &folder = qtTranslationsFolder());

// The locale dates, numbers and month names follow under an interface language: the system's own
// when it speaks that language; else the language with the system's region where such a locale
// exists ("de" on a Swiss French system: de_CH), else the language's own ("de_DE"). Regional languages
// keep their region ("en_US", "pt_BR"); "en" is British English.
QLocale interfaceLocale(const QString &language, const QLocale &system);

} // namespace tolm
