#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tolm::test {

// One message of a Qt Linguist file: a text with a count holds one form per plural.
struct TsEntry {
    bool numerus = false;
    bool finished = false;
    QStringList forms;
};
using TsEntries = QMap<QPair<QString, QString>, TsEntry>; // (context, source) → entry
TsEntries readTsEntries(const QString &path);

// The messages of a Qt Linguist file: (context, source) → translation; unfinished ones read empty.
using TsMessages = QMap<QPair<QString, QString>, QString>;
TsMessages readTsFile(const QString &path);

// The path of a subsystem's translation file ("reports", "en" → translations/reports_en.ts).
QString tsFilePath(const QString &folder, const QString &language);

// True when lupdate is installed (the check below needs it).
bool haveLupdate();

// What is missing for the texts of src/<folder> (found with lupdate): every text without an English
// translation, every snake_case key without a Slovak one. Empty when nothing is missing.
QStringList missingTranslations(const QString &folder);

// The subsystems that keep translation files ("shell", "invoicing/forms"…), from translations/*_sk.ts.
QStringList translatedFolders();

// What is wrong with one language's translations of src/<folder>: a text without a finished
// translation, a plural form missing or empty, a form whose placeholders (%1…%99, %L1, %n) differ
// from the source's (for a key, from its Slovak text). For "sk" only the keys and the texts with a
// count are checked: the other sources are the Slovak texts. Empty when nothing is wrong.
QStringList translationFaults(const QString &folder, const QString &language);
// The same check over messages already read: the texts in the source, the language's and the Slovak file's.
QStringList translationFaults(const TsEntries &inSource, const TsEntries &translated, const TsEntries &slovak,
                              const QString &language);

} // namespace tolm::test
