#include "platform/linux/FreedesktopNotifier.h"
#include "shell/ElapsedText.h"
#include "shell/StatusIconPainter.h"
#include "shell/StatusItemLook.h"
#include "shell/StatusTray.h"
#include "tracking/UntitledNotification.h"

#include <QAction>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QMenu>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace tolm;

TEST(ElapsedText, MinutesUnderAnHourHoursAbove)
{
    struct Row {
        double seconds;
        const char *expected;
    };
    const Row rows[] = {
        {0, "0:00"},       {59.9, "0:59"},      {65.9, "1:05"},        {3599, "59:59"},
        {3600, "1:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatElapsed(row.seconds), QString::fromLatin1(row.expected)) << row.seconds;
}

TEST(StatusItemLook, TimerOnlyWhileTrackingAndWanted)
{
    const StatusItemLook tracking = statusItemLook(true, 3600, true);
    EXPECT_TRUE(tracking.tracking);
    EXPECT_EQ(tracking.caption, QStringLiteral("1:00:00"));
    EXPECT_EQ(tracking.toolTip, QStringLiteral("Tolm 1:00:00"));

    const StatusItemLook hidden = statusItemLook(true, 3600, false); // the same icon as while idle
    EXPECT_FALSE(hidden.tracking);
    EXPECT_TRUE(hidden.caption.isEmpty());
    EXPECT_EQ(hidden.toolTip, QStringLiteral("Tolm"));

    const StatusItemLook idle = statusItemLook(false, 0, true);
    EXPECT_FALSE(idle.tracking);
    EXPECT_TRUE(idle.caption.isEmpty());
}

namespace {

bool near(QRgb pixel, QColor colour)
{
    return qAlpha(pixel) == 255 && qAbs(qRed(pixel) - colour.red()) < 24 && qAbs(qGreen(pixel) - colour.green()) < 24
           && qAbs(qBlue(pixel) - colour.blue()) < 24;
}

int count(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixel(x, y), colour) ? 1 : 0;
    return n;
}

// Runs of rows that hold white (text) pixels: one per line of text.
int textLines(const QImage &image)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool white = false;
        for (int x = 0; x < image.width() && !white; ++x)
            white = near(image.pixel(x, y), Qt::white);
        lines += white && !inLine ? 1 : 0;
        inLine = white;
    }
    return lines;
}

const QColor kOrange(0xF0, 0x8A, 0x00);
const QColor kGrey(0x8E, 0x8E, 0x93);

} // namespace

TEST(StatusIcon, EachStateShowsWhatItMeans)
{
    const QPoint inTheFace(22, 47); // inside the stopwatch's face, away from its hands
    const QPoint leftEdge(4, 32);   // outside the stopwatch, inside a tile

    // Idle: a grey stopwatch outline, nothing orange, the face empty.
    const QImage idle = paintStatusIcon(false, QString());
    EXPECT_EQ(idle.size(), QSize(64, 64));
    EXPECT_GT(count(idle, kGrey), 100);
    EXPECT_EQ(count(idle, kOrange), 0);
    EXPECT_EQ(qAlpha(idle.pixel(inTheFace)), 0);
    EXPECT_EQ(qAlpha(idle.pixel(leftEdge)), 0);

    // Tracking with the timer off: the same stopwatch, filled orange, no grey and no tile.
    const QImage tracking = paintStatusIcon(true, QString());
    EXPECT_EQ(count(tracking, kGrey), 0);
    EXPECT_TRUE(near(tracking.pixel(inTheFace), kOrange));
    EXPECT_EQ(qAlpha(tracking.pixel(leftEdge)), 0);

    // Tracking with the time: an orange tile with the time in white, on one line under an hour and
    // on two from an hour on.
    const QImage timed = paintStatusIcon(true, QStringLiteral("1:05"));
    EXPECT_TRUE(near(timed.pixel(leftEdge), kOrange));
    EXPECT_EQ(count(timed, kGrey), 0);
    EXPECT_GT(count(timed, Qt::white), 20);
    EXPECT_EQ(textLines(timed), 1);
    const QImage longer = paintStatusIcon(true, QStringLiteral("1:05:33"));
    EXPECT_TRUE(near(longer.pixel(leftEdge), kOrange));
    EXPECT_EQ(textLines(longer), 2);
}

