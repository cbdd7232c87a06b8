/*
 * Checks which desktop session kind is inferred from environment variables, and that the fake
 * clock moves by fractional seconds.
 */
#include "platform/fake/FakeClock.h"
#include "platform/linux/DesktopSession.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;

TEST(DesktopSession, KindFollowsTheEnvironment)
{
    struct Row {
        const char *name;
        QList<QPair<QString, QString>> vars;
        DesktopSessionKind expected;
    };
    // An X display alongside Wayland still counts as X11. Only Wayland without DISPLAY is Wayland,
    // and an empty environment means no desktop.
    const Row rows[] = {
        {"x11", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, DesktopSessionKind::X11},
        {"xwayland", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}},
         DesktopSessionKind::X11},
        {"pure wayland", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, DesktopSessionKind::Wayland},
        {"console", {}, DesktopSessionKind::None},
    };
    for (const Row &row : rows) {
        // The environment starts empty and is not copied from the system, so only each row's
        // variables are seen.
        QProcessEnvironment env;
        for (const auto &[key, value] : row.vars)
            env.insert(key, value);
        EXPECT_EQ(desktopSessionKind(env), row.expected) << row.name;
    }
}

TEST(FakeClock, AdvancesByFractionsOfASecond)
{
    FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    // 1.5 seconds moves 10:00 to 10:00:01.500, so milliseconds are kept.
    clock.advance(1.5);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 1), QTime(10, 0, 1, 500)));
}
