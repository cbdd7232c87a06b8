/*
 * Tests BrowserWatcher, which asks the browser in front for its active tab address as background
 * work and throttles these reads. It matches the address against the URL patterns of projects kept
 * in a ModelContext. The fixture opens a store in a temporary folder and starts with Brave and
 * Finder running. read() refreshes and then runs pending work, so the answer has arrived when it
 * returns. The tests cover the throttle, failed reads, which pattern wins, patterns that follow
 * changes in memory, and the diagnostic text.
 */
#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "platform/fake/FakePlatform.h"
#include "tracking/BrowserWatcher.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// The process id the tests activate to bring Brave back to the front.
constexpr qint64 kBrave = 7;

class BrowserWatcherTest : public ::testing::Test {
protected:
    BrowserWatcherTest()
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("b.store")), &error);
        // The watcher holds a reference to the context, so it is built after it. Its member is
        // declared after the context, so it is destroyed first.
        watcher = std::make_unique<BrowserWatcher>(platform.services(), *context);
        platform.workspace.setRunningApplications(
            {RunningApplication{QStringLiteral("com.brave.Browser"), kBrave, QStringLiteral("Brave Browser"), true, true},
             RunningApplication{QStringLiteral("com.apple.finder"), 1, QStringLiteral("Finder"), true, false}});
    }
    // Creates a project with the given URL pattern, inserts it and saves, so the watcher sees it
    // as stored.
    ProjectPtr project(const char *name, std::optional<QString> pattern)
    {
        ProjectPtr p = FCPProject::create(QString::fromUtf8(name), std::nullopt, QStringLiteral("#FF6B35"), QString(), 0.0,
                                          platform.clock.now());
        p->setUrlPattern(pattern);
        context->insert(p);
        context->save();
        return p;
    }
    // One refresh and its answer.
    void read()
    {
        watcher->refresh();
        platform.scheduler.runPending();
    }

    QTemporaryDir dir;
    FakePlatform platform;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<BrowserWatcher> watcher;
};

} // namespace

TEST_F(BrowserWatcherTest, ReadsTheActiveTabAtMostOncePerCompletedReadAndAHalfSeconds)
{
    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://a.example/"));
    platform.scheduler.holdBackgroundWork(true);
    watcher->refresh();
    EXPECT_TRUE(watcher->isRefreshing());
    EXPECT_FALSE(watcher->isBrowserActive()); // the previous values until the answer arrives
    // A refresh while a read is still running queues no second read.
    watcher->refresh();
    EXPECT_EQ(platform.scheduler.pendingBackgroundWork(), 1);
    platform.scheduler.holdBackgroundWork(false);
    platform.scheduler.runPending();
    EXPECT_TRUE(watcher->isBrowserActive());
    EXPECT_EQ(watcher->activeBrowserURL(), QStringLiteral("https://a.example/"));
    EXPECT_EQ(platform.browserTabs.lastKind(), BrowserKind::Brave);

    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://b.example/"));
    // Exactly 1.5 s after the completed read the throttle still holds and the old address stays.
    // At 1.6 s a new read goes out, making two browser calls in all.
    platform.scheduler.advance(1.5);
    read();
    EXPECT_EQ(watcher->activeBrowserURL(), QStringLiteral("https://a.example/"));
    platform.scheduler.advance(0.1);
    read();
    EXPECT_EQ(watcher->activeBrowserURL(), QStringLiteral("https://b.example/"));
    EXPECT_EQ(platform.browserTabs.calls(), 2);
}

