/*
 * Checks the native-messaging host manifests in a throw-away home folder. A manifest is written
 * only for a browser whose config folder exists, and its content is checked per browser family.
 * The manifests must also agree with the extension's own manifest and background script. After an
 * update, the manifests written earlier are rewritten to point at the new host path. The
 * knownBrowsers list is built first, and install and repointInstalled then both act on that list.
 */
#include "platform/linux/BrowserHostManifests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolm::linux_platform;

namespace {
// Returns an empty object if the file cannot be opened or does not parse as an object. A test
// comparing a field then fails on its value, not by crashing.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

TEST(BrowserHostManifests, AreWrittenForTheBrowsersThatHaveRunWithTheirExtensionIds)
{
    // Only Chromium, Brave and the Mozilla folder are created, so only those three count as
    // browsers that have run.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral(".config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/chromium")));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/BraveSoftware/Brave-Browser")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".mozilla"))));
    const QList<browser_hosts::Browser> browsers = browser_hosts::knownBrowsers(home.path(), config);
    // Nothing is installed yet, so anyInstalled must be false before install runs.
    EXPECT_FALSE(browser_hosts::anyInstalled(browsers));

    const browser_hosts::InstallOutcome outcome = browser_hosts::install(browsers, QStringLiteral("/opt/tolm/tolm-browser-host"));
    // Three manifests, one per existing folder. On failure the written paths are printed so the
    // missing one can be spotted.
    EXPECT_EQ(outcome.written.size(), 3) << outcome.written.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(outcome.failed.isEmpty());
    // Google Chrome has no config folder here, so it lands in notFound rather than in failed.
    EXPECT_TRUE(outcome.notFound.contains(QStringLiteral("Google Chrome")));
    EXPECT_FALSE(QFileInfo::exists(config + QStringLiteral("/google-chrome"))); // nothing made for a browser not used
    EXPECT_TRUE(browser_hosts::anyInstalled(browsers));

    // Chromium-family manifests name the host, the executable path and stdio transport. They admit
    // the extension by a chrome-extension origin built from kChromiumExtensionId.
    const QJsonObject chromium = readJson(config + QStringLiteral("/chromium/NativeMessagingHosts/tolm.browser_tabs.json"));
    EXPECT_EQ(chromium.value(QStringLiteral("name")).toString(), QStringLiteral("tolm.browser_tabs"));
    EXPECT_EQ(chromium.value(QStringLiteral("path")).toString(), QStringLiteral("/opt/tolm/tolm-browser-host"));
    EXPECT_EQ(chromium.value(QStringLiteral("type")).toString(), QStringLiteral("stdio"));
    EXPECT_EQ(chromium.value(QStringLiteral("allowed_origins")).toArray(),
              QJsonArray{QStringLiteral("chrome-extension://kmnllekhinfcabddmoaeamcfbedpkaim/")});
    const QJsonObject brave =
        readJson(config + QStringLiteral("/BraveSoftware/Brave-Browser/NativeMessagingHosts/tolm.browser_tabs.json"));
    // Brave shares the Chromium family format, so its manifest is the same object down to every
    // field.
    EXPECT_EQ(brave, chromium);
    const QJsonObject firefox = readJson(home.filePath(QStringLiteral(".mozilla/native-messaging-hosts/tolm.browser_tabs.json")));
    // Firefox admits the extension by its gecko id under allowed_extensions and carries no
    // Chromium-style origins.
    EXPECT_EQ(firefox.value(QStringLiteral("allowed_extensions")).toArray(), QJsonArray{QStringLiteral("browser-tabs@tolm")});
    EXPECT_FALSE(firefox.contains(QStringLiteral("allowed_origins")));
}

// The extension's manifest and the host manifests must name the same host and the same extension.
TEST(BrowserHostManifests, MatchTheExtensionsOwnManifest)
{
    // TOLM_BROWSER_EXTENSION is a compile-time path to the extension's source folder. The test
    // fails early if manifest.json is not there.
    QFile file(QStringLiteral(TOLM_BROWSER_EXTENSION "/manifest.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject extension = QJsonDocument::fromJson(file.readAll()).object();
    // The extension is held to manifest version 3 and to exactly two permissions, with no host
    // permissions.
    EXPECT_EQ(extension.value(QStringLiteral("manifest_version")).toInt(), 3);
    EXPECT_EQ(extension.value(QStringLiteral("permissions")).toArray(),
              (QJsonArray{QStringLiteral("nativeMessaging"), QStringLiteral("tabs")}));
    EXPECT_FALSE(extension.contains(QStringLiteral("host_permissions")));
    EXPECT_EQ(extension.value(QStringLiteral("browser_specific_settings")).toObject().value(QStringLiteral("gecko")).toObject().value(QStringLiteral("id")).toString(),
              QString::fromLatin1(browser_hosts::kFirefoxExtensionId));

    // The Chromium id is the first 128 bits of the SHA-256 of the public key, written with the letters a-p.
    const QByteArray key = QByteArray::fromBase64(extension.value(QStringLiteral("key")).toString().toLatin1());
    // The key is base64-decoded before hashing. Only the first 32 hex digits are kept, which is
    // 128 bits.
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    QByteArray id;
    // Each hex digit 0–f becomes a letter a–p by its value: "3" becomes "d" and "f" becomes "p".
    // So 32 digits give a 32-letter id.
    for (const char c : digest)
        id += char('a' + QByteArray(1, c).toInt(nullptr, 16));
    EXPECT_EQ(id, QByteArray(browser_hosts::kChromiumExtensionId));

    QFile script(QStringLiteral(TOLM_BROWSER_EXTENSION "/background.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The background script must name the same host, quoted as a string literal, or the browser
    // would look for a manifest that does not exist.
    EXPECT_TRUE(script.readAll().contains(QByteArray("\"") + browser_hosts::kHostName + "\""));
}

// After an update the manifests still name the replaced version's host; the running copy points
// them at its own, and leaves browsers that were never set up alone.
TEST(BrowserHostManifests, AnEarlierCopysManifestsArePointedAtThisCopysHost)
{
    // Only Chromium and the Mozilla folder exist at install time, so two manifests point at the
    // older host path.
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral(".config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/chromium")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".mozilla"))));
    const QList<browser_hosts::Browser> browsers = browser_hosts::knownBrowsers(home.path(), config);
    ASSERT_EQ(browser_hosts::install(browsers, QStringLiteral("/opt/tolm/1.4.0/tolm-browser-host")).written.size(), 2);
    // Brave's folder is made only after install, so it stands for a browser used since but never
    // set up.
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/BraveSoftware/Brave-Browser"))); // run since, never set up

    const QString newHost = QStringLiteral("/opt/tolm/1.5.0/tolm-browser-host");
    QStringList rewritten = browser_hosts::repointInstalled(browsers, newHost);
    // The order of the returned names is not relied on, so they are sorted before comparing.
    rewritten.sort();
    EXPECT_EQ(rewritten, (QStringList{QStringLiteral("Chromium"), QStringLiteral("Firefox")}));
    EXPECT_EQ(readJson(config + QStringLiteral("/chromium/NativeMessagingHosts/tolm.browser_tabs.json"))
                  .value(QStringLiteral("path")).toString(),
              newHost);
    EXPECT_EQ(readJson(home.filePath(QStringLiteral(".mozilla/native-messaging-hosts/tolm.browser_tabs.json")))
                  .value(QStringLiteral("path")).toString(),
              newHost);
    // repointInstalled touches only browsers that already have a manifest and never creates one.
    EXPECT_FALSE(QFileInfo::exists(config + QStringLiteral("/BraveSoftware/Brave-Browser/NativeMessagingHosts")));
    EXPECT_TRUE(browser_hosts::repointInstalled(browsers, newHost).isEmpty()) << "nothing to do the second time";
}