// A time is put together from characters drawn once and kept: a picture never depends on the times
// drawn before it.
TEST(StatusIcon, TheTimeLooksTheSameWhateverWasDrawnBefore)
{
    for (const int size : {22, 64}) {
        for (const char *caption : {"1:11", "8:48", "0:07", "11:11:11", "88:48:08"}) {
            const QString text = QString::fromLatin1(caption);
            const QImage first = paintStatusIcon(true, text, size);
            for (const char *before : {"8:88", "1:11", "44:44:44", "11:11:11"})
                paintStatusIcon(true, QString::fromLatin1(before), size);
            EXPECT_EQ(paintStatusIcon(true, text, size), first) << caption << " at " << size;
        }
    }
}

// However long the time, it stays inside its tile: no text in the tile's outermost columns. (The
// orange has no blue; white text, however faint at a small size, adds some.)
TEST(StatusIcon, TheTimeFitsItsTile)
{
    const auto text = [](QRgb pixel) { return qBlue(pixel) > 64; };
    for (const int size : {16, 22, 24, 64}) {
        for (const char *caption : {"0:00", "59:59", "8:88:88", "100:00:00"}) {
            const QImage image = paintStatusIcon(true, QString::fromLatin1(caption), size);
            int inside = 0;
            int edge = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const bool outer = x == 0 || x == size - 1;
                    (outer ? edge : inside) += text(image.pixel(x, y)) ? 1 : 0;
                }
            }
            EXPECT_EQ(edge, 0) << caption << " at " << size;
            EXPECT_GT(inside, size) << caption << " at " << size;
        }
    }
}

// A tray whose icon window is not square (Qt's is 22 points wide, as tall as the panel) gets the square
// icon in its middle, not stretched to the window's shape.
TEST(StatusIcon, InAWindowOfAnotherShapeTheIconStaysSquare)
{
    StatusTray tray;
    tray.setLook(StatusItemLook{true, QStringLiteral("12:05"), QStringLiteral("Tolm 12:05")});
    QImage window(33, 22, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::transparent);
    QPainter painter(&window);
    tray.icon()->icon().paint(&painter, window.rect());
    painter.end();
    EXPECT_EQ(window.copy(5, 0, 22, 22), paintStatusIcon(true, QStringLiteral("12:05"), 22));
    EXPECT_EQ(qAlpha(window.pixel(2, 11)), 0);
    EXPECT_EQ(qAlpha(window.pixel(30, 11)), 0);
}

