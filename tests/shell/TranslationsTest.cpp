#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace tolm;

namespace {
const QString kLupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
const QString kLrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");

// (context, source) -> translation; unfinished translations read as empty.
QMap<QPair<QString, QString>, QString> readTs(const QString &path)
{
    QMap<QPair<QString, QString>, QString> messages;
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

QString tsFile(const char *name)
{
    return test::sourceDir() + QStringLiteral("/translations/") + QLatin1String(name);
}
} // namespace

// Every subsystem with translations (translations/<folder>_en.ts, the folder's "/" written as "_").
TEST(Translations, EveryTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!QFileInfo::exists(kLupdate))
        GTEST_SKIP() << "lupdate is not installed";
    const QStringList englishFiles =
        QDir(test::sourceDir() + QStringLiteral("/translations")).entryList({QStringLiteral("*_en.ts")});
    ASSERT_TRUE(englishFiles.contains(QStringLiteral("shell_en.ts")));
    for (const QString &englishFile : englishFiles) {
        const QString name = englishFile.chopped(int(qstrlen("_en.ts")));
        const QString folder = test::sourceDir() + QStringLiteral("/src/") + QString(name).replace(u'_', u'/');
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFileInfo(folder).isDir());
        QTemporaryDir dir;
        const QString scanned = dir.filePath(QStringLiteral("scan_en.ts"));
        ASSERT_EQ(test::runProgram(kLupdate, {"-silent", "-locations", "none", "-source-language", "sk", "-I",
                                              test::sourceDir() + "/src", folder, "-ts", scanned}),
                  0);
        const auto inSource = readTs(scanned);
        ASSERT_FALSE(inSource.isEmpty());
        const auto english = readTs(tsFile(qPrintable(name + QStringLiteral("_en.ts"))));
        const auto slovak = readTs(tsFile(qPrintable(name + QStringLiteral("_sk.ts"))));
        for (auto it = inSource.cbegin(); it != inSource.cend(); ++it) {
            const auto &[context, source] = it.key();
            EXPECT_FALSE(english.value(it.key()).isEmpty())
                << "no English text: " << context.toStdString() << " | " << source.toStdString();
            if (context == QLatin1String("keys")) {
                EXPECT_FALSE(slovak.value(it.key()).isEmpty()) << "no Slovak text: " << source.toStdString();
            }
        }
    }
}

TEST(Translations, TheChosenLanguageIsLoadedOverTheSlovakKeys)
{
    if (!QFileInfo::exists(kLrelease))
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    for (const char *name : {"shell_sk", "shell_en"})
        ASSERT_EQ(test::runProgram(kLrelease, {"-silent", tsFile(name) + QStringLiteral(".ts"), "-qm",
                                               dir.filePath(QLatin1String(name) + ".qm")}),
                  0);
    EXPECT_EQ(availableTranslationLanguages(dir.path()), QStringList({"en", "sk"}));
    {
        QObject owner;
        EXPECT_EQ(installTranslations(&owner, {"sk-SK"}, dir.path()), QStringLiteral("sk"));
        EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Cieľ splnený"));
        EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Ukončiť"));
    }
    {
        QObject owner;
        EXPECT_EQ(installTranslations(&owner, {"en-GB"}, dir.path()), QStringLiteral("en"));
        EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Goal reached"));
        EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Quit"));
    }
    // Gone with their owner.
    EXPECT_EQ(QCoreApplication::translate("tolm::StatusTray", "Ukončiť"), QStringLiteral("Ukončiť"));
}
