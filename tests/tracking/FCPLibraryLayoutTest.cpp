/*
 * Exercises the Final Cut Pro library helpers against real folders built in a temporary directory.
 * It covers the name checks on plain strings, findLibraryForProject walking a list of library
 * folders in order, and detectViaModificationTime picking the project whose event files were
 * written last. Every file is dated against fixtureNow, so the expected winners follow from fixed
 * time differences and not from the clock.
 */
#include "FCPFixtures.h"
#include "DetectionPrinters.h"
#include "tracking/FCPLibraryLayout.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tolm;
using namespace tolm::test;

TEST(FCPLibraryLayout, Names)
{
    EXPECT_EQ(fcpLibraryName(QStringLiteral("/Volumes/Disk/Client A.fcpbundle")), QStringLiteral("Client A"));
    // A trailing slash is tolerated, and the .fcplibrary suffix is stripped just like .fcpbundle.
    EXPECT_EQ(fcpLibraryName(QStringLiteral("/Users/zoz/Old.fcplibrary/")), QStringLiteral("Old"));
    EXPECT_TRUE(isFCPLibraryName(QStringLiteral("Client A.fcpbundle")));
    // The suffix must end the name, so an archive named after a library does not count.
    EXPECT_FALSE(isFCPLibraryName(QStringLiteral("Client A.fcpbundle.zip")));

    struct Row {
        const char *name;
        bool event;
    };
    // Event folder names are compared case-sensitively: "__Temp" is refused but "__temp" passes. A
    // .localized folder or a plist file never counts as an event.
    const Row events[] = {{"Event 1", true}, {"__Temp", false}, {"Motion Templates.localized", false},
                          {"Settings.plist", false}, {"__temp", true}};
    for (const Row &row : events)
        EXPECT_EQ(isFCPEventFolderName(QString::fromUtf8(row.name)), row.event) << row.name;

    // The second field here means "plain component". Empty, ".", ".." and anything containing a
    // slash are refused, while other leading dots, as in "..." or ".hidden", are allowed.
    const Row components[] = {{"Spot 30s", true}, {"", false}, {".", false}, {"..", false},
                              {"../Other", false}, {"a/b", false}, {"...", true}, {".hidden", true}};
    for (const Row &row : components)
        EXPECT_EQ(isPlainPathComponent(QString::fromUtf8(row.name)), row.event) << row.name;
}

TEST(FCPLibraryLayout, FindsTheFirstLibraryHoldingTheProject)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const double now = fixtureNow();
    makeFCPProject(root.path(), "Client A.fcpbundle", "Event 1", "Spot 30s", now);
    makeFCPProject(root.path(), "Client B.fcpbundle", "Event 2", "Spot 30s", now);
    makeFCPProject(root.path(), "Client B.fcpbundle", "Event 2", "Trailer", now);
    // Only a write-ahead file is made here, so this project must not be found: the lookup needs
    // the database file.
    makeFCPProject(root.path(), "Client B.fcpbundle", "Event 2", "No Database", std::nullopt, now);
    makeFCPProject(root.path(), "Client B.fcpbundle", "__Temp", "Scratch", now);
    makeFCPProject(root.path(), "Client B.fcpbundle", ".Hidden", "Secret", now);
    // Sub exists on disk, so "Sub/.." below would reach the event folder itself if path parts were
    // let through.
    makeFCPProject(root.path(), "Client B.fcpbundle", "Event 2", "Sub", now);
    const QString a = root.filePath("Client A.fcpbundle");
    const QString b = root.filePath("Client B.fcpbundle");
    const QString missing = root.filePath("Gone.fcpbundle");

    struct Row {
        const char *project;
        QStringList libraries;
        std::optional<QString> library;
    };
    // Libraries are tried in list order, so "Spot 30s" resolves to whichever of A and B comes
    // first, and a library folder that does not exist is passed over. "Scratch" and "Secret" sit
    // in skipped events. The lowercase name misses because matching is case-sensitive.
    const Row rows[] = {
        {"Spot 30s", {a, b}, QStringLiteral("Client A")},
        {"Spot 30s", {b, a}, QStringLiteral("Client B")},
        {"Spot 30s", {missing, b}, QStringLiteral("Client B")},
        {"Trailer", {a, b}, QStringLiteral("Client B")},
        {"No Database", {a, b}, std::nullopt},
        {"Scratch", {b}, std::nullopt},
        {"Secret", {b}, std::nullopt},
        {"spot 30s", {a}, std::nullopt},
        {"Spot 30s", {}, std::nullopt},
        // Names from window titles never reach outside the event folder.
        {"..", {b}, std::nullopt},
        {"../Event 2/Trailer", {b}, std::nullopt},
        {"Sub/..", {b}, std::nullopt},
        {"", {b}, std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(findLibraryForProject(QString::fromUtf8(row.project), row.libraries), row.library) << row.project;
}

TEST(FCPLibraryLayout, NewestEventFile)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const double now = fixtureNow();
    // Edited's write-ahead time, now - 60, ties Tied's database time in B. Hidden In Temp is
    // newest of all but sits in a __Temp event, so it never wins.
    makeFCPProject(root.path(), "A.fcpbundle", "Event", "Old", now - 3600);
    makeFCPProject(root.path(), "A.fcpbundle", "Event", "Edited", now - 7200, now - 60);
    makeFCPProject(root.path(), "B.fcpbundle", "Event", "Tied", now - 60);
    makeFCPProject(root.path(), "B.fcpbundle", "__Temp", "Hidden In Temp", now);
    makeFCPProject(root.path(), "B.fcpbundle", "Event", "Empty", std::nullopt);
    makeFCPProject(root.path(), "C.fcpbundle", "Event", "Before 1970", -50);
    const QString a = root.filePath("A.fcpbundle");
    const QString b = root.filePath("B.fcpbundle");
    const QString c = root.filePath("C.fcpbundle");

    // The write-ahead file's time counts; equal times keep the project found first.
    EXPECT_EQ(detectViaModificationTime({a, b}), (FCPDetection{QStringLiteral("Edited"), QStringLiteral("A")}));
    EXPECT_EQ(detectViaModificationTime({b, a}), (FCPDetection{QStringLiteral("Tied"), QStringLiteral("B")}));
    EXPECT_EQ(detectViaModificationTime({root.filePath("Missing.fcpbundle"), b}),
              (FCPDetection{QStringLiteral("Tied"), QStringLiteral("B")}));
    // C's only file is dated 50 s before 1970, which yields no detection, the same as an empty
    // library list.
    EXPECT_FALSE(detectViaModificationTime({c}).has_value());
    EXPECT_FALSE(detectViaModificationTime({}).has_value());
}