TEST(StatusIcon, TheTrayGetsThePictureOfTheSizeItShows)
{
    // The tray's icon is drawn when the tray asks, at the size it asks for: exactly the picture of an
    // offered size, and a size in between drawn at the next larger one and scaled down. Every
    // caption still fits its tile (the text shrinks until it does).
    StatusTray tray;
    tray.setLook(StatusItemLook{true, QStringLiteral("12:05"), QStringLiteral("Tolm 12:05")});
    const QIcon icon = tray.icon()->icon();
    EXPECT_EQ(icon.availableSizes().size(), 6);
    for (int side : {16, 22, 24, 32, 48, 64})
        EXPECT_EQ(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  paintStatusIcon(true, QStringLiteral("12:05"), side))
            << side;
    const QImage between = icon.pixmap(QSize(20, 20)).toImage();
    EXPECT_EQ(between.size(), QSize(20, 20));
    EXPECT_TRUE(near(between.pixel(1, 10), kOrange));

    // A new look is a new picture.
    tray.setLook(StatusItemLook{false, QString(), QStringLiteral("Tolm")});
    EXPECT_EQ(tray.icon()->icon().pixmap(QSize(22, 22)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              paintStatusIcon(false, QString(), 22));
}

TEST(StatusTray, MenuOffersTheWindowSettingsUpdatesAndQuit)
{
    StatusTray tray;
    QStringList fired;
    QObject::connect(&tray, &StatusTray::openWindowRequested, [&] { fired << "window"; });
    QObject::connect(&tray, &StatusTray::settingsRequested, [&] { fired << "settings"; });
    QObject::connect(&tray, &StatusTray::checkForUpdatesRequested, [&] { fired << "updates"; });
    QObject::connect(&tray, &StatusTray::quitRequested, [&] { fired << "quit"; });
    QList<QAction *> actions;
    for (QAction *action : tray.menu()->actions()) {
        if (!action->isSeparator())
            actions << action;
    }
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("Otvoriť okno"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("Nastavenia…"));
    EXPECT_EQ(actions.last()->text(), QStringLiteral("Ukončiť"));
    for (QAction *action : actions)
        action->trigger();
    EXPECT_EQ(fired, QStringList({"window", "settings", "updates", "quit"}));
}

TEST(StatusTray, LeftClickAsksForThePopoverAndLookShowsInTooltip)
{
    StatusTray tray;
    int popovers = 0;
    QObject::connect(&tray, &StatusTray::popoverRequested, [&] { ++popovers; });
    emit tray.icon()->activated(QSystemTrayIcon::Trigger);
    emit tray.icon()->activated(QSystemTrayIcon::Context);
    EXPECT_EQ(popovers, 1);

    tray.setLook(statusItemLook(true, 65, true));
    EXPECT_EQ(tray.icon()->toolTip(), QStringLiteral("Tolm 1:05"));
}

TEST(StatusTray, AClickOnTheMessageNamesItsNotificationOnce)
{
    StatusTray tray;
    QStringList clicked;
    QObject::connect(&tray, &StatusTray::notificationClicked, [&](const QString &id) { clicked << id; });
    emit tray.icon()->messageClicked(); // no message of ours
    tray.showNotification({QStringLiteral("n1"), QStringLiteral("A"), QStringLiteral("a"), QString(), true}, QString());
    tray.showNotification({QStringLiteral("n2"), QStringLiteral("B"), QStringLiteral("b"), QString(), true}, QString());
    emit tray.icon()->messageClicked();
    emit tray.icon()->messageClicked(); // the message closed with the first click
    EXPECT_EQ(clicked, QStringList{"n2"});
}

// Without a notification service the untitled-project reminder shows as the tray's message; a click on
// it (the usual way to dismiss it) reports the default action, which opens the reminder panel. It once
// turned the reminders off for good.
TEST(StatusTray, StandsInForTheNotificationServiceAndAClickNeverSwitchesRemindersOff)
{
    StatusTray tray;
    linux_platform::FreedesktopNotifier notifier(QDBusConnection(QStringLiteral("no-session-bus")));
    notifier.setCategories({untitledReminderCategory()});
    notifier.setFallback(std::bind_front(&StatusTray::showNotification, &tray));
    QObject::connect(&tray, &StatusTray::notificationClicked, &notifier,
                     &linux_platform::FreedesktopNotifier::fallbackClicked);
    QStringList invoked;
    QObject::connect(&notifier, &UserNotifier::actionInvoked,
                     [&](const QString &id, const QString &action) { invoked << id << action; });

    const UserNotification reminder =
        untitledReminderNotification(QStringLiteral("Untitled-1"), QDateTime::fromSecsSinceEpoch(1767600000));
    notifier.post(reminder);
    QSignalSpy answered(&notifier, &linux_platform::FreedesktopNotifier::postFinished);
    ASSERT_TRUE(answered.wait(2000));
    emit tray.icon()->messageClicked();
    EXPECT_EQ(invoked, (QStringList{reminder.identifier, QString::fromLatin1(UserNotifier::kDefaultAction)}));
}
