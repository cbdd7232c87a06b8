/*
 * Tests the window-title routes to the current project. detectViaAccessibility reads titles from a
 * FakeWindowSystem's main, focused and other windows, and returns a project together with a text
 * of the quoted titles it read, joined by " | ". detectViaWindowList picks a single on-screen
 * window owned by Final Cut Pro by its area and parses that window's title. The table at the top
 * runs parseFCPWindowTitle as included from this route's header.
 */
#include "platform/fake/FakeWindowSystem.h"
#include "tracking/FCPWindowTitles.h"

#include "DetectionPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(FCPWindowTitles, ParsesTitles)
{
    struct Row {
        const char *title;
        const char *project; // nullptr: nothing
    };
    const Row rows[] = {
        {"Spot 30s — Final Cut Pro", "Spot 30s"},
        {"SPOT 30S - FINAL CUT PRO", "SPOT 30S"},
        {"Spot 30s – Final Cut Pro", "Spot 30s"},
        {"Final Cut Pro — Client A — Spot 30s", "Spot 30s"},
        {"Library — Event — Project", "Project"},
        {"Client A - Spot - Final Cut Pro", "Spot"},
        {"Final Cut Pro", nullptr},
        {"final cut pro", "final cut pro"},
        {"   ", nullptr},
        {"", nullptr},
        {" — Final Cut Pro", nullptr},
        {"Spot — ", "Spot —"},
        {"Spot —  ", "Spot —"},
        {"Spot\t", "Spot"},
        {"A — B - C", "B - C"},
    };
    for (const Row &row : rows) {
        const auto result = parseFCPWindowTitle(QString::fromUtf8(row.title));
        if (row.project)
            EXPECT_EQ(result, QString::fromUtf8(row.project)) << row.title;
        else
            EXPECT_FALSE(result.has_value()) << row.title;
    }
}

namespace {

constexpr qint64 kFcp = 321;

// The size defaults to 800 by 600. A nullopt title stands for a title that cannot be read, and a
// nullopt size for missing bounds.
WindowInfo window(quint64 id, std::optional<QString> title, std::optional<QSizeF> size = QSizeF(800, 600))
{
    return WindowInfo{id, std::move(title), size};
}

} // namespace

TEST(FCPWindowTitles, AccessibilityRoute)
{
    const WindowInfo main = window(1, QStringLiteral("Client A — Spot 30s"), QSizeF(100, 100));
    const WindowInfo browser = window(2, QStringLiteral("Final Cut Pro"), QSizeF(1920, 1080));
    const WindowInfo inspector = window(3, QStringLiteral("Inspector"), QSizeF(300, 900));
    const WindowInfo small = window(4, QStringLiteral("Final Cut Pro"), QSizeF(10, 10));
    // The untitled and unreadable windows are the largest ones, yet they must be skipped for
    // having no usable title.
    const WindowInfo untitled = window(5, QString(), QSizeF(4000, 4000));
    const WindowInfo unreadable = window(6, std::nullopt, QSizeF(4000, 4000));
    const WindowInfo noSize = window(7, QStringLiteral("Final Cut Pro"), std::nullopt);

    struct Row {
        const char *name;
        ApplicationWindows windows;
        std::optional<QString> project;
        QString text;
    };
    // Each row gives the main window, the focused window and the remaining windows. Main is read
    // before larger windows and quoted once, however often it appears. In the second row, the
    // browser at 1920 by 1080 is read and fails to parse; then Inspector at 300 by 900 parses and
    // reading stops, so the 10 by 10 window never appears. In the third row, five entries carry
    // "Final Cut Pro", the browser counted twice, yet three are quoted.
    const Row rows[] = {
        {"main window first, read once", {main, main, {browser, main}}, QStringLiteral("Spot 30s"),
         QStringLiteral("\"Client A — Spot 30s\"")},
        {"largest windows first, untitled ones skipped", {std::nullopt, std::nullopt, {small, untitled, browser, unreadable, inspector}},
         QStringLiteral("Inspector"), QStringLiteral("\"Final Cut Pro\" | \"Inspector\"")},
        {"no title parses: three quoted", {browser, std::nullopt, {browser, small, noSize, window(8, QStringLiteral("Final Cut Pro"))}},
         std::nullopt, QStringLiteral("\"Final Cut Pro\" | \"Final Cut Pro\" | \"Final Cut Pro\"")},
        {"no titles", {std::nullopt, std::nullopt, {untitled, unreadable}}, std::nullopt, QStringLiteral("—")},
        {"focused window after the main one", {browser, main, {}}, QStringLiteral("Spot 30s"),
         QStringLiteral("\"Final Cut Pro\" | \"Client A — Spot 30s\"")},
    };
    for (const Row &row : rows) {
        FakeWindowSystem windows;
        windows.setApplicationWindows(kFcp, row.windows);
        const FCPTitleDetection result = detectViaAccessibility(windows, kFcp);
        EXPECT_EQ(result.projectName, row.project) << row.name;
        EXPECT_EQ(result.windowTitlesText, row.text) << row.name;
    }
}

