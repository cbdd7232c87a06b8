/*
 * Runs a one-shot shutdown task at aboutToQuit, from the destructor, or when Qt logs the X11
 * connection-loss warning. It then starts a detached thread that gives the rest of the teardown a
 * grace period before forcing the exit. The active instance and the previously installed handler
 * are file-level globals, so one LastWork at a time watches messages. The handler always passes
 * each message on to the previous handler first.
 */
#include "shell/LastWork.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

Q_LOGGING_CATEGORY(lcLastWork, "tolm.shell.exit")

namespace tolm {

namespace {
LastWork *g_active = nullptr;
QtMessageHandler g_previousHandler = nullptr;
bool g_inHandler = false;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    // g_inHandler stops recursion, because warnings logged by the work itself come back through
    // this handler.
    if (type != QtWarningMsg || g_inHandler || !g_active || !LastWork::isConnectionLossWarning(message))
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    // The work runs only on the application's thread; a warning from another thread is just passed
    // on.
    if (!app || QThread::currentThread() != app->thread())
        return;
    g_inHandler = true;
    qCWarning(lcLastWork) << "the connection to the X server broke; ending and saving the running session";
    g_active->run(1);
    g_inHandler = false;
}
} // namespace

LastWork::LastWork(std::function<void()> work) : m_work(std::move(work))
{
    g_active = this;
    g_previousHandler = qInstallMessageHandler(watchMessages);
    // At a quit the work runs as soon as the event loop has ended: the windows' teardown that follows
    // may already wait for the X server.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { run(0); });
}

LastWork::~LastWork()
{
    run(0);
    if (g_active == this) {
        g_active = nullptr;
        qInstallMessageHandler(g_previousHandler);
    }
}

bool LastWork::isConnectionLossWarning(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

void LastWork::run(int status)
{
    // Exchanging the work for null makes every later run() a no-op, so aboutToQuit, main() and the
    // destructor can all call it.
    std::function<void()> work = std::exchange(m_work, nullptr);
    if (!work)
        return;
    work();
    m_done = true;
    // Once the grace period is over, stdio is flushed and _Exit ends the process without
    // destructors or atexit handlers. The status is 1 after a connection loss and 0 otherwise.
    std::thread([status] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kTeardownGraceMs));
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

} // namespace tolm
