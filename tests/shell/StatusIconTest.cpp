#include "shell/StatusIconPainter.h"
#include "shell/StatusTray.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace tolm;

TEST(StatusIcon, TrackingIconDiffersFromIdle)
{
    const QImage idle = paintStatusIcon(false, QString());
    const QImage tracking = paintStatusIcon(true, QStringLiteral("1:05"));
    EXPECT_EQ(idle.size(), QSize(64, 64));
    EXPECT_NE(idle, tracking);
}

TEST(StatusTray, MenuOffersQuit)
{
    StatusTray tray;
    bool quit = false;
    QObject::connect(&tray, &StatusTray::quitRequested, [&] { quit = true; });
    const auto actions = tray.menu()->actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.last()->text(), QStringLiteral("Ukončiť"));
    actions.last()->trigger();
    EXPECT_TRUE(quit);
}
