#include "support/TranslationFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tolm::test {

namespace {
const QString kLupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
} // namespace

TsMessages readTsFile(const QString &path)
{
    TsMessages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Texts with a count hold one form per plural; they are read as one text.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.insert({context, source}, unfinished ? QString() : text);
        }
    }
    return messages;
}

QString tsFilePath(const QString &folder, const QString &language)
{
    return sourceDir() + QStringLiteral("/translations/") + QString(folder).replace(u'/', u'_') + u'_' + language +
           QStringLiteral(".ts");
}

namespace {
const QString kLrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
} // namespace

bool haveLrelease()
{
    return QFileInfo::exists(kLrelease);
}

void compileTranslations(const QString &folder)
{
    const QDir sources(sourceDir() + QStringLiteral("/translations"));
    for (const QString &ts : sources.entryList({QStringLiteral("*.ts")})) {
        const QString qm = QDir(folder).filePath(QString(ts).replace(QStringLiteral(".ts"), QStringLiteral(".qm")));
        if (runProgram(kLrelease, {QStringLiteral("-silent"), sources.filePath(ts), QStringLiteral("-qm"), qm}) != 0)
            ADD_FAILURE() << "lrelease failed for " << ts.toStdString();
    }
}

bool haveLupdate()
{
    return QFileInfo::exists(kLupdate);
}

QStringList missingTranslations(const QString &folder)
{
    QTemporaryDir dir;
    const QString scanned = dir.filePath(QStringLiteral("scan_en.ts"));
    if (runProgram(kLupdate, {"-silent", "-locations", "none", "-source-language", "sk", "-I", sourceDir() + "/src",
                              sourceDir() + "/src/" + folder, "-ts", scanned}) != 0)
        return {QStringLiteral("lupdate failed on src/") + folder};
    const TsMessages inSource = readTsFile(scanned);
    if (inSource.isEmpty())
        return {QStringLiteral("no texts found in src/") + folder};
    const TsMessages english = readTsFile(tsFilePath(folder, QStringLiteral("en")));
    const TsMessages slovak = readTsFile(tsFilePath(folder, QStringLiteral("sk")));
    QStringList missing;
    for (auto it = inSource.cbegin(); it != inSource.cend(); ++it) {
        const auto &[context, source] = it.key();
        if (english.value(it.key()).isEmpty())
            missing.append(QStringLiteral("no English text: ") + context + QStringLiteral(" | ") + source);
        if (context == QLatin1String("keys") && slovak.value(it.key()).isEmpty())
            missing.append(QStringLiteral("no Slovak text: ") + source);
    }
    return missing;
}

} // namespace tolm::test
