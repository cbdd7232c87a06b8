/*
 * Checks a subsystem's Qt Linguist files against the texts its source holds. readTsEntries parses
 * a .ts file into entries keyed by (context, source), and scanSource runs lupdate on src/<folder>
 * into a temporary file and parses that the same way, so source texts and translated texts share
 * keys. missingTranslations and translationFaults walk the scanned keys and look each one up in
 * the files that tsFilePath names. The scan needs the lupdate binary that haveLupdate looks for.
 */
#include "support/TranslationFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tolm::test {

namespace {
const QString kLupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
} // namespace

TsEntries readTsEntries(const QString &path)
{
    TsEntries entries;
    QFile file(path);
    // An unreadable or absent file yields no entries, which callers cannot tell apart from a file
    // with no messages.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool numerus = false;
    // The reader stops at the end or at the first XML error, so a malformed file returns the
    // entries parsed before the error.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // context and numerus carry over from the latest <name> and <message>, so each
        // <translation> is keyed by the context and source that precede it.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            TsEntry entry;
            entry.numerus = numerus;
            // Any type attribute, such as unfinished, vanished or obsolete, marks the translation
            // as not finished.
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!numerus)
                entry.forms << xml.readElementText();
            // A plural translation holds one child per form, and each is read in order until the
            // translation's end tag.
            while (numerus && xml.readNextStartElement())
                entry.forms << xml.readElementText();
            // A second message with the same context and source replaces the first.
            entries.insert({context, source}, entry);
        }
    }
    return entries;
}

TsMessages readTsFile(const QString &path)
{
    TsMessages messages;
    const TsEntries entries = readTsEntries(path);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        messages.insert(it.key(), it->finished ? it->forms.join(QString()) : QString());
    return messages;
}

QString tsFilePath(const QString &folder, const QString &language)
{
    // Slashes of a nested folder become underscores: "invoicing/forms" with "sk" gives
    // translations/invoicing_forms_sk.ts.
    return sourceDir() + QStringLiteral("/translations/") + QString(folder).replace(u'/', u'_') + u'_' + language +
           QStringLiteral(".ts");
}

bool haveLupdate()
{
    // Only this fixed path counts; an lupdate elsewhere on PATH is not found.
    return QFileInfo::exists(kLupdate);
}

