#include "shell/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslation, "tolm.translation")

namespace tolm {

static QString languageOf(const QString &code)
{
    QString lang = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return lang.toLower();
}

QString chooseInterfaceLanguage(const QStringList &preferred, const QStringList &systemLanguages,
                                const QStringList &available)
{
    for (const QStringList *list : {&preferred, &systemLanguages}) {
        for (const QString &code : *list) {
            const QString lang = languageOf(code);
            if (lang == QLatin1String("sk") || available.contains(lang))
                return lang;
        }
    }
    return QStringLiteral("sk");
}

static QStringList translationFiles(const QString &folder, const QString &language)
{
    QStringList files;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        files << folder + QLatin1Char('/') + name;
    return files;
}

QStringList availableTranslationLanguages(const QString &folder)
{
    QStringList languages;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString lang = name.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        if (!languages.contains(lang))
            languages << lang;
    }
    return languages;
}

QString installTranslations(QObject *owner, const QStringList &preferred, const QString &folder)
{
    const QString language =
        chooseInterfaceLanguage(preferred, QLocale::system().uiLanguages(), availableTranslationLanguages(folder));
    QStringList files = translationFiles(folder, QStringLiteral("sk"));
    if (language != QLatin1String("sk"))
        files += translationFiles(folder, language);
    for (const QString &file : files) {
        auto *translator = new QTranslator(owner);
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
        else {
            qCWarning(lcTranslation) << "cannot load translations" << file;
            delete translator;
        }
    }
    return language;
}

} // namespace tolm
