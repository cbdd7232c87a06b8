#include "platform/linux/ProcOpenFileSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>

using namespace tolm::linux_platform;

TEST(ProcOpenFileSource, ListsTheRegularFilesAProcessHoldsOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile document(dir.filePath(QStringLiteral("Svadba č. 2.prproj")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    QFile deleted(dir.filePath(QStringLiteral("Scratch.psd")));
    ASSERT_TRUE(deleted.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::remove(deleted.fileName()));
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(dir.filePath(QStringLiteral("sock"))));

    const ProcOpenFileSource source;
    const auto files = source.openFiles(QCoreApplication::applicationPid());
    ASSERT_TRUE(files.has_value());
    EXPECT_TRUE(files->contains(document.fileName()));
    for (const QString &path : *files) {
        EXPECT_TRUE(path.startsWith(u'/')) << qPrintable(path);
        EXPECT_FALSE(path.contains(QStringLiteral("Scratch.psd"))) << "deleted while open";
        EXPECT_FALSE(path.contains(QStringLiteral("sock"))) << "not a regular file";
        EXPECT_NE(path, dir.path()) << "folders are not listed";
    }
}

TEST(ProcOpenFileSource, UnknownProcessGivesNothing)
{
    const ProcOpenFileSource source;
    EXPECT_FALSE(source.openFiles(0).has_value());
    EXPECT_FALSE(source.openFiles(-5).has_value());

    QTemporaryDir emptyTable;
    ASSERT_TRUE(emptyTable.isValid());
    EXPECT_FALSE(ProcOpenFileSource(emptyTable.path()).openFiles(4711).has_value());
}
