#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tolm::test {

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

// True when lrelease is installed (compileTranslations needs it).
bool haveLrelease();

// Compiles every translations/*.ts of the sources into `folder` (as the build does for the program),
// for tests that show screens in a language with installTranslations(owner, languages, folder).
void compileTranslations(const QString &folder);

} // namespace tolm::test