TEST_F(BrowserWatcherTest, AFailedReadLeavesTheBrowserActiveWithoutAddressAndOtherApplicationsStopItAtOnce)
{
    platform.browserTabs.setUrl(BrowserKind::Brave, std::nullopt);
    read();
    EXPECT_TRUE(watcher->isBrowserActive());
    EXPECT_FALSE(watcher->activeBrowserURL());

    // The next refresh that passes the throttle stores at once that no browser is in front, without
    // asking any browser, and leaves the time of the last read alone.
    platform.workspace.activate(1);
    // Two seconds pass the throttle; with Finder in front the refresh stores "no browser" without
    // a call.
    platform.scheduler.advance(2);
    read();
    EXPECT_FALSE(watcher->isBrowserActive());
    EXPECT_FALSE(watcher->isRefreshing());
    platform.workspace.activate(kBrave);
    // No time passes, yet Brave is asked again. The Finder refresh left the time of the last read
    // two seconds back, so this refresh passes the throttle and makes the second call.
    read();
    EXPECT_EQ(platform.browserTabs.calls(), 2);
}

TEST_F(BrowserWatcherTest, MatchesTheFirstVisiblePatternContainedInTheAddress)
{
    const ProjectPtr archived = project("Archived", QStringLiteral("client-a"));
    archived->setIsArchived(true);
    const ProjectPtr hidden = project("Hidden", QStringLiteral("client-a"));
    hidden->setIsHidden(true);
    project("Empty", QString());
    project("Blank", QStringLiteral("client-a "));
    const ProjectPtr first = project("First", QStringLiteral("Client-A"));
    project("Second", QStringLiteral("board"));
    context->save();

    // The archived, hidden and empty patterns are passed over. "client-a " with its trailing space
    // is not in the address. "Client-A" matches despite its capitals and comes before "board",
    // which also matches.
    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://x.example/client-a/board"));
    read();
    EXPECT_EQ(watcher->matchingProject(), first);

    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://x.example/other"));
    // The advance passes the throttle so the new address is read.
    platform.scheduler.advance(2);
    read();
    EXPECT_EQ(watcher->matchingProject(), nullptr);
}

TEST_F(BrowserWatcherTest, PatternsKeptInMemoryFollowTheStore)
{
    const ProjectPtr board = project("Board", QStringLiteral("board"));
    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://x.example/site/board"));
    read();
    EXPECT_EQ(watcher->matchingProject(), board);

    // A saved change is seen at the next match.
    board->setUrlPattern(QStringLiteral("elsewhere"));
    const ProjectPtr site = project("Site", QStringLiteral("/site/"));
    // No new read happens here: matching reuses the last address against the projects as they now
    // are.
    EXPECT_EQ(watcher->matchingProject(), site);

    // So is a change not yet saved nor announced, for a project that may no longer match.
    site->setIsArchived(true);
    EXPECT_EQ(watcher->matchingProject(), nullptr);
    // The capitals match again, as "Client-A" did, once the change is announced.
    board->setUrlPattern(QStringLiteral("BOARD"));
    QCoreApplication::processEvents(); // the store announces changes in memory at the next turn
    EXPECT_EQ(watcher->matchingProject(), board);

    context->remove(board);
    QCoreApplication::processEvents();
    EXPECT_EQ(watcher->matchingProject(), nullptr);
}

TEST_F(BrowserWatcherTest, SaysWhyTheBrowserInFrontGaveNoAddress)
{
    // The %1 is filled with the display name of the application in front.
    platform.browserTabs.setNoAddressReason(QStringLiteral("%1 has no extension"));
    platform.browserTabs.setUrl(BrowserKind::Brave, std::nullopt);
    read();
    EXPECT_EQ(watcher->diagnostic(), QStringLiteral("Brave Browser has no extension"));

    platform.browserTabs.setUrl(BrowserKind::Brave, QStringLiteral("https://x.example/"));
    platform.scheduler.advance(2);
    read();
    // A read that gives an address clears the diagnostic.
    EXPECT_EQ(watcher->diagnostic(), QString());

    platform.browserTabs.setUrl(BrowserKind::Brave, std::nullopt);
    platform.scheduler.advance(2);
    read();
    EXPECT_FALSE(watcher->diagnostic().isEmpty());
    platform.workspace.activate(1); // no browser in front: nothing to say
    platform.scheduler.advance(2);
    read();
    EXPECT_EQ(watcher->diagnostic(), QString());
}
