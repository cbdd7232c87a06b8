#include "shell/QuitSignals.h"

#include "shell/ThreadStall.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcQuitSignals, "tolm.shell.signals")

namespace tolm {

namespace {
// The pipe the signal handler writes to ([0]) and the watcher reads from ([1]); a handler may only
// touch plain data.
int g_signalPipe[2] = {-1, -1};
// When the first signal arrived, in milliseconds since 1970 UTC; 0 until then.
std::atomic<qint64> g_signalledAtMs{0};
static_assert(std::atomic<qint64>::is_always_lock_free, "read in a signal handler");

// Asks the watcher to stop (a signal number is never 0).
constexpr char kStop = 0;

void onSignal(int number)
{
    const int savedErrno = errno;
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) == 0) {
        qint64 unset = 0;
        g_signalledAtMs.compare_exchange_strong(unset, qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    }
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
    errno = savedErrno;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// One byte from the pipe, waiting up to `timeoutMs` (-1: for ever); -1 when none came or the pipe broke.
int readByte(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return -1;
    char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1 ? int(byte) : -1;
}

// What the main thread does, as another thread sees it: the processor time it has used, and whether it
// waits for the disk (a write the disk is slow to take uses no processor time either).
class MainThreadProgress {
public:
    // On the main thread.
    MainThreadProgress()
        : m_hasClock(::pthread_getcpuclockid(::pthread_self(), &m_clock) == 0),
          m_statPath("/proc/self/task/" + std::to_string(long(::syscall(SYS_gettid))) + "/stat")
    {}

    // Nanoseconds; -1 when they cannot be read.
    qint64 processorTime() const
    {
        timespec used{};
        if (!m_hasClock || ::clock_gettime(m_clock, &used) != 0)
            return -1;
        return qint64(used.tv_sec) * 1000000000 + used.tv_nsec;
    }

    bool waitsForDisk() const
    {
        const int fd = ::open(m_statPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[512];
        const ssize_t got = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (got <= 0)
            return false;
        text[got] = 0;
        // "<tid> (<name>) <state> …": the name may hold anything, the state follows its last ')'.
        const std::string_view stat(text, size_t(got));
        const size_t nameEnd = stat.rfind(')');
        return nameEnd != std::string_view::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] == 'D';
    }

private:
    clockid_t m_clock{};
    bool m_hasClock = false;
    std::string m_statPath;
};

} // namespace

struct QuitSignals::Watcher {
    std::thread thread;
    std::mutex lastResortMutex;
    LastResort lastResort;
    MainThreadProgress mainThread;

    // True once the main thread's last work is done or there is no last resort to take its place.
    bool leftToMainThread()
    {
        const std::lock_guard lock(lastResortMutex);
        return !lastResort.work || (lastResort.mainThreadDone && lastResort.mainThreadDone());
    }

    void run(QuitSignals *owner)
    {
        int number = readByte(g_signalPipe[1], -1);
        if (number <= 0)
            return; // stopped
        qint64 signalledAtMs = g_signalledAtMs.load();
        const QDateTime signalledAt = signalledAtMs > 0 ? QDateTime::fromMSecsSinceEpoch(signalledAtMs, Qt::UTC)
                                                        : QDateTime::currentDateTimeUtc();
        QMetaObject::invokeMethod(owner, [owner, number] { emit owner->quitRequested(number); }, Qt::QueuedConnection);

        // The main thread does its last work while it works; the watcher steps in only once it has been
        // stuck for the grace (without its processor time, for the grace from the signal). Further
        // signals change nothing.
        constexpr int kLookMs = 10;
        ThreadStall stall(std::chrono::milliseconds(kMainThreadGraceMs), ThreadStall::Clock::now(),
                          mainThread.processorTime());
        const auto waitsForDisk = [this] { return mainThread.waitsForDisk(); };
        while (!leftToMainThread()) {
            if (readByte(g_signalPipe[1], kLookMs) == kStop)
                return;
            if (stall.stuck(ThreadStall::Clock::now(), mainThread.processorTime(), waitsForDisk))
                break;
        }
        const std::lock_guard lock(lastResortMutex);
        if (!lastResort.work || (lastResort.mainThreadDone && lastResort.mainThreadDone()))
            return; // the main thread ends the process
        qCWarning(lcQuitSignals) << "the main thread did not answer the termination signal: stuck for"
                                 << kMainThreadGraceMs << "ms; ending the running session from here";
        lastResort.work(signalledAt);
        std::fflush(nullptr);
        ::_exit(0);
    }
};

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (g_signalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) {
        qCWarning(lcQuitSignals) << "termination signals are not handled";
        return;
    }
    // A handler must never wait: a full pipe (signals nobody reads any more) drops the byte.
    ::fcntl(g_signalPipe[0], F_SETFL, ::fcntl(g_signalPipe[0], F_GETFL) | O_NONBLOCK);
    g_signalledAtMs = 0;
    m_watcher = std::make_unique<Watcher>();
    m_watcher->thread = std::thread([this] { m_watcher->run(this); });
    for (int number : kSignals) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(number, &action, nullptr) != 0)
            qCWarning(lcQuitSignals) << "cannot handle signal" << number;
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_watcher)
        return;
    for (int number : kSignals)
        std::signal(number, SIG_DFL);
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &kStop, 1);
    m_watcher->thread.join();
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

bool QuitSignals::isActive() const { return m_watcher != nullptr; }

bool QuitSignals::signalArrived() const { return m_watcher && g_signalledAtMs.load() != 0; }

void QuitSignals::setLastResort(LastResort lastResort)
{
    if (!m_watcher)
        return;
    const std::lock_guard lock(m_watcher->lastResortMutex);
    m_watcher->lastResort = std::move(lastResort);
}

} // namespace tolm
