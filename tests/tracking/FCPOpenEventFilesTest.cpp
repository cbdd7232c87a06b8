/*
 * Tests detectViaOpenFiles, which takes the files a process holds open, keeps the event databases
 * and write-ahead files that sit inside a library, and chooses one project by their modification
 * times. It also tests chooseFCPEventFile, the choice made on its own. The fixture owns a
 * temporary root, a FakeOpenFileSource and a fixed now. Each detect call replaces the open-file
 * list for one process id, so table rows can run one after another against the same fake.
 */
#include "FCPFixtures.h"
#include "DetectionPrinters.h"
#include "platform/fake/FakeOpenFileSource.h"
#include "tracking/FCPOpenEventFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tolm;
using namespace tolm::test;

namespace {

constexpr qint64 kPid = 4711;

QString database(const QString &project) { return project + QStringLiteral("/CurrentVersion.fcpevent"); }
QString writeAhead(const QString &project) { return project + QStringLiteral("/CurrentVersion.fcpevent-wal"); }

class FCPOpenEventFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // Creates <root>/<library>/Event/<name> with the given database and write-ahead times. Every
    // project lands in Client A unless another library folder is passed.
    QString project(const QString &name, std::optional<double> db, std::optional<double> wal = std::nullopt,
                    const QString &library = QStringLiteral("Client A.fcpbundle"))
    {
        return makeFCPProject(root.path(), library, QStringLiteral("Event"), name, db, wal);
    }

    // The list for kPid is replaced before every detection, and the fixed now makes each file's
    // age exact.
    FCPOpenFileDetection detect(const QStringList &openFiles)
    {
        files.setOpenFiles(kPid, openFiles);
        return detectViaOpenFiles(kPid, files, now);
    }

    QTemporaryDir root;
    FakeOpenFileSource files;
    const double now = fixtureNow();
};

} // namespace

TEST_F(FCPOpenEventFiles, ChoosesBetweenWriteAheadFilesAndDatabases)
{
    // Ages in seconds (database, write-ahead): Spot 21600 and 1800; Trailer 60 and 10800, in
    // library B; Teaser 3600 and 18000; Old 9000 and 8000; Older 7500 and 10000.
    const QString spot = project(QStringLiteral("Spot"), now - 7200 * 3, now - 1800);
    const QString trailer = project(QStringLiteral("Trailer"), now - 60, now - 3 * 3600, QStringLiteral("B.fcpbundle"));
    const QString teaser = project(QStringLiteral("Teaser"), now - 3600, now - 5 * 3600);
    const QString old = project(QStringLiteral("Old"), now - 9000, now - 8000);
    const QString older = project(QStringLiteral("Older"), now - 7500, now - 10000);

    struct Row {
        const char *name;
        QStringList open;
        std::optional<FCPDetection> chosen;
    };
    // In row 1, Spot's write-ahead file, 1800 s old, beats Trailer's 60 s database. In row 2,
    // neither write-ahead file is under 10800 s old, and Teaser's 3600 s database wins. In row 4,
    // Old's database is 9000 s old and loses to Older's 10000 s write-ahead file, the newest
    // write-ahead file listed.
    const Row rows[] = {
        {"a write-ahead file within two hours beats a newer database", {database(trailer), writeAhead(spot)},
         FCPDetection{QStringLiteral("Spot"), QStringLiteral("Client A")}},
        {"a recent database beats older write-ahead files", {writeAhead(trailer), database(teaser)},
         FCPDetection{QStringLiteral("Teaser"), QStringLiteral("Client A")}},
        {"a database older than the newest write-ahead file does not count",
         {writeAhead(teaser), database(spot), database(old), writeAhead(old)},
         FCPDetection{QStringLiteral("Old"), QStringLiteral("Client A")}},
        {"only old files: the newest write-ahead file wins", {database(old), writeAhead(teaser), writeAhead(older)},
         FCPDetection{QStringLiteral("Older"), QStringLiteral("Client A")}},
        {"only old databases: the newest wins", {database(spot), database(older)},
         FCPDetection{QStringLiteral("Older"), QStringLiteral("Client A")}},
        {"other files are passed over", {spot + QStringLiteral("/Render Files/clip.mov"), root.path()}, std::nullopt},
    };
    for (const Row &row : rows) {
        const FCPOpenFileDetection result = detect(row.open);
        EXPECT_EQ(result.detection, row.chosen) << row.name;
        // Any readable list yields diagnostic text, even when nothing is chosen.
        EXPECT_TRUE(result.candidatesText.has_value()) << row.name;
    }
}

