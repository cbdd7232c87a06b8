/*
 * Tests reading the files a process holds open, one entry per descriptor. The tests open files in
 * a temporary folder and check what the source lists for this test process and for a child tail
 * process. They also check that nothing comes back for a process that has ended, for pids that are
 * not valid, and for an empty table.
 */
#include "support/TestSupport.h"

#include "platform/linux/ProcOpenFileSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

// Keeps the entries whose path starts with the folder, in their original order, so the test sees
// only its own files among all that the process has open.
QStringList filesUnder(const QStringList &files, const QString &folder)
{
    QStringList result;
    for (const QString &file : files)
        if (file.startsWith(folder))
            result << file;
    return result;
}

} // namespace

TEST(ProcOpenFileSource, ListsFilesByDescriptorOnceForEachOpening)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("Návrh plagátu.psd"));
    const QString second = folder.filePath(QStringLiteral("Spot 30s.prproj"));
    // The first file is opened twice, through a and again, so it must appear twice: once for each
    // descriptor.
    QFile a(first), b(second), again(first);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The socket has a path inside the folder but must not be listed, since it is not a file.
    QLocalServer socket; // a socket is no file
    ASSERT_TRUE(socket.listen(folder.filePath(QStringLiteral("socket"))));

    const std::optional<QStringList> files = ProcOpenFileSource().openFiles(QCoreApplication::applicationPid());
    ASSERT_TRUE(files);
    // The expected order follows the order of opening, which is also the order of the descriptors:
    // first, second, then first again.
    EXPECT_EQ(filesUnder(*files, folder.path()), (QStringList{first, second, first}));
    for (const QString &file : *files)
        EXPECT_TRUE(file.startsWith(QLatin1Char('/'))) << file.toStdString();
}

TEST(ProcOpenFileSource, ReadsAnotherProcessAndNothingOfOneThatIsGone)
{
    if (!test::haveProgram(QStringLiteral("tail")))
        GTEST_SKIP() << "tail is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.blend"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed here, so the only descriptor on it belongs to tail.
    file.close();

    QProcess tail;
    tail.start(QStringLiteral("tail"), {QStringLiteral("-f"), path});
    ASSERT_TRUE(tail.waitForStarted());
    const qint64 pid = tail.processId();
    const ProcOpenFileSource source;
    // tail opens the file some time after it starts, so the check is retried until the path shows
    // up.
    EXPECT_TRUE(waitUntil([&] {
        const auto files = source.openFiles(pid);
        return files && files->contains(path);
    }));
    tail.kill();
    tail.waitForFinished();
    // Once tail has been killed and reaped, its pid has no entry, so the source gives nullopt
    // rather than an empty list. Pid 0 gives nullopt as well.
    EXPECT_EQ(source.openFiles(pid), std::nullopt);
    EXPECT_EQ(source.openFiles(0), std::nullopt);
}

TEST(ProcOpenFileSource, ListsTheRegularFilesAProcessHoldsOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile document(dir.filePath(QStringLiteral("Svadba č. 2.prproj")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    QFile deleted(dir.filePath(QStringLiteral("Scratch.psd")));
    ASSERT_TRUE(deleted.open(QIODevice::WriteOnly));
    // The file is removed while its descriptor stays open, and the loop below checks that it is
    // not listed.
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
    // Given an empty folder as its table, the source finds no entry for pid 4711 and gives
    // nothing.
    EXPECT_FALSE(ProcOpenFileSource(emptyTable.path()).openFiles(4711).has_value());
}
