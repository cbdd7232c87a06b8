#include "shell/QuitSignals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolm;

namespace {

constexpr int kLastWorkDone = 3;

// In the process of its own: when its main thread stopped working (steady clock, ns); 0 while it works.
std::atomic<qint64> g_stuckSinceNs{0};

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How a process of its own with the watcher ended (see quitAfterASignalWhile).
struct Quit {
    int status = -1; // the exit status; -1 when it did not exit
    // When the last resort ran: ms after the main thread got stuck (kWhileWorking: before that).
    std::optional<qint64> takenOverMs;
};
constexpr qint64 kWhileWorking = -1;

// A process of its own with the watcher and a last resort that ends it with status 0: after a
// termination signal its main thread does `meanwhile`, then finishes its last work and ends with
// kLastWorkDone. `meanwhile` calls stuckFromNow() before it stops working for good.
Quit quitAfterASignalWhile(const std::function<void()> &meanwhile)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::close(report[0]);
        std::atomic<bool> done{false};
        QuitSignals quitSignals;
        quitSignals.setLastResort({[&done] { return done.load(); },
                                   [&report](const QDateTime &) {
                                       const qint64 stuckSince = g_stuckSinceNs.load();
                                       const qint64 ms = stuckSince == 0 ? kWhileWorking
                                                                         : (steadyNs() - stuckSince) / 1000000;
                                       [[maybe_unused]] const auto written = ::write(report[1], &ms, sizeof ms);
                                   }});
        ::raise(SIGTERM);
        meanwhile();
        done = true;
        ::_exit(kLastWorkDone);
    }
    ::close(report[1]);
    Quit quit;
    int status = 0;
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        quit.status = WEXITSTATUS(status);
    qint64 ms = 0;
    if (::read(report[0], &ms, sizeof ms) == sizeof ms)
        quit.takenOverMs = ms;
    ::close(report[0]);
    return quit;
}

int exitStatusAfterASignalWhile(const std::function<void()> &meanwhile)
{
    return quitAfterASignalWhile(meanwhile).status;
}

// From here on the main thread works no more.
void stuckFromNow()
{
    g_stuckSinceNs = steadyNs();
}

qint64 threadProcessorMs()
{
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

// Works for `ms` of its own processor time, which never runs ahead of the clock.
void work(qint64 ms)
{
    volatile quint64 sum = 0;
    const qint64 until = threadProcessorMs() + ms;
    while (threadProcessorMs() < until)
        for (int i = 0; i < 100000; ++i)
            sum = sum + quint64(i);
}

// Waits for what does not come, as a thread waiting for a frozen display; a minute only bounds a hang.
void waitForWhatDoesNotCome()
{
    int never[2];
    if (::pipe(never) != 0)
        return;
    pollfd entry{never[0], POLLIN, 0};
    ::poll(&entry, 1, 60000);
}

} // namespace

// The watcher ended the process a second after the signal even while the main thread was still at its
// last work (a large settings file, a loaded machine): the last saves were lost. It steps in only for a
// main thread that is stuck, as one waiting for a display that froze.
TEST(QuitSignals, AMainThreadThatWorksFinishesItsLastWorkAndOneThatIsStuckIsTakenOver)
{
    struct Row {
        const char *name;
        std::function<void()> meanwhile;
        int status;
    };
    const Row rows[] = {
        {"working longer than the grace", [] { work(QuitSignals::kMainThreadGraceMs + 500); }, kLastWorkDone},
        {"waiting for what does not come", waitForWhatDoesNotCome, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(exitStatusAfterASignalWhile(row.meanwhile), row.status);
    }
}

// The main thread worked on after the signal, longer than the grace, and then got stuck: a watcher
// that stood down once it had seen progress left the program running with the session open, and one
// that counted the grace from the signal took over the moment the main thread paused. It takes over
// a grace after the main thread stopped; the upper bound only tells late from never on a loaded
// machine (a main thread never taken over waits a minute and ends with its own status).
TEST(QuitSignals, AMainThreadThatWorksAndThenGetsStuckIsTakenOverAGraceAfterItStopped)
{
    const Quit quit = quitAfterASignalWhile([] {
        work(QuitSignals::kMainThreadGraceMs + 500);
        stuckFromNow();
        waitForWhatDoesNotCome();
    });
    EXPECT_EQ(quit.status, 0) << "the watcher never took over";
    ASSERT_TRUE(quit.takenOverMs.has_value()) << "the last resort did not run";
    EXPECT_NE(*quit.takenOverMs, kWhileWorking) << "taken over while the main thread still worked";
    EXPECT_GE(*quit.takenOverMs, QuitSignals::kMainThreadGraceMs / 2) << "taken over as soon as it paused";
    EXPECT_LE(*quit.takenOverMs, 10 * QuitSignals::kMainThreadGraceMs);
}
