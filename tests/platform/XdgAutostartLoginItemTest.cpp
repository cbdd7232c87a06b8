/*
 * Checks that XdgAutostartLoginItem writes, recognises and deletes a desktop entry in the
 * autostart folder of the XDG config home. It resolves that folder from the HOME and
 * XDG_CONFIG_HOME passed in its environment, not the process's own. Registering and unregistering
 * both succeed when there is nothing to do. An entry disabled through Hidden=true or
 * X-GNOME-Autostart-enabled=false counts as not registered, and desktopExecValue must quote and
 * escape the command as the Exec key requires.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolm::linux_platform;

namespace {

// A null configHome leaves XDG_CONFIG_HOME unset, so the item falls back to HOME/.config. An empty
// but non-null string would still be inserted.
QProcessEnvironment environmentWith(const QString &home, const QString &configHome)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    if (!configHome.isNull())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return environment;
}

} // namespace

TEST(XdgAutostartLoginItem, RegistersAnEntryInTheConfigFolderAndRemovesIt)
{
    // The directory and everything written under it are removed when it goes out of scope.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    XdgAutostartLoginItem item(QStringLiteral("tolm"), QStringLiteral("Tolm"), {QStringLiteral("/opt/Tolm 1/tolm")},
                               environmentWith(home.path(), config));
    EXPECT_EQ(item.entryPath(), config + QStringLiteral("/autostart/tolm.desktop"));
    EXPECT_FALSE(item.isRegistered());
    // Unregistering when nothing exists reports success.
    EXPECT_TRUE(item.unregisterItem()) << "not registered counts as success";

    QString error;
    ASSERT_TRUE(item.registerItem(&error)) << error.toStdString();
    EXPECT_TRUE(item.isRegistered());
    EXPECT_TRUE(item.registerItem()) << "already registered counts as success";
    QFile file(item.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared byte for byte. The blank in the path forces the Exec value into
    // quotes.
    EXPECT_EQ(file.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=Tolm\nExec=\"/opt/Tolm 1/tolm\"\n"
                                         "Terminal=false\nX-GNOME-Autostart-enabled=true\n"));

    ASSERT_TRUE(item.unregisterItem());
    EXPECT_FALSE(QFile::exists(item.entryPath()));
    EXPECT_FALSE(item.isRegistered());
}

TEST(XdgAutostartLoginItem, AnEntryTheDesktopTurnedOffIsNotRegistered)
{
    QTemporaryDir home;
    XdgAutostartLoginItem item(QStringLiteral("tolm"), QStringLiteral("Tolm"), {QStringLiteral("/usr/bin/tolm")},
                               environmentWith(home.path(), QString()));
    EXPECT_EQ(item.entryPath(), home.path() + QStringLiteral("/.config/autostart/tolm.desktop"));
    ASSERT_TRUE(item.registerItem());
    // Each disabling key alone makes isRegistered false, even though the file exists at the right
    // path.
    for (const char *line : {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n"}) {
        QFile file(item.entryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/bin/tolm\n") + line);
        file.close();
        EXPECT_FALSE(item.isRegistered()) << line;
    }
    // Registering replaces the disabled file, so the entry counts again.
    ASSERT_TRUE(item.registerItem());
    EXPECT_TRUE(item.isRegistered()) << "registering writes the entry afresh";
}

TEST(XdgAutostartLoginItem, ARelativeConfigHomeIsIgnored)
{
    QTemporaryDir home;
    // A relative XDG_CONFIG_HOME is ignored, and the path falls back to HOME/.config.
    XdgAutostartLoginItem item(QStringLiteral("tolm"), QStringLiteral("Tolm"), {QStringLiteral("tolm")},
                               environmentWith(home.path(), QStringLiteral("relative/config")));
    EXPECT_EQ(item.entryPath(), home.path() + QStringLiteral("/.config/autostart/tolm.desktop"));
}

TEST(XdgAutostartLoginItem, ExecValuesQuoteAndEscapeAsDesktopEntriesRequire)
{
    struct Row {
        const char *name;
        QStringList command;
        const char *expected;
    };
    // In the actual text, a quoted $ or " gets two backslashes before it and one backslash becomes
    // four. Exec quoting escapes each once, and desktop-entry string escaping doubles every
    // backslash again. % becomes %% without quotes, and plain arguments are joined with single
    // spaces.
    const Row rows[] = {
        {"plain", {"/usr/bin/tolm"}, "/usr/bin/tolm"},
        {"blank", {"/home/a b/tolm"}, "\"/home/a b/tolm\""},
        {"percent", {"/opt/100%/tolm"}, "/opt/100%%/tolm"},
        {"dollar and quote", {"/opt/$x\"y/tolm"}, "\"/opt/\\\\$x\\\\\"y/tolm\""},
        {"backslash", {"/opt/a\\b/tolm"}, "\"/opt/a\\\\\\\\b/tolm\""},
        {"arguments", {"/usr/bin/tolm", "--delay", "1"}, "/usr/bin/tolm --delay 1"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(desktopExecValue(row.command), QString::fromUtf8(row.expected)) << row.name;
}