namespace {

// The texts of src/<folder> as lupdate finds them; an error message when it finds none. Each folder
// is scanned once per test program.
TsEntries scanSource(const QString &folder, QString *error)
{
    static QHash<QString, TsEntries> scanned;
    // Only a successful scan is cached, so a folder that fails runs lupdate again on each call.
    if (scanned.contains(folder))
        return scanned.value(folder);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan_en.ts"));
    // No source locations are written, so entries differ only by context and source, and the
    // source texts are declared Slovak. The temporary directory and its file are removed when the
    // function returns.
    if (runProgram(kLupdate, {"-silent", "-locations", "none", "-source-language", "sk", "-I", sourceDir() + "/src",
                              sourceDir() + "/src/" + folder, "-ts", file}) != 0) {
        *error = QStringLiteral("lupdate failed on src/") + folder;
        return {};
    }
    const TsEntries entries = readTsEntries(file);
    // On success error is left as the caller passed it, so callers pass an empty string and test
    // it afterwards.
    if (entries.isEmpty())
        *error = QStringLiteral("no texts found in src/") + folder;
    else
        scanned.insert(folder, entries);
    return entries;
}

// The placeholders of a text, each once: "%1 z %2 (%n)" -> {"%1", "%2", "%n"}.
QSet<QString> placeholdersOf(const QString &text)
{
    // Matches %1 to %99 and %n, each with an optional L; %L1 and %1 count as different
    // placeholders.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The plural forms each language has (Qt's rules): Slovak, Czech and Russian tell one, a few and
// many apart; Japanese has a single form.
qsizetype pluralFormsOf(const QString &language)
{
    static const QStringList three = {"sk", "cs", "ru"};
    if (three.contains(language))
        return 3;
    return language == QLatin1String("ja") ? 1 : 2;
}

} // namespace

QStringList missingTranslations(const QString &folder)
{
    QString error;
    const TsEntries inSource = scanSource(folder, &error);
    if (!error.isEmpty())
        return {error};
    // A message absent from a file reads as empty, so a text that lupdate finds but the file lacks
    // is reported like an unfinished one.
    const TsMessages english = readTsFile(tsFilePath(folder, QStringLiteral("en")));
    const TsMessages slovak = readTsFile(tsFilePath(folder, QStringLiteral("sk")));
    QStringList missing;
    for (auto it = inSource.cbegin(); it != inSource.cend(); ++it) {
        const auto &[context, source] = it.key();
        if (english.value(it.key()).isEmpty())
            missing.append(QStringLiteral("no English text: ") + context + QStringLiteral(" | ") + source);
        // Only texts in the keys context need a Slovak translation.
        if (context == QLatin1String("keys") && slovak.value(it.key()).isEmpty())
            missing.append(QStringLiteral("no Slovak text: ") + source);
    }
    return missing;
}


QStringList translatedFolders()
{
    QStringList folders;
    const QStringList names =
        QDir(sourceDir() + QStringLiteral("/translations")).entryList({QStringLiteral("*_sk.ts")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // For "invoicing_forms_sk.ts" the base is "invoicing_forms".
        const QString base = name.chopped(int(qstrlen("_sk.ts")));
        // A folder's underscores stand for the slashes of its path ("invoicing_forms").
        const QString nested = QString(base).replace(u'_', u'/');
        // The slashed form is used only when src holds that nested directory. Otherwise the name
        // stays as written, so a folder whose own name has underscores is kept.
        folders << (QFileInfo(sourceDir() + QStringLiteral("/src/") + nested).isDir() ? nested : base);
    }
    return folders;
}

QStringList translationFaults(const TsEntries &inSource, const TsEntries &translated, const TsEntries &slovak,
                              const QString &language)
{
    const bool isSource = language == QLatin1String("sk");
    QStringList faults;
    for (auto it = inSource.cbegin(); it != inSource.cend(); ++it) {
        const auto &[context, source] = it.key();
        const bool isKey = context == QLatin1String("keys");
        // For Slovak a plain text needs no check, because its source is the Slovak text itself.
        if (isSource && !isKey && !it->numerus)
            continue;
        const QString where = language + QStringLiteral(": ") + context + QStringLiteral(" | ") + source;
        // A key missing from the translated file yields a default entry that is not finished, and
        // it is reported as not translated.
        const TsEntry entry = translated.value(it.key());
        if (!entry.finished || entry.forms.isEmpty() || entry.forms.contains(QString())) {
            faults << QStringLiteral("not translated: ") + where;
            continue;
        }
        // Example: a counted text needs three forms in Czech, one in Japanese and two in English.
        if (it->numerus && entry.forms.size() != pluralFormsOf(language))
            faults << QStringLiteral("plural forms: ") + where;
        // A key's placeholders are those of its Slovak text.
        const QString reference = isKey ? slovak.value(it.key()).forms.value(0) : source;
        for (const QString &form : entry.forms) {
            // Sets are compared, so order and repetition do not matter: "%2 of %1" matches "%1 of
            // %2". Each differing form is reported on its own.
            if (placeholdersOf(form) != placeholdersOf(reference))
                faults << QStringLiteral("placeholders: ") + where + QStringLiteral(" -> ") + form;
        }
    }
    return faults;
}

QStringList translationFaults(const QString &folder, const QString &language)
{
    QString error;
    const TsEntries inSource = scanSource(folder, &error);
    if (!error.isEmpty())
        return {error};
    // Both files are parsed again on every call; only the source scan is cached.
    return translationFaults(inSource, readTsEntries(tsFilePath(folder, language)),
                             readTsEntries(tsFilePath(folder, QStringLiteral("sk"))), language);
}

} // namespace tolm::test
