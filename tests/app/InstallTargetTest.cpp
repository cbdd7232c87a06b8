#include "support/TestSupport.h"
#include "updates/InstallLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace
} // namespace tolm::test
