/*
 * Tests how the shell finds, chooses and loads its translations. Language codes from the system or
 * the settings are mapped onto the languages that have files, and a preferred language is chosen
 * over the system's. Compiled tables are loaded so that a missing text falls back through English
 * to the Slovak source, and they are removed with their owner. The tests also cover the locale
 * that dates follow and the plural form a count selects. Most loading tests compile tiny
 * translation files with lrelease into a temporary folder and skip when lrelease is absent.
 */
#include "shell/Translation.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"
#include "support/TranslationFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

using namespace tolm;

namespace {
// This is a fixed absolute path. Tests that use it check that it exists first and skip otherwise.
const QString kLrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");

// Returns the path without an extension; callers append ".ts".
QString tsFile(const char *name)
{
    return test::sourceDir() + QStringLiteral("/translations/") + QLatin1String(name);
}

// Writes a small translation file and compiles it into <dir>/<name>.qm.
void compile(const QTemporaryDir &dir, const QString &name, const QString &language,
             const QList<std::array<const char *, 3>> &messages)
{
    // The header carries the given language, and the source language is always "sk".
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                                "language=\"%1\" sourcelanguage=\"sk\">\n")
                     .arg(language);
    // Each message gets its own context element. Texts are inserted without XML escaping, so they
    // must not contain '<' or '&'.
    for (const auto &[context, source, translation] : messages)
        ts += QStringLiteral("<context><name>%1</name><message><source>%2</source><translation>%3</translation>"
                             "</message></context>\n")
                  .arg(QLatin1String(context), QString::fromUtf8(source), QString::fromUtf8(translation));
    ts += QStringLiteral("</TS>\n");
    // The .ts file is written into the same temporary folder, next to the .qm it is compiled into.
    QFile file(dir.filePath(name + QStringLiteral(".ts")));
    // An ASSERT inside this void helper leaves only the helper; the calling test continues and
    // fails on the missing table.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ts.toUtf8());
    file.close();
    ASSERT_EQ(test::runProgram(kLrelease, {"-silent", file.fileName(), "-qm", dir.filePath(name + ".qm")}), 0);
}
} // namespace