TEST(FCPWindowTitles, AccessibilityRouteWithoutAccessOrProcess)
{
    FakeWindowSystem windows;
    windows.setApplicationWindows(kFcp, {window(1, QStringLiteral("Spot — Final Cut Pro")), std::nullopt, {}});

    // Without a process id there is nothing to read, so no text is given at all.
    const FCPTitleDetection noProcess = detectViaAccessibility(windows, std::nullopt);
    EXPECT_FALSE(noProcess.projectName.has_value());
    EXPECT_FALSE(noProcess.windowTitlesText.has_value()) << "the text stays when Final Cut Pro does not run";

    // An unknown process gives the dash text.
    const FCPTitleDetection unknown = detectViaAccessibility(windows, 999);
    EXPECT_FALSE(unknown.projectName.has_value());
    EXPECT_EQ(unknown.windowTitlesText, QStringLiteral("—"));

    // Without accessibility trust, a warning replaces the titles. The code-point check pins its
    // exact composed form, emoji variation selector included.
    windows.setAccessibilityTrusted(false);
    const FCPTitleDetection denied = detectViaAccessibility(windows, kFcp);
    EXPECT_FALSE(denied.projectName.has_value());
    EXPECT_EQ(denied.windowTitlesText, QStringLiteral("⚠️ AX: nie je udelený prístup"));
    EXPECT_EQ(denied.windowTitlesText->toUcs4(),
              (QList<uint>{0x26A0, 0xFE0F, ' ', 'A', 'X', ':', ' ', 'n', 'i', 'e', ' ', 'j', 'e', ' ', 'u', 'd', 'e',
                           'l', 'e', 'n', 0xFD, ' ', 'p', 'r', 0xED, 's', 't', 'u', 'p'}));
}

TEST(FCPWindowTitles, WindowListRoute)
{
    const QString fcp = QStringLiteral("Final Cut Pro");
    struct Row {
        const char *name;
        std::optional<QList<ScreenWindow>> list;
        std::optional<QString> project;
    };
    // Only windows whose owner name is exactly "Final Cut Pro" count, so the larger Finder window
    // is passed over. The largest area wins, and equal areas keep the first, since 800 by 600 and
    // 600 by 800 both give 480000. A window without bounds is taken only while nothing is chosen,
    // and a zero area does not displace it. Windows whose title is absent or empty are never
    // chosen.
    const Row rows[] = {
        {"largest window",
         QList<ScreenWindow>{{kFcp, fcp, QStringLiteral("Small — Final Cut Pro"), QSizeF(100, 100)},
                             {kFcp, fcp, QStringLiteral("Big — Final Cut Pro"), QSizeF(1000, 800)},
                             {9, QStringLiteral("Finder"), QStringLiteral("Huge"), QSizeF(5000, 5000)}},
         QStringLiteral("Big")},
        {"equal areas: the first", 
         QList<ScreenWindow>{{kFcp, fcp, QStringLiteral("First"), QSizeF(800, 600)},
                             {kFcp, fcp, QStringLiteral("Second"), QSizeF(600, 800)}},
         QStringLiteral("First")},
        {"a window without bounds only while none is chosen",
         QList<ScreenWindow>{{kFcp, fcp, QStringLiteral("No Bounds"), std::nullopt},
                             {kFcp, fcp, QStringLiteral("Zero"), QSizeF(0, 0)}},
         QStringLiteral("No Bounds")},
        {"a window without bounds does not displace a chosen one",
         QList<ScreenWindow>{{kFcp, fcp, QStringLiteral("Sized"), QSizeF(10, 10)},
                             {kFcp, fcp, QStringLiteral("No Bounds"), std::nullopt}},
         QStringLiteral("Sized")},
        {"owner name must match exactly",
         QList<ScreenWindow>{{kFcp, QStringLiteral("Final Cut Pro X"), QStringLiteral("Spot"), QSizeF(10, 10)},
                             {kFcp, fcp, std::nullopt, QSizeF(10, 10)},
                             {kFcp, fcp, QString(), QSizeF(10, 10)}},
         std::nullopt},
        {"the chosen title names no project", QList<ScreenWindow>{{kFcp, fcp, fcp, QSizeF(10, 10)}}, std::nullopt},
        {"the list cannot be read", std::nullopt, std::nullopt},
    };
    for (const Row &row : rows) {
        FakeWindowSystem windows;
        windows.setOnScreenWindows(row.list);
        // An unreadable list, given as nullopt, yields no project.
        EXPECT_EQ(detectViaWindowList(windows), row.project) << row.name;
    }
}
