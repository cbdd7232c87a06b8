/*
 * Picks the interface language and installs its translation tables. A language code is split into
 * language and region and matched against the languages found in the .qm file names of a folder.
 * The user's preferred codes are tried first, then the system's, with Slovak as the fallback.
 * installTranslations() installs the Slovak, English and chosen-language files, then Qt's own
 * texts. interfaceLocale() derives the locale used for formatting.
 */
#include "shell/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslation, "tolm.translation")

namespace tolm {

namespace {

const QString kSource = QStringLiteral("sk");
// English is installed beneath every chosen language other than Slovak.
const QString kFallback = QStringLiteral("en");

// "de-AT", "de_AT", "de-Latn-AT" -> {"de", "AT"}; "pt" -> {"pt", ""}.
QPair<QString, QString> languageAndRegion(const QString &code)
{
    // Empty parts are skipped. The last later part of two letters, or of three characters starting
    // with a digit, becomes the region, so "es-419" gives {"es", "419"} and a script such as
    // "Latn" is passed over.
    const QStringList parts = QString(code).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
    QString region;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i].front().isDigit()))
            region = parts[i].toUpper();
    }
    return {parts.value(0).toLower(), region};
}

// The language part of a translation file's base name: "invoicing_forms_en_US" -> "en_US".
QString languageOfFile(const QString &baseName)
{
    const QStringList parts = baseName.split(u'_');
    if (parts.size() >= 3) {
        const QString &last = parts.last();
        // The last part counts as a region only when it is two upper-case letters: "app_en_US"
        // gives "en_US", while "app_pt" and "forms_x_en" give "pt" and "en".
        if (last.size() == 2 && last == last.toUpper())
            return parts[parts.size() - 2] + u'_' + last;
    }
    return parts.last();
}

QStringList translationFiles(const QString &folder, const QString &language)
{
    QStringList files;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // The name filter is only a first pass; a file is kept only if its language part equals
        // `language` exactly.
        if (languageOfFile(QFileInfo(name).completeBaseName()) == language)
            files << folder + u'/' + name;
    }
    return files;
}

// Loads one table of texts and installs it, owned by `owner`; a file that cannot be read is logged.
bool installTranslationFile(QObject *owner, const QString &file)
{
    auto *translator = new QTranslator(owner);
    // A file that fails to load is not installed and its translator is freed; callers go on with
    // the next file.
    if (!translator->load(file)) {
        qCWarning(lcTranslation) << "cannot load translations" << file;
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString translationLanguageFor(const QString &code, const QStringList &available)
{
    // For example, "de-AT" with {"de", "de_CH"} tries "de_AT" and then "de", returning "de"; with
    // only {"de_CH"} the prefix scan returns "de_CH".
    const auto [language, region] = languageAndRegion(code);
    if (language.isEmpty())
        return {};
    // Slovak needs no file, so it is returned even when no Slovak tables are listed.
    if (language == kSource)
        return kSource;
    QStringList candidates;
    if (!region.isEmpty())
        candidates << language + u'_' + region;
    // Canadian English prefers the US tables to plain "en".
    if (language == QLatin1String("en") && region == QLatin1String("CA"))
        candidates << QStringLiteral("en_US");
    candidates << language;
    for (const QString &candidate : std::as_const(candidates)) {
        if (available.contains(candidate))
            return candidate;
    }
    for (const QString &other : available) {
        if (other.startsWith(language + u'_'))
            return other;
    }
    return {};
}

QString chooseInterfaceLanguage(const QStringList &preferred, const QStringList &systemLanguages,
                                const QStringList &available)
{
    // Every preferred code is tried before any system language; the first that maps to an
    // available language wins.
    for (const QStringList *list : {&preferred, &systemLanguages}) {
        for (const QString &code : *list) {
            const QString language = translationLanguageFor(code, available);
            if (!language.isEmpty())
                return language;
        }
    }
    // Nothing matched, so the source texts are used.
    return kSource;
}

QStringList availableTranslationLanguages(const QString &folder)
{
    QStringList languages;
    // "*_*.qm" takes any file name with an underscore; a language found in several files is listed
    // once, in name order.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString language = languageOfFile(QFileInfo(name).completeBaseName());
        if (!languages.contains(language))
            languages << language;
    }
    return languages;
}

QString installTranslations(QObject *owner, const QStringList &preferred, const QString &folder)
{
    const QString language =
        chooseInterfaceLanguage(preferred, QLocale::system().uiLanguages(), availableTranslationLanguages(folder));
    // Installed later means asked first: the chosen language, then English, then the Slovak tables.
    QStringList files = translationFiles(folder, kSource);
    // For Slovak only the Slovak tables go in; choosing English adds the English files once, not
    // twice.
    if (language != kSource)
        files += translationFiles(folder, kFallback);
    if (language != kSource && language != kFallback)
        files += translationFiles(folder, language);
    for (const QString &file : files)
        installTranslationFile(owner, file);
    // Qt's own texts: ours first, so that Qt's translations are asked first and ours fill their gaps.
    installOwnQtTexts(owner, language, folder);
    // The results of both Qt installs are ignored; a missing table only logs, or fails quietly for
    // our own file.
    installQtTranslations(owner, language);
    return language;
}

bool installOwnQtTexts(QObject *owner, const QString &language, const QString &folder)
{
    // Looked for in the folder's qt subfolder; a missing file returns false without a warning,
    // unlike a file that exists but cannot load.
    const QString file = folder + QStringLiteral("/qt/qtbase_") + language + QStringLiteral(".qm");
    return QFileInfo::exists(file) && installTranslationFile(owner, file);
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installQtTranslations(QObject *owner, const QString &language, const QString &folder)
{
    auto *translator = new QTranslator(owner);
    // "pt_BR" finds qtbase_pt_BR.qm, "en_US" qtbase_en.qm.
    if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    qCWarning(lcTranslation) << "no translations of Qt's own texts for" << language << "in" << folder;
    delete translator;
    return false;
}

QLocale interfaceLocale(const QString &language, const QLocale &system)
{
    const auto [code, region] = languageAndRegion(language);
    // Plain "en" takes British conventions, while "en_US" keeps its own.
    const QLocale chosen(code == kFallback && region.isEmpty() ? QStringLiteral("en_GB") : language);
    // A region given with the language is kept as it is.
    if (!region.isEmpty())
        return chosen;
    // If the language matches the system's, the system locale is used with its own region; for
    // example, "de" on a de_AT system gives de_AT.
    if (chosen.language() == system.language())
        return system;
    // Otherwise the system's region is borrowed when QLocale supports that pairing, so "fr" on a
    // de_CH system gives fr_CH; when QLocale substitutes another region, the chosen locale is used
    // as it is.
    const QLocale withSystemRegion(chosen.language(), system.territory());
    return withSystemRegion.territory() == system.territory() ? withSystemRegion : chosen;
}

} // namespace tolm
