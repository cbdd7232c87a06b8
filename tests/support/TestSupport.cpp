/*
 * Implements the shared test helpers: folders found from build-time paths, a blocking program
 * runner, warning capture through a temporary Qt message handler, typing key by key, a wait that
 * keeps the event loop running, and a TZ override.
 */
#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <ctime>
#include <utility>

namespace tolm::test {

QString sourceDir() { return QStringLiteral(TOLM_SOURCE_DIR); }

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString validatorsDir()
{
    const QString chosen = qEnvironmentVariable("TOLM_VALIDATORS");
    // absoluteFilePath keeps an absolute TOLM_VALIDATORS as it is and resolves a relative one
    // against the source folder.
    return QDir(sourceDir()).absoluteFilePath(chosen.isEmpty() ? QStringLiteral("../shared/validators") : chosen);
}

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
    // Merged channels put standard error into the output too, so callers see a tool's messages
    // along with its results.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return -1;
    if (!input.isEmpty())
        process.write(input);
    // Input is closed even when none is given, so a program reading standard input sees its end
    // instead of waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    // A crash counts as -1, like a failed start or a timeout.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool haveProgram(const QString &program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

namespace {
// Points at the list of the innermost capturedWarnings call. The handler lambda captures nothing,
// so that it converts to a function pointer, and reaches the list through this.
QStringList *g_captured = nullptr;
} // namespace

QStringList capturedWarnings(const std::function<void()> &f)
{
    QStringList captured;
    // Saving the outer list lets nested calls each collect their own warnings, and the outer one
    // is put back afterwards.
    QStringList *outer = std::exchange(g_captured, &captured);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Debug and info messages are dropped, not passed on to the previous handler.
        if (type != QtDebugMsg && type != QtInfoMsg && g_captured)
            g_captured->append(text);
    });
    f();
    qInstallMessageHandler(previous);
    g_captured = outer;
    return captured;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Key_unknown with the character as the event text makes widgets insert that text, which
        // also works for accented letters.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // Checked once more at the deadline, so a condition that became true during the last wait
        // still counts.
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

ScopedTimeZone::ScopedTimeZone(const char *zone) : m_previous(qgetenv("TZ"))
{
    qputenv("TZ", zone);
    // tzset makes the C library reread TZ, so local time conversions follow the new zone at once.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    // qgetenv gave a null array when TZ was unset, so that case unsets it again rather than
    // setting it empty.
    if (m_previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_previous);
    tzset();
}

} // namespace tolm::test
