/*
 * Tests two layers that turn a process's open files into a project. scanOpenDocuments
 * synchronously picks the first open file that belongs to the application code and lies under a
 * user root. OpenDocumentScanner runs that scan as background work and caches its result under a
 * "pid:code" key. Its tests hold background work back and run it later, checking that only one
 * scan runs at a time, that a four-second freshness window counts from the end of the last scan,
 * and that a scan that never reports is given up.
 */
#include "DetectionPrinters.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeOpenFileSource.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "tracking/OpenDocumentScan.h"
#include "tracking/OpenDocumentScanner.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace tolm;

namespace {

constexpr qint64 kPid = 4711;
// Every root ends in a slash, so a folder whose name merely begins like a root does not match.
const QStringList kRoots{QStringLiteral("/home/zoz/"), QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                         QStringLiteral("/run/media/")};

} // namespace

TEST(OpenDocumentScan, PicksTheFirstQualifyingFile)
{
    struct Row {
        const char *name;
        const char *code;
        QStringList open;
        const char *project; // nullptr: nothing
        const char *path = nullptr;
    };
    // These rows show what disqualifies a file: a path outside the roots, a name beginning with a
    // dot, a name of one character (counted after composing, so e plus a combining accent is one),
    // another application's extension, or an unknown code. Extensions match in any case, and among
    // qualifying files the source's order decides.
    const Row rows[] = {
        {"outside the user's folders", "Pr",
         {"/var/tmp/x/Spot.prproj", "/opt/Sample/Sample.psd", "/home/other/Spot.prproj", "/media/Work/Spot.prproj"},
         "Spot", "/media/Work/Spot.prproj"},
        {"hidden and one-character names", "Pr",
         {"/home/zoz/._Spot.prproj", "/home/zoz/A.prproj", "/home/zoz/Ok.prproj"}, "Ok", "/home/zoz/Ok.prproj"},
        {"one-character name for Photoshop", "Ps", {"/home/zoz/A.psd"}, nullptr},
        {"extension in capitals", "Doc", {"/home/zoz/Report.DOCX"}, "Report", "/home/zoz/Report.DOCX"},
        {"first in the system's order", "Ps", {"/mnt/nas/Bb.psb", "/home/zoz/Poster.psd"}, "Bb", "/mnt/nas/Bb.psb"},
        {"other applications' documents", "Ps", {"/home/zoz/Spot.prproj", "/home/zoz/shot.png"}, nullptr},
        {"removable volume", "Bnd", {"/run/media/zoz/USB/Robot.blend"}, "Robot", "/run/media/zoz/USB/Robot.blend"},
        {"the root of the folder is no document", "Key", {"/mnt/.key", "/mnt/ab.key"}, "ab", "/mnt/ab.key"},
        {"non-ASCII name", "Ai", {"/home/zoz/Logá.ai"}, "Logá", "/home/zoz/Logá.ai"},
        {"two characters made of one", "Id", {"/home/zoz/e\u0301.indd"}, nullptr},
        {"a folder prefix that is no folder", "Pr", {"/mediafiles/Spot.prproj", "/home/zozka/Spot.prproj"}, nullptr},
        {"unknown code", "XYZ", {"/home/zoz/Spot.prproj"}, nullptr},
    };
    FakeOpenFileSource files;
    for (const Row &row : rows) {
        files.setOpenFiles(kPid, row.open);
        const auto result = scanOpenDocuments(kPid, QString::fromUtf8(row.code), files, kRoots);
        if (!row.project) {
            EXPECT_FALSE(result.has_value()) << row.name;
            continue;
        }
        ASSERT_TRUE(result.has_value()) << row.name;
        // For a file scan the third field stays empty, and the path is the chosen file's as
        // listed.
        EXPECT_EQ(*result, (CreativeAppInfo{QString::fromUtf8(row.code), QString::fromUtf8(row.project), std::nullopt,
                                            QString::fromUtf8(row.path)}))
            << row.name;
    }
}

