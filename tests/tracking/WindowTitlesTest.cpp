/*
 * Checks the order in which windowTitlesOfProcess collects a process's window titles from a
 * FakeWindowSystem. The focused window comes first, then the app's own windows from largest to
 * smallest, then the on-screen list entries of the same process, ordered by size with entries
 * lacking bounds last. Repeats, empty or absent titles, and other processes' windows are skipped.
 * Once accessibility is not trusted, only the on-screen list is used.
 */
#include "tracking/WindowTitles.h"

#include "platform/fake/FakeWindowSystem.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Builds a WindowInfo inline; the title and size may each be absent.
WindowInfo window(quint64 id, std::optional<QString> title, std::optional<QSizeF> size)
{
    return WindowInfo{id, std::move(title), size};
}

} // namespace

TEST(WindowTitles, FocusedFirstThenLargestWindowsThenTheWindowListWithoutRepeats)
{
    FakeWindowSystem windows;
    const WindowInfo focused = window(1, QStringLiteral("Doc A"), QSizeF(100, 100));
    // The app's own list holds "Doc A" again, an empty title on the largest window and a window
    // with neither title nor size. None of these may add an entry.
    windows.setApplicationWindows(7, ApplicationWindows{std::nullopt, focused,
                                                        {window(2, QStringLiteral("Small"), QSizeF(10, 10)),
                                                         focused,
                                                         window(3, QStringLiteral("Big"), QSizeF(1000, 1000)),
                                                         window(4, QString(), QSizeF(2000, 2000)),
                                                         window(5, std::nullopt, std::nullopt)}});
    windows.setOnScreenWindows(QList<ScreenWindow>{
        {8, "Other", QStringLiteral("Foreign"), QSizeF(5000, 5000)},
        {7, "App", QStringLiteral("Listed small"), QSizeF(1, 1)},
        {7, "App", QStringLiteral("Big"), QSizeF(1000, 1000)},
        {7, "App", QStringLiteral("Listed no bounds"), std::nullopt},
        {7, "App", QStringLiteral("Listed large"), QSizeF(300, 300)},
    });
    // In the app list "Big" (1000×1000) comes before "Small". The empty-titled 2000×2000 window
    // adds nothing, and "Big" from the on-screen list is not repeated. The process-8 window is
    // dropped despite being the largest.
    EXPECT_EQ(windowTitlesOfProcess(windows, 7),
              (QStringList{"Doc A", "Big", "Small", "Listed large", "Listed small", "Listed no bounds"}));

    // Without accessibility trust the focused window and the app list are gone, so "Big" now comes
    // from the on-screen list and leads it by size.
    windows.setAccessibilityTrusted(false);
    EXPECT_EQ(windowTitlesOfProcess(windows, 7),
              (QStringList{"Big", "Listed large", "Listed small", "Listed no bounds"}));
}

