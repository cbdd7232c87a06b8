/*
 * Tests the X11 global shortcut on a test X server, pressing keys through xdotool. The tests check
 * which combinations fire the installed shortcut, that extra modifiers and Caps Lock still fire
 * it, that uninstall removes every grab, that a combination another client holds is refused, and
 * how Qt keys map to keysyms.
 */
#include "support/X11TestDesktop.h"
#include "support/TestSupport.h"

#include "platform/linux/X11GlobalShortcut.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

class X11GlobalShortcutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::haveProgram(QStringLiteral("xdotool")))
            GTEST_SKIP() << "xdotool is not installed";
        QString error;
        if (!desktop.start(false, &error))
            GTEST_SKIP() << "no X server for the test: " << error.toStdString();
        shortcut = std::make_unique<X11GlobalShortcut>(desktop.display());
        QObject::connect(shortcut.get(), &GlobalShortcut::activated, [this] { ++fired; });
        // The X connection is made in the background, so install is only tried once isConnected is
        // true.
        ASSERT_TRUE(waitUntil([&] { return shortcut->isConnected(); }));
    }

    // Presses keys as a user would (through the XTEST extension).
    void press(const QString &keys)
    {
        auto xdotool = desktop.startClient(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        xdotool->waitForFinished(10000);
    }

    test::X11TestDesktop desktop;
    std::unique_ptr<X11GlobalShortcut> shortcut;
    int fired = 0;
};

} // namespace

TEST_F(X11GlobalShortcutTest, SuperShiftTFiresWithOtherModifiersHeldButCtrlShiftTDoesNot)
{
    ASSERT_TRUE(shortcut->install(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_T));
    EXPECT_EQ(shortcut->grabCount(), 16);

    struct Row {
        const char *keys;
        bool fires;
    };
    const Row rows[] = {
        {"super+shift+t", true},
        {"ctrl+shift+t", false},
        {"super+t", false},
        {"shift+t", false},
        {"super+shift+r", false},
        {"super+ctrl+shift+t", true},
        {"super+alt+shift+t", true},
    };
    for (const Row &row : rows) {
        const int before = fired;
        // For example, with before at 3, "ctrl+shift+t" followed by the sure press must leave
        // fired at 4, while "super+alt+shift+t" must leave it at 5.
        press(QString::fromLatin1(row.keys));
        // A press that fires is followed by one that surely fires, so that a wrong extra firing shows.
        press(QStringLiteral("super+shift+t"));
        EXPECT_TRUE(waitUntil([&] { return fired >= before + (row.fires ? 2 : 1); })) << row.keys;
        // The exact check after the wait catches a row that fired when it should not have.
        EXPECT_EQ(fired, before + (row.fires ? 2 : 1)) << row.keys;
    }

    // This turns Caps Lock on for the press below, and the press at the end turns it off again.
    press(QStringLiteral("Caps_Lock"));
    const int before = fired;
    press(QStringLiteral("super+shift+t"));
    EXPECT_TRUE(waitUntil([&] { return fired == before + 1; })) << "with Caps Lock on";
    press(QStringLiteral("Caps_Lock"));

    shortcut->uninstall();
    EXPECT_EQ(shortcut->grabCount(), 0);
}

TEST_F(X11GlobalShortcutTest, ACombinationAnotherProgramHoldsIsRefused)
{
    X11GlobalShortcut other(desktop.display());
    ASSERT_TRUE(waitUntil([&] { return other.isConnected(); }));
    ASSERT_TRUE(other.install(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_T));

    // The other client already grabbed Super+Shift+T, so install fails and leaves no grab behind.
    EXPECT_FALSE(shortcut->install(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_T));
    EXPECT_EQ(shortcut->grabCount(), 0);
    EXPECT_TRUE(shortcut->install(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_Y)) << "another key is free";
}

TEST(X11GlobalShortcut, KeysWithoutAKeysymAreRefused)
{
    // Letters and digits map to their lowercase character codes. Escape gives 0, the value used
    // for a key with no keysym.
    EXPECT_EQ(keysymForQtKey(Qt::Key_T), quint32('t'));
    EXPECT_EQ(keysymForQtKey(Qt::Key_5), quint32('5'));
    EXPECT_EQ(keysymForQtKey(Qt::Key_F2), quint32(0xffbf));
    EXPECT_EQ(keysymForQtKey(Qt::Key_Escape), 0u);
}