TEST_F(FCPOpenEventFiles, DiagnosticText)
{
    const QString spot = project(QStringLiteral("Spot 30s"), std::nullopt, now - 75);
    // The database is listed but its time cannot be read (it is gone).
    const FCPOpenFileDetection result = detect({database(spot), writeAhead(spot)});
    // The counts cover each kind of listed file, including the database whose time cannot be read.
    // An age of 75 s shows in whole minutes as "1m".
    EXPECT_EQ(result.candidatesText, QStringLiteral("1db 1wal | Spot 30s[1m✓] | Spot 30s[FAIL✗]"));
    EXPECT_EQ(result.detection, (FCPDetection{QStringLiteral("Spot 30s"), QStringLiteral("Client A")}));

    const QString intro = project(QStringLiteral("Intro"), now - 59.5, now - 8000);
    // 59.5 s shows as "59s" and 8000 s as "133m", both rounded down.
    EXPECT_EQ(detect({writeAhead(intro), database(intro)}).candidatesText,
              QStringLiteral("1db 1wal | Intro[59s✓] | Intro[133m✗]"));

    const FCPOpenFileDetection none = detect({QStringLiteral("/usr/lib/libc.so.6")});
    // A readable list with no event files still gives the counts, unlike the unreadable list in
    // the next test.
    EXPECT_EQ(none.candidatesText, QStringLiteral("0db 0wal"));
    EXPECT_FALSE(none.detection.has_value());
}

TEST_F(FCPOpenEventFiles, UnreadableListLeavesTheTextAlone)
{
    // nullopt stands for a list that could not be read, which yields neither a detection nor any
    // text.
    files.setOpenFiles(kPid, std::nullopt);
    const FCPOpenFileDetection result = detectViaOpenFiles(kPid, files, now);
    EXPECT_FALSE(result.detection.has_value());
    EXPECT_FALSE(result.candidatesText.has_value());
}

TEST_F(FCPOpenEventFiles, PassesOverFoldersThatAreNoProjects)
{
    struct Row {
        const char *folder;
        bool taken;
    };
    // Each folder's database is 10 s old, so only the name decides. "UNTITLED" is refused like
    // "Untitled", while "Untitled 2" is taken.
    const Row rows[] = {{"Untitled", false},         {"UNTITLED", false},         {"New Project", false},
                        {"Themes", false},           {"com.apple.XPCService.x", false}, {"MFilmLook Cache", false},
                        {"Keyword Collections", false}, {"Spot", true},           {"Untitled 2", true}};
    for (const Row &row : rows) {
        const QString folder = project(QString::fromUtf8(row.folder), now - 10);
        const FCPOpenFileDetection result = detect({database(folder)});
        EXPECT_EQ(result.detection.has_value(), row.taken) << row.folder;
    }
}

TEST_F(FCPOpenEventFiles, NamesComeInComposedForm)
{
    // "Č" written as C and a combining caron, in both the project and the library folder.
    const QString decomposed = QStringLiteral("C\u030Cierna");
    const QString folder = project(decomposed, now - 10, std::nullopt, decomposed + QStringLiteral(".fcpbundle"));
    const FCPOpenFileDetection result = detect({database(folder)});
    // Both names come out with the single precomposed letter, so they compare equal to names
    // written in composed form.
    EXPECT_EQ(result.detection, (FCPDetection{QStringLiteral("\u010Cierna"), QStringLiteral("\u010Cierna")}));
}

TEST_F(FCPOpenEventFiles, OnlyFilesInsideALibraryCount)
{
    const QString loose = root.filePath(QStringLiteral("Not A Library/Event/Spot"));
    // A project whose folders carry no library suffix is ignored, and so is a database at the
    // filesystem root with no folders above it.
    writeFileAt(database(loose), now - 10);
    EXPECT_FALSE(detect({database(loose)}).detection.has_value());
    EXPECT_FALSE(detect({QStringLiteral("/CurrentVersion.fcpevent")}).detection.has_value());
}

TEST(FCPEventFileChoice, TiesGoToTheFirstListed)
{
    const double now = fixtureNow();
    FCPEventFileCandidates candidates;
    candidates.writeAhead = {{QStringLiteral("First"), QStringLiteral("A"), now - 10},
                             {QStringLiteral("Second"), QStringLiteral("A"), now - 10}};
    // Two write-ahead files have equal times, and the first in the list wins.
    EXPECT_EQ(chooseFCPEventFile(candidates, now)->projectName, QStringLiteral("First"));

    candidates.writeAhead.clear();
    candidates.databases = {{QStringLiteral("Db"), QString(), now - 10}};
    // An empty library name becomes no library at all, not an empty string.
    EXPECT_EQ(chooseFCPEventFile(candidates, now), (FCPDetection{QStringLiteral("Db"), std::nullopt}));

    EXPECT_FALSE(chooseFCPEventFile({}, now).has_value());
}
