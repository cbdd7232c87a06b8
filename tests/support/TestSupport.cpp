#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace tolm::test {

QString sourceDir() { return QStringLiteral(TOLM_SOURCE_DIR); }

QString validatorsDir() { return QDir(sourceDir()).absoluteFilePath(QStringLiteral("../shared/validators")); }

QString artifactsDir(const QString &subfolder)
{
    const QString path = QDir(QStringLiteral(TOLM_BINARY_DIR)).absoluteFilePath(QStringLiteral("test-artifacts/") + subfolder);
    QDir().mkpath(path);
    return path;
}

int runProgram(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs,
               const QByteArray &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return -1;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool haveProgram(const QString &program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

} // namespace tolm::test