TEST(OpenDocumentScan, ApplicationsWithoutDocumentFilesReadNothing)
{
    FakeOpenFileSource files;
    files.setOpenFiles(kPid, QStringList{QStringLiteral("/home/zoz/Design.fig")});
    EXPECT_FALSE(scanOpenDocuments(kPid, QStringLiteral("Cvn"), files, kRoots).has_value());
    EXPECT_FALSE(scanOpenDocuments(kPid, QStringLiteral("Fg"), files, kRoots).has_value());
    // These two codes return before asking the file source, so its call count stays zero.
    EXPECT_EQ(files.calls(), 0);

    // A source with no list for the process gives no result either.
    files.setOpenFiles(kPid, std::nullopt);
    EXPECT_FALSE(scanOpenDocuments(kPid, QStringLiteral("Pr"), files, kRoots).has_value());
}

TEST(OpenDocumentScan, UserRootsHoldTheHomeFolderAndVolumes)
{
    const QStringList roots = userDocumentRoots();
    // The real roots depend on the running user's home folder, so they are checked by their shape
    // rather than against a fixed list.
    EXPECT_TRUE(roots.contains(QDir::homePath() + u'/'));
    for (const char *volume : {"/media/", "/mnt/", "/run/media/"})
        EXPECT_TRUE(roots.contains(QString::fromLatin1(volume))) << volume;
    for (const QString &root : roots)
        EXPECT_TRUE(root.endsWith(u'/')) << qPrintable(root);
}

class OpenDocumentScannerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not list order. Clock, scheduler and files are
    // declared above scanner, which is given all three, so they must stay there.
    OpenDocumentScannerTest() : scheduler(clock), scanner(files, scheduler, clock, kRoots)
    {
        files.setOpenFiles(kPid, QStringList{QStringLiteral("/home/zoz/Spot.prproj")});
    }

    void refresh(qint64 pid = kPid, const QString &code = QStringLiteral("Pr"))
    {
        // The key comes from the scanner's own cacheKey, so the helper always asks with the key
        // the scanner stores.
        scanner.refresh(pid, code, OpenDocumentScanner::cacheKey(pid, code));
    }

    FakeClock clock;
    FakeTaskScheduler scheduler;
    FakeOpenFileSource files;
    OpenDocumentScanner scanner;
};

TEST_F(OpenDocumentScannerTest, StoresTheResultWhenTheScanEnds)
{
    EXPECT_EQ(OpenDocumentScanner::cacheKey(kPid, QStringLiteral("Ps")), QStringLiteral("4711:Ps"));
    EXPECT_FALSE(scanner.lastRun().isValid());

    // refresh only queues the scan, and the result appears once the scheduler runs the pending
    // work.
    refresh();
    EXPECT_TRUE(scanner.isRunning());
    EXPECT_FALSE(scanner.cachedResult().has_value()) << "the asking tick never waits";

    // The half second passes before the scan finishes, so the end time differs from the time
    // refresh was called.
    clock.advance(0.5);
    scheduler.runPending();
    EXPECT_FALSE(scanner.isRunning());
    EXPECT_EQ(scanner.cachedKey(), QStringLiteral("4711:Pr"));
    EXPECT_EQ(scanner.lastRun(), clock.now()) << "the end of the scan, not its start";
    ASSERT_TRUE(scanner.cachedResult().has_value());
    EXPECT_EQ(scanner.cachedResult()->projectName, QStringLiteral("Spot"));
}

TEST_F(OpenDocumentScannerTest, SameKeyScansAgainOnlyAfterFourSeconds)
{
    refresh();
    scheduler.runPending();
    ASSERT_EQ(files.calls(), 1);

    // Exactly four seconds after the end still counts as fresh; the comparison is strict, so 4.001
    // seconds scans again.
    clock.advance(4.0);
    refresh();
    scheduler.runPending();
    EXPECT_EQ(files.calls(), 1) << "4.0 seconds after the last scan is still fresh";

    clock.advance(0.001);
    refresh();
    scheduler.runPending();
    EXPECT_EQ(files.calls(), 2);

    // A title detection clears the result but not the time: still no scan within 4 seconds.
    scanner.clearCachedResult();
    refresh();
    scheduler.runPending();
    EXPECT_EQ(files.calls(), 2);
    EXPECT_FALSE(scanner.cachedResult().has_value());
    EXPECT_EQ(scanner.cachedKey(), QStringLiteral("4711:Pr"));
}

