/*
 * Checks how AdobeWatcher turns the application in front and its window titles into a
 * CreativeAppInfo and a one-line diagnostic text. The fixture registers an active application and
 * its windows in a FakePlatform. It then questions the watcher through ask(), which runs the
 * scheduler's pending work after each question. The tests cover a parsed title, an application
 * that gets nothing, the open-file scan that answers only on a later question, the quoting of
 * unparsed titles and the fixed names Canva and CapCut fall back on.
 */
#include "platform/fake/FakePlatform.h"
#include "tracking/AdobeWatcher.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

class AdobeWatcherTest : public ::testing::Test {
protected:
    void front(qint64 pid, const char *id, const char *name, const QStringList &titles = {})
    {
        platform.workspace.launch(RunningApplication{QString::fromUtf8(id), pid, QString::fromUtf8(name), true, true});
        ApplicationWindows windows;
        quint64 n = 0;
        for (const QString &title : titles)
            windows.windows.append(WindowInfo{++n + quint64(pid) * 100, title, QSizeF(100.0 - double(n), 100)});
        platform.windows.setApplicationWindows(pid, windows);
    }
    std::optional<CreativeAppInfo> ask()
    {
        auto info = watcher.currentInfo();
        platform.scheduler.runPending(); // the diagnostic is written after the tick
        return info;
    }

    FakePlatform platform;
    // In the Keynote test, the file under this folder is the one reported, not the one under
    // /usr/lib.
    AdobeWatcher watcher{platform.services(), {QStringLiteral("/home/zoz/")}};
};

} // namespace

TEST_F(AdobeWatcherTest, AParsedTitleNamesTheDocument)
{
    front(40, "com.adobe.Photoshop", "Adobe Photoshop 2025", {QStringLiteral("Wedding.psd @ 66.7% (RGB/8)")});
    const auto info = ask();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->source, QStringLiteral("Ps"));
    EXPECT_EQ(info->projectName, QStringLiteral("Wedding"));
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Ps ✓ AX  \"Wedding.psd @ 66.7% (RGB/8)\""));
    // A title that parses answers on its own, so no open-file scan is asked for.
    EXPECT_EQ(platform.openFiles.calls(), 0);
}

TEST_F(AdobeWatcherTest, FinalCutAndUnwatchedApplicationsGiveNothingAndLeaveTheText)
{
    front(30, "com.apple.FinalCut", "Final Cut Pro", {QStringLiteral("Spot — Final Cut Pro")});
    EXPECT_FALSE(ask());
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("—"));
    // Final Cut gets no code, so the only running application does not count as a creative one.
    EXPECT_FALSE(watcher.isAnyCreativeAppRunning());
}

TEST_F(AdobeWatcherTest, WithoutATitleTheOpenFileScanAnswersFromTheNextTick)
{
    front(50, "com.apple.iWork.Keynote", "Keynote");
    platform.openFiles.setOpenFiles(50, QStringList{QStringLiteral("/usr/lib/x.key"), QStringLiteral("/home/zoz/Talk.key")});
    // Holding background work keeps the scan queued, so its running state and the empty answer in
    // the meantime can be checked.
    platform.scheduler.holdBackgroundWork(true);
    EXPECT_FALSE(ask());
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Key: žiadne okno — čakám na lsof…"));
    EXPECT_TRUE(watcher.openDocumentScanner().isRunning());
    EXPECT_FALSE(ask()); // no second scan while one runs, and nothing cached yet
    // Two questions queued a single background job.
    EXPECT_EQ(platform.scheduler.pendingBackgroundWork(), 1);

    platform.scheduler.holdBackgroundWork(false);
    // Once the scan has run, the next question answers from its cached result.
    platform.scheduler.runPending();
    const auto info = ask();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->projectName, QStringLiteral("Talk"));
    EXPECT_EQ(info->filePath, QStringLiteral("/home/zoz/Talk.key"));
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Key ✓ lsof  \"Talk\""));
}

TEST_F(AdobeWatcherTest, UnparsedTitlesAreQuotedTwoAtMost)
{
    front(60, "com.adobe.illustrator", "Adobe Illustrator", {QStringLiteral("Home"), QStringLiteral("Learn"), QStringLiteral("Discover")});
    EXPECT_FALSE(ask());
    // Of the three unparsed titles only the first two are quoted, joined by " | ".
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Ai: no match — \"Home\" | \"Learn\""));
}

TEST_F(AdobeWatcherTest, CanvaAndCapCutFallBackOnTheirOwnNames)
{
    front(70, "com.canva.CanvaDesktop", "Canva");
    auto info = ask();
    ASSERT_TRUE(info);
    // The fallback carries only the code and the application's own name, with neither an event nor
    // a path.
    EXPECT_EQ(*info, (CreativeAppInfo{QStringLiteral("Cvn"), QStringLiteral("Canva"), std::nullopt, std::nullopt}));
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Cvn: cloud fallback → \"Canva\""));

    // CapCut is given an empty display name, so its identifier alone yields the code Cap, and the
    // project name falls back to "CapCut".
    front(71, "com.lemon.lvoverseas", "");
    info = ask();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->projectName, QStringLiteral("CapCut"));
    EXPECT_EQ(watcher.lastDetectionInfo(), QStringLiteral("Cap: fallback → \"CapCut\""));
    EXPECT_TRUE(watcher.isAnyCreativeAppRunning());
}
