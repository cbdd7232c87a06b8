// The restart starts this program's own executable with its path handed over as it is: paths with
// blanks and quotes start the same program, and nothing is read by a shell.
#include "model/MemoryPreferences.h"
#include "settings/AppLanguage.h"
#include "settings/AppRelauncher.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// The launcher receives the path and arguments untouched, quotes, apostrophes and blanks included.
// The running copy stops answering before the launch and quits only after a launch that returned
// true. An empty string from relaunch means success.
TEST(Relaunch, TheProgramPathAndArgumentsReachTheLauncherUnchangedAndTheRunningCopyQuits)
{
    QStringList order;
    QString program;
    QStringList arguments;
    AppRelauncher relauncher({QStringLiteral("/home/ja/My \"Apps\"/Tolm 'new'/tolm"),
                              QStringList{"--x y"},
                              [&](const QString &p, const QStringList &a, QString *) {
                                  order << "launch";
                                  program = p;
                                  arguments = a;
                                  return true;
                              },
                              [&] { order << "stop answering"; },
                              [&] { order << "quit"; },
                              {}});
    EXPECT_EQ(relauncher.relaunch(), QString());
    EXPECT_EQ(program, QStringLiteral("/home/ja/My \"Apps\"/Tolm 'new'/tolm"));
    EXPECT_EQ(arguments, QStringList{"--x y"});
    EXPECT_EQ(order, QStringList({"stop answering", "launch", "quit"}));
}

// The launch slot is left empty, and a real process is started from a folder whose name holds
// quotes, an apostrophe, a command substitution and a semicolon.
TEST(Relaunch, AProgramInAFolderWithBlanksAndQuotesIsReallyStarted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Tolm \"beta\" it's $(touch x); here"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/tolm copy");
    const QString marker = dir.filePath(QStringLiteral("started"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Records its own path and arguments, one per line.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$TOLM_RELAUNCH_MARKER\"\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The marker path reaches the script through the environment; it is set before relaunch and
    // removed afterwards.
    qputenv("TOLM_RELAUNCH_MARKER", QFile::encodeName(marker));
    int quits = 0;
    // Only the quit callback is given here.
    AppRelauncher relauncher({program, QStringList{QStringLiteral("a b")}, {}, {}, [&] { ++quits; }, {}});
    EXPECT_EQ(relauncher.relaunch(), QString());
    qunsetenv("TOLM_RELAUNCH_MARKER");
    EXPECT_EQ(quits, 1);
    // The started process runs on its own, so the test polls for up to 10000 ms until the marker
    // has content.
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo(marker).size() > 0; }, 10000));
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The script prints $0 and then each argument on its own line. This exact text shows that the
    // path and the single argument "a b" arrived as whole words.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), program + QStringLiteral("\na b\n"));
    // Had the path passed through a shell, the $(touch x) in the folder name would have created x
    // in that folder or in the working directory.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/x"))); // nothing in the path was run
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x")));
}

// A path that does not exist makes relaunch return a non-empty message. Quit is not called, and
// the copy answers again after it stopped answering.
TEST(Relaunch, AProgramThatCannotStartLeavesTheRunningCopyAndSaysWhy)
{
    int quits = 0;
    QStringList steps;
    AppRelauncher relauncher({QStringLiteral("/nonexistent/tolm"),
                              {},
                              {},
                              [&] { steps << "stop answering"; },
                              [&] { ++quits; },
                              [&] { steps << "answer again"; }});
    EXPECT_FALSE(relauncher.relaunch().isEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(steps, QStringList({"stop answering", "answer again"}));
}

// No stored value, or any code not in the options such as klingon, reads back as system, while
// each listed code round-trips unchanged. The twelve options start with system.
TEST(AppLanguageChoice, UnknownStoredCodesReadAsTheSystemsLanguage)
{
    MemoryPreferences preferences;
    EXPECT_EQ(storedAppLanguage(preferences), QStringLiteral("system"));
    for (const char *code : {"sk", "en-US", "pt-BR", "ja"}) {
        storeAppLanguage(preferences, QString::fromLatin1(code));
        EXPECT_EQ(storedAppLanguage(preferences), QString::fromLatin1(code));
    }
    preferences.setValue(QString::fromLatin1(kAppLanguageKey), QStringLiteral("klingon"));
    EXPECT_EQ(storedAppLanguage(preferences), QStringLiteral("system"));
    QStringList codes;
    for (const AppLanguageOption &option : appLanguageOptions())
        codes << option.code;
    EXPECT_EQ(codes, QStringList({"system", "sk", "en", "en-US", "de", "cs", "fr", "es", "it", "ja", "pt-BR", "ru"}));
}

} // namespace
