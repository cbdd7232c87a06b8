#include "support/TestSupport.h"
#include "updates/InstallLayout.h"
#include "updates/UpdateBundle.h"
#include "updates/UpdateSignature.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "BuildInfo.h"

namespace tolm::test {
namespace {

// `cmake --install` of this build into a fresh prefix gives the layout updates replace: the version
// folder, the link to it, the desktop entry naming the link and the icon; installing again keeps one link.
TEST(InstallTargetTest, InstallsAVersionFolderWithALinkTheUpdaterCanReplace)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("home/.local"));
    for (int round = 0; round < 2; ++round) {
        QByteArray output;
        ASSERT_EQ(runProgram(QStringLiteral("cmake"),
                             {QStringLiteral("--install"), QStringLiteral(TOLM_BINARY_DIR), QStringLiteral("--prefix"),
                              prefix},
                             &output),
                  0)
            << output.toStdString();
    }
    const QString version = QString::fromLatin1(build::kVersion);
    const QString program = prefix + QStringLiteral("/lib/tolm/") + version + QStringLiteral("/tolm");
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_EQ(QFile::symLinkTarget(prefix + QStringLiteral("/bin/tolm")), program);
    EXPECT_EQ(QDir(prefix + QStringLiteral("/bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tolm")});
    EXPECT_TRUE(QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/tolm.svg")));

    QFile entry(prefix + QStringLiteral("/share/applications/tolm.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=") + prefix + QStringLiteral("/bin/tolm\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=tolm\n")));

    const InstallLayout layout = InstallLayout::ofProgram(program);
    EXPECT_EQ(layout.kind, InstallLayout::Kind::Replaceable);
    EXPECT_EQ(layout.link, prefix + QStringLiteral("/bin/tolm"));
    EXPECT_EQ(layout.programToStart(), layout.link);
}

// An installed copy sets up the browser tabs by itself: the host and the extension lie in its version
// folder, and --install-browser-hosts (run through the link, as the user runs it) points the browsers
// that have run at that host.
TEST(InstallTargetTest, AnInstalledCopyWritesTheBrowsersHostManifests)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString prefix = home + QStringLiteral("/.local");
    QByteArray output;
    ASSERT_EQ(runProgram(QStringLiteral("cmake"),
                         {QStringLiteral("--install"), QStringLiteral(TOLM_BINARY_DIR), QStringLiteral("--prefix"), prefix},
                         &output),
              0)
        << output.toStdString();
    const QString versionFolder = prefix + QStringLiteral("/lib/tolm/") + QString::fromLatin1(build::kVersion);
    EXPECT_TRUE(QFileInfo(versionFolder + QStringLiteral("/browser-extension/manifest.json")).isFile());
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.config/chromium"))); // Chromium has run

    QProcess tolm;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    tolm.setProcessEnvironment(environment);
    tolm.setProcessChannelMode(QProcess::MergedChannels);
    tolm.start(prefix + QStringLiteral("/bin/tolm"), {QStringLiteral("--install-browser-hosts")});
    ASSERT_TRUE(tolm.waitForFinished(60000));
    const QString said = QString::fromUtf8(tolm.readAll());
    EXPECT_EQ(tolm.exitCode(), 0) << said.toStdString();

    QFile manifest(home + QStringLiteral("/.config/chromium/NativeMessagingHosts/tolm.browser_tabs.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly)) << said.toStdString();
    const QString host = QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("path")).toString();
    EXPECT_EQ(host, QFileInfo(versionFolder + QStringLiteral("/tolm-browser-host")).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(host).isExecutable());
    EXPECT_TRUE(said.contains(QFileInfo(versionFolder).canonicalFilePath() + QStringLiteral("/browser-extension")))
        << said.toStdString();
}

// The release tools (scripts/update-bundle.sh over openssl) make a key, a bundle of this build and its
// signature that the updater accepts as they are.
TEST(InstallTargetTest, TheReleaseToolsMakeABundleTheUpdaterAccepts)
{
    QTemporaryDir dir;
    const QString script = sourceDir() + QStringLiteral("/scripts/update-bundle.sh");
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString zip = dir.filePath(QStringLiteral("tolm.zip"));
    QByteArray publicKey, output, signature;
    ASSERT_EQ(runProgram(script, {QStringLiteral("keygen"), key}, &publicKey), 0) << publicKey.toStdString();
    ASSERT_EQ(runProgram(script, {QStringLiteral("bundle"), QStringLiteral(TOLM_BINARY_DIR), zip}, &output), 0)
        << output.toStdString();
    ASSERT_EQ(runProgram(script, {QStringLiteral("sign"), key, zip}, &signature), 0) << signature.toStdString();

    const QByteArray rawKey = update_signature::publicKeyFromBase64(publicKey);
    ASSERT_EQ(rawKey.size(), update_signature::kPublicKeyBytes) << publicKey.toStdString();
    EXPECT_EQ(update_signature::verifyFile(zip, QString::fromLatin1(signature.trimmed()), rawKey),
              update_signature::Verdict::Valid);

    const QString version = QString::fromLatin1(build::kVersion);
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    const update_bundle::Unpacked unpacked =
        update_bundle::unpack(zip, dir.filePath(QStringLiteral("out")), version, qint64(1) << 30);
    ASSERT_TRUE(unpacked.ok()) << int(unpacked.problem) << " " << unpacked.entry.toStdString();
    EXPECT_TRUE(QFileInfo(unpacked.folder + QStringLiteral("/tolm")).isExecutable());
    // An updated copy sets up browser tabs as an installed one does.
    EXPECT_TRUE(QFileInfo(unpacked.folder + QStringLiteral("/tolm-browser-host")).isExecutable());
    EXPECT_TRUE(QFileInfo(unpacked.folder + QStringLiteral("/browser-extension/manifest.json")).isFile());
}

} // namespace
} // namespace tolm::test
