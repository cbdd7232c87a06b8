#include "TranslationFiles.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tolm::test {

namespace {
const QString kLupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
}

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
            const QString text = xml.readElementText();
            messages.insert({context, source}, unfinished ? QString() : text);
        }
    }
    return messages;
}

bool haveLupdate()
{
    return QFileInfo::exists(kLupdate);
}

TsMessages sourceTexts(const QString &folder)
{
    QTemporaryDir dir;
    const QString scanned = dir.filePath(QStringLiteral("scan_en.ts"));
    if (runProgram(kLupdate, {"-silent", "-locations", "none", "-source-language", "sk", "-I", sourceDir() + "/src",
                              sourceDir() + "/src/" + folder, "-ts", scanned}) != 0)
        return {};
    return readTsFile(scanned);
}

} // namespace tolm::test