TEST_F(OpenDocumentScannerTest, OneScanAtATime)
{
    // Held background work stays queued until runBackgroundWork runs it, so the first scan keeps
    // running.
    scheduler.holdBackgroundWork(true);
    refresh();
    refresh(99, QStringLiteral("Ps"));
    EXPECT_EQ(scheduler.pendingBackgroundWork(), 1) << "a scan for another key waits for the running one";

    // Running the held scan and then its continuation finishes it, which frees the scanner for the
    // other key.
    ASSERT_TRUE(scheduler.runBackgroundWork());
    scheduler.runPending();
    EXPECT_FALSE(scanner.isRunning());

    refresh(99, QStringLiteral("Ps"));
    EXPECT_EQ(scheduler.pendingBackgroundWork(), 1) << "the other key is not fresh";
}

TEST_F(OpenDocumentScannerTest, AFinishedScanReplacesTheCacheEvenWithNothing)
{
    refresh();
    scheduler.runPending();
    ASSERT_TRUE(scanner.cachedResult().has_value());

    // The front application changed while this scan ran: its own key is stored.
    files.setOpenFiles(99, std::nullopt);
    clock.advance(5);
    refresh(99, QStringLiteral("Ps"));
    scheduler.runPending();
    // A finished scan that found nothing still overwrites the previous key's result.
    EXPECT_FALSE(scanner.cachedResult().has_value());
    EXPECT_EQ(scanner.cachedKey(), QStringLiteral("99:Ps"));
}

TEST_F(OpenDocumentScannerTest, AScanThatNeverReportsIsGivenUp)
{
    scheduler.holdBackgroundWork(true);
    refresh();
    // At exactly kGiveUpSeconds the scan is not yet overdue, so a refresh neither abandons it nor
    // queues another.
    clock.advance(OpenDocumentScanner::kGiveUpSeconds);
    refresh();
    EXPECT_TRUE(scanner.isRunning()) << "not yet overdue";
    EXPECT_EQ(scheduler.pendingBackgroundWork(), 1);

    clock.advance(1);
    // One second later, a refresh for another key treats the stuck scan as finished with no result
    // under its own key, then queues a new scan.
    refresh(99, QStringLiteral("Ps"));
    EXPECT_TRUE(scanner.isRunning()) << "a new scan started for the other key";
    EXPECT_EQ(scheduler.pendingBackgroundWork(), 2);
    EXPECT_EQ(scanner.cachedKey(), QStringLiteral("4711:Pr")) << "the stuck scan counts as finished";
    EXPECT_FALSE(scanner.cachedResult().has_value());

    // The stuck scan reports at last; its answer is stale and dropped.
    ASSERT_TRUE(scheduler.runBackgroundWork());
    // The late answer belongs to an abandoned scan, so it is dropped and the newer scan stays
    // running.
    scheduler.runPending();
    EXPECT_TRUE(scanner.isRunning());
    EXPECT_FALSE(scanner.cachedResult().has_value());

    // The list is set only now, after queuing, because the scan reads the source when its work
    // runs.
    files.setOpenFiles(99, QStringList{QStringLiteral("/home/zoz/Poster.psd")});
    ASSERT_TRUE(scheduler.runBackgroundWork());
    scheduler.runPending();
    EXPECT_FALSE(scanner.isRunning());
    EXPECT_EQ(scanner.cachedKey(), QStringLiteral("99:Ps"));
    ASSERT_TRUE(scanner.cachedResult().has_value());
    EXPECT_EQ(scanner.cachedResult()->projectName, QStringLiteral("Poster"));
}

TEST_F(OpenDocumentScannerTest, NothingIsStoredOnceTheScannerIsGone)
{
    scheduler.holdBackgroundWork(true);
    auto scanner = std::make_unique<OpenDocumentScanner>(files, scheduler, clock, kRoots);
    // Holding the work lets the scanner be destroyed while its scan is still queued.
    scanner->refresh(kPid, QStringLiteral("Pr"), QStringLiteral("4711:Pr"));
    scanner.reset();
    ASSERT_TRUE(scheduler.runBackgroundWork());
    scheduler.runPending(); // the continuation must not touch the destroyed scanner
}
