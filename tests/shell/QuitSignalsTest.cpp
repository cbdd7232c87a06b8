#include "shell/QuitSignals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolm;

namespace {

constexpr int kLastWorkDone = 3;

// A process of its own with the watcher and a last resort that ends it with status 0: after a
// termination signal its main thread does `meanwhile`, then finishes its last work and ends with
// kLastWorkDone. Its exit status.
int exitStatusAfterASignalWhile(const std::function<void()> &meanwhile)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::atomic<bool> done{false};
        QuitSignals quitSignals;
        quitSignals.setLastResort({[&done] { return done.load(); }, [](const QDateTime &) {}});
        ::raise(SIGTERM);
        meanwhile();
        done = true;
        ::_exit(kLastWorkDone);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

qint64 threadProcessorMs()
{
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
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
        {"working longer than the grace",
         [] {
             // Its own processor time, which never runs ahead of the clock.
             volatile quint64 sum = 0;
             const qint64 until = threadProcessorMs() + QuitSignals::kMainThreadGraceMs + 500;
             while (threadProcessorMs() < until)
                 for (int i = 0; i < 100000; ++i)
                     sum = sum + quint64(i);
         },
         kLastWorkDone},
        {"waiting for what does not come",
         [] {
             int never[2];
             if (::pipe(never) != 0)
                 return;
             pollfd entry{never[0], POLLIN, 0};
             ::poll(&entry, 1, 60000); // only bounds a hang
         },
         0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(exitStatusAfterASignalWhile(row.meanwhile), row.status);
    }
}
