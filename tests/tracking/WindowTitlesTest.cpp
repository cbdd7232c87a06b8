#include "tracking/WindowTitles.h"

#include "platform/fake/FakeWindowSystem.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

WindowInfo window(quint64 id, std::optional<QString> title, std::optional<QSizeF> size)
{
    return WindowInfo{id, std::move(title), size};
}

} // namespace

TEST(WindowTitles, FocusedFirstThenLargestWindowsThenTheWindowListWithoutRepeats)
{
    FakeWindowSystem windows;
    const WindowInfo focused = window(1, QStringLiteral("Doc A"), QSizeF(100, 100));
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
    EXPECT_EQ(windowTitlesOfProcess(windows, 7),
              (QStringList{"Doc A", "Big", "Small", "Listed large", "Listed small", "Listed no bounds"}));

    windows.setAccessibilityTrusted(false);
    EXPECT_EQ(windowTitlesOfProcess(windows, 7),
              (QStringList{"Big", "Listed large", "Listed small", "Listed no bounds"}));
}

TEST(WindowTitles, FinalCutAccessibilityRouteReadsEachWindowOnceAndQuotesUpToThreeTitles)
{
    FakeWindowSystem windows;
    const WindowInfo main = window(1, QStringLiteral("Final Cut Pro"), QSizeF(50, 50));
    windows.setApplicationWindows(9, ApplicationWindows{main, main,
                                                        {main,
                                                         window(2, QStringLiteral("  "), QSizeF(40, 40)),
                                                         window(3, QStringLiteral("Final Cut Pro — Lib — Spot 30s"), QSizeF(30, 30))}});
    const auto read = fcpProjectViaAccessibility(windows, 9);
    EXPECT_EQ(read.projectName, QStringLiteral("Spot 30s"));
    EXPECT_EQ(read.diagnostic, QStringLiteral("\"Final Cut Pro\" | \"  \" | \"Final Cut Pro — Lib — Spot 30s\""));

    EXPECT_FALSE(fcpProjectViaAccessibility(windows, std::nullopt).diagnostic.has_value());
    windows.setApplicationWindows(9, ApplicationWindows{});
    EXPECT_EQ(fcpProjectViaAccessibility(windows, 9).diagnostic, QStringLiteral("—"));
    windows.setAccessibilityTrusted(false);
    const auto refused = fcpProjectViaAccessibility(windows, 9);
    EXPECT_FALSE(refused.projectName);
    EXPECT_EQ(refused.diagnostic, QStringLiteral("⚠️ AX: nie je udelený prístup"));
}

TEST(WindowTitles, FinalCutWindowListRouteTakesTheFirstOfTheLargestWindows)
{
    FakeWindowSystem windows;
    windows.setOnScreenWindows(QList<ScreenWindow>{
        {1, "Final Cut Pro", QStringLiteral("No bounds — Final Cut Pro"), std::nullopt},
        {1, "Final Cut Pro", QStringLiteral("First - Final Cut Pro"), QSizeF(100, 100)},
        {1, "Final Cut Pro", QStringLiteral("Second - Final Cut Pro"), QSizeF(100, 100)},
        {2, "Finder", QStringLiteral("Huge"), QSizeF(1000, 1000)},
    });
    EXPECT_EQ(fcpProjectViaWindowList(windows), QStringLiteral("First"));
    windows.setOnScreenWindows(std::nullopt);
    EXPECT_FALSE(fcpProjectViaWindowList(windows));
}