// A system language code is mapped onto the language of an available translation file.
TEST(Translations, EachLanguageCodeFindsItsFiles)
{
    // Resolved in cases such as these: a region is dropped ("de-AT" → "de"), any American English
    // uses en_US ("en-CA" → "en_US"), and any Portuguese uses pt_BR ("pt-PT" → "pt_BR"). An empty
    // result means no file fits, as for "pl-PL" and "".
    const QStringList available = {"sk", "en", "en_US", "de", "cs", "fr", "es", "it", "ja", "pt_BR", "ru"};
    const struct {
        const char *code;
        const char *language;
    } cases[] = {
        {"sk", "sk"},       {"sk-SK", "sk"},    {"en", "en"},       {"en-GB", "en"},      {"en-IE", "en"},
        {"en-US", "en_US"}, {"en_US", "en_US"}, {"en-CA", "en_US"}, {"de-AT", "de"},      {"de-Latn-CH", "de"},
        {"cs", "cs"},       {"fr-CA", "fr"},    {"ja-JP", "ja"},    {"pt-BR", "pt_BR"},   {"pt-PT", "pt_BR"},
        {"pt", "pt_BR"},    {"ru-RU", "ru"},    {"es-419", "es"},   {"it-IT", "it"},      {"pl-PL", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translationLanguageFor(QLatin1String(c.code), available), QLatin1String(c.language)) << c.code;
    // Without files of its own, American English is shown in the British.
    EXPECT_EQ(translationLanguageFor(QStringLiteral("en-US"), {"sk", "en"}), QStringLiteral("en"));
}

// Checks the order in which the interface language is chosen.
TEST(Translations, ThePreferredLanguageWinsOverTheSystemsAndSlovakIsTheLastResort)
{
    const QStringList available = {"sk", "en", "en_US", "de", "ja"};
    // The preferred "de" wins even though the system lists "ja-JP" first.
    EXPECT_EQ(chooseInterfaceLanguage({"de"}, {"ja-JP", "en-US"}, available), QStringLiteral("de"));
    // "Podľa systému": no preferred language, the system's first one that has files.
    EXPECT_EQ(chooseInterfaceLanguage({}, {"pl-PL", "ja-JP", "en-US"}, available), QStringLiteral("ja"));
    // "en-US" comes first in the system's list, so the regional file is chosen over plain "en".
    EXPECT_EQ(chooseInterfaceLanguage({}, {"en-US", "en"}, available), QStringLiteral("en_US"));
    // Neither the preferred "pl" nor the system's "hu-HU" has a file, so the choice falls to "sk".
    EXPECT_EQ(chooseInterfaceLanguage({"pl"}, {"hu-HU"}, available), QStringLiteral("sk"));
}

TEST(Translations, FilesOfRegionalLanguagesAreToldApart)
{
    if (!QFileInfo::exists(kLrelease))
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    // The file is compiled as en_GB but named with the suffix "en", and that suffix is what is
    // listed. This shows that the language comes from the file name.
    compile(dir, "invoicing_forms_en", "en_GB", {{{"A", "Farba", "Colour"}}});
    compile(dir, "invoicing_forms_en_US", "en_US", {{{"A", "Farba", "Color"}}});
    compile(dir, "invoicing_forms_pt_BR", "pt_BR", {{{"A", "Farba", "Cor"}}});
    compile(dir, "invoicing_forms_sk", "sk", {});
    // The languages are the name suffixes of the .qm files in sorted order. The .ts files beside
    // them add no second entry.
    EXPECT_EQ(availableTranslationLanguages(dir.path()), QStringList({"en", "en_US", "pt_BR", "sk"}));
    const struct {
        QStringList preferred;
        const char *shown;
    } cases[] = {{{"en-GB"}, "Colour"}, {{"en-US"}, "Color"}, {{"pt-BR"}, "Cor"}, {{"sk"}, "Farba"}};
    for (const auto &c : cases) {
        // A fresh owner for each case. When it is destroyed, that case's tables go too, so the
        // next case starts without them.
        QObject owner;
        installTranslations(&owner, c.preferred, dir.path());
        EXPECT_EQ(QCoreApplication::translate("A", "Farba"), QString::fromUtf8(c.shown)) << c.preferred.join(u',').toStdString();
    }
}

// Checks the fallback order when the chosen language lacks a text.
TEST(Translations, AMissingTextFallsBackToEnglishThenToTheSlovakSource)
{
    if (!QFileInfo::exists(kLrelease))
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    // Slovak translates only the key, English has the key and two texts, and German has only
    // "Ukončiť".
    compile(dir, "shell_sk", "sk", {{{"keys", "goal_reached", "Cieľ splnený"}}});
    compile(dir, "shell_en", "en_GB",
            {{{"keys", "goal_reached", "Goal reached"}}, {{"A", "Ukončiť", "Quit"}}, {{"A", "Otvoriť", "Open"}}});
    compile(dir, "shell_de", "de_DE", {{{"A", "Ukončiť", "Beenden"}}});
    QObject owner;
    // The call returns the language it chose: "de" for "de-DE".
    EXPECT_EQ(installTranslations(&owner, {"de-DE"}, dir.path()), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("A", "Ukončiť"), QStringLiteral("Beenden"));
    // German lacks "Otvoriť", so the English table answers.
    EXPECT_EQ(QCoreApplication::translate("A", "Otvoriť"), QStringLiteral("Open"));
    // The key is found in English, which comes before the Slovak key table.
    EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Goal reached"));
    // No table has this text, so the Slovak source is shown as it is.
    EXPECT_EQ(QCoreApplication::translate("A", "Zavrieť"), QStringLiteral("Zavrieť"));
}

TEST(Translations, EveryShellTextHasAnEnglishTextAndEveryKeyASlovakOne)
{
    if (!test::haveLupdate())
        GTEST_SKIP() << "lupdate is not installed";
    // Expects an empty list of missing texts for the "shell" folder; any entry names a text
    // without English or a key without Slovak.
    EXPECT_EQ(test::missingTranslations(QStringLiteral("shell")), QStringList());
}

TEST(Translations, TheChosenLanguageIsLoadedOverTheSlovakKeys)
{
    if (!QFileInfo::exists(kLrelease))
        GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    // Compiles the project's own shell_sk and shell_en files, not made-up ones.
    for (const char *name : {"shell_sk", "shell_en"})
        ASSERT_EQ(test::runProgram(kLrelease, {"-silent", tsFile(name) + QStringLiteral(".ts"), "-qm",
                                               dir.filePath(QLatin1String(name) + ".qm")}),
                  0);
    EXPECT_EQ(availableTranslationLanguages(dir.path()), QStringList({"en", "sk"}));
    {
        QObject owner;
        EXPECT_EQ(installTranslations(&owner, {"sk-SK"}, dir.path()), QStringLiteral("sk"));
        // The Slovak table turns the key into a readable Slovak text.
        EXPECT_EQ(QCoreApplication::translate("keys", "goal_reached"), QStringLiteral("Cieľ splnený"));
        // The Slovak table has no entry for this text, so the source comes back unchanged.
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

// Checks the locale that dates follow: the interface language, taken in the system's region where
// Qt has such a locale.
TEST(Translations, DatesFollowTheInterfaceLanguageInTheSystemsRegion)
{
    struct Case {
        const char *language;
        const char *system;
        const char *locale;
    };
    for (const Case &c : {
             Case{"de", "fr_CH", "de_CH"},    // the language in the system's region
             Case{"en", "de_DE", "en_DE"},    //
             Case{"de", "de_AT", "de_AT"},    // the system speaks it: its own formats
             Case{"de", "sk_SK", "de_DE"},    // no German locale for Slovakia: Germany's
             Case{"en", "sk_SK", "en_GB"},    // British English's own
             Case{"sk", "de_AT", "sk_SK"},    //
             Case{"ja", "sk_SK", "ja_JP"},    //
             Case{"en", "en_US", "en_US"},    // the system's English wins over the plain file
             Case{"en_US", "sk_SK", "en_US"}, // a regional file keeps its region
             Case{"pt_BR", "pt_PT", "pt_BR"}, //
         }) {
        SCOPED_TRACE(c.language + std::string(" on ") + c.system);
        // Compares by locale name, so "de_CH" means German formats for Switzerland.
        EXPECT_EQ(interfaceLocale(QLatin1String(c.language), QLocale(QLatin1String(c.system))).name(),
                  QLatin1String(c.locale));
    }
    // German month names in a German interface on a Slovak system.
    EXPECT_EQ(interfaceLocale(QStringLiteral("de"), QLocale(QStringLiteral("sk_SK"))).monthName(3),
              QStringLiteral("März"));
}

// Checks that a count picks the plural form of its number.
TEST(Translations, CountedTextsTakeTheFormOfTheirNumber)
{
    struct Case {
        const char *context;
        const char *source;
        // The three forms Slovak needs, shown for the counts 1, 2 and 5.
        std::array<const char *, 3> slovak; // for 1, 2 and 5
        std::array<const char *, 2> german; // for 1 and 2
    };
    const Case cases[] = {
        {"tolm::ClientRowView", "%n zákazok", {"1 zákazka", "2 zákazky", "5 zákaziek"}, {"1 Auftrag", "2 Aufträge"}},
        {"tolm::GroupExportView", "%n projektov", {"1 projekt", "2 projekty", "5 projektov"}, {"1 Projekt", "2 Projekte"}},
        {"tolm::ProjectListSheets",
         "Skupina \"%1\" obsahuje %n projektov. Čo chceš urobiť?",
         {"Skupina \"%1\" obsahuje 1 projekt. Čo chceš urobiť?", "Skupina \"%1\" obsahuje 2 projekty. Čo chceš urobiť?",
          "Skupina \"%1\" obsahuje 5 projektov. Čo chceš urobiť?"},
         {"Die Gruppe „%1“ enthält 1 Projekt. Was möchtest du tun?",
          "Die Gruppe „%1“ enthält 2 Projekte. Was möchtest du tun?"}},
        {"tolm::ProjectListSheets",
         "Vymazať %n projekty?",
         {"Vymazať 1 projekt?", "Vymazať 2 projekty?", "Vymazať 5 projektov?"},
         {"1 Projekt löschen?", "2 Projekte löschen?"}},
        {"keys", "%n sessions", {"1 session", "2 sessions", "5 sessions"}, {"1 Sitzung", "2 Sitzungen"}},
        {"tolm::BulkEditBar", "%n vybraných", {"1 vybraný", "2 vybrané", "5 vybraných"}, {"1 ausgewählt", "2 ausgewählt"}},
        {"tolm::DocumentSummaryTexts", "%n dokladov", {"1 doklad", "2 doklady", "5 dokladov"}, {"1 Beleg", "2 Belege"}},
        {"tolm::BulkExportTexts",
         "%n dokladov bude exportovaných",
         {"1 doklad bude exportovaný", "2 doklady budú exportované", "5 dokladov bude exportovaných"},
         {"1 Beleg wird exportiert", "2 Belege werden exportiert"}},
    };
    // The count passed as n selects the plural form and replaces %n.
    const auto counted = [](const Case &c, int n) {
        return QCoreApplication::translate(c.context, c.source, nullptr, n);
    };
    // These forms come from the Slovak tables already installed for the test program. The source
    // alone would give "1 zákazok".
    for (const Case &c : cases) {
        EXPECT_EQ(counted(c, 1), QString::fromUtf8(c.slovak[0])) << c.source;
        EXPECT_EQ(counted(c, 2), QString::fromUtf8(c.slovak[1])) << c.source;
        EXPECT_EQ(counted(c, 5), QString::fromUtf8(c.slovak[2])) << c.source;
    }
    // German replaces the program's tables until the end of the test, when they come back.
    test::ScopedInterfaceLanguage german(QStringLiteral("de"));
    // Without German loaded, the checks below would compare German text with Slovak.
    ASSERT_TRUE(german.isLoaded());
    for (const Case &c : cases) {
        // German has two forms, so the count 5 is not checked.
        EXPECT_EQ(counted(c, 1), QString::fromUtf8(c.german[0])) << c.source;
        EXPECT_EQ(counted(c, 2), QString::fromUtf8(c.german[1])) << c.source;
    }
}
