#include "shell/ThreadStall.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tolm;
using namespace std::chrono_literals;

namespace {

constexpr auto kGrace = 1000ms;
constexpr auto kLook = 10ms;

// A stretch of the watched thread's life: how long it lasts, the processor time it uses between two
// looks, whether it waits for the disk meanwhile.
struct Stretch {
    std::chrono::milliseconds length;
    qint64 usedPerLookNs;
    bool waitsForDisk = false;
};

constexpr qint64 kWorks = 8000000; // a thread that works: most of the look
constexpr qint64 kWaits = 0;

// Looks at a thread living `stretches` one after the other every kLook (as the watcher does), then
// for as long again with the thread waiting; the moment, in ms from the first look, at which it is
// first found stuck, or -1 when never.
qint64 stuckAfter(const std::vector<Stretch> &stretches)
{
    const ThreadStall::Clock::time_point start{};
    qint64 used = 123456789;
    ThreadStall stall(kGrace, start, used);
    std::chrono::milliseconds at{0};
    std::vector<Stretch> life = stretches;
    life.push_back({10s, kWaits});
    for (const Stretch &stretch : life) {
        for (auto spent = 0ms; spent < stretch.length; spent += kLook) {
            at += kLook;
            used += stretch.usedPerLookNs;
            const bool disk = stretch.waitsForDisk;
            if (stall.stuck(start + at, used, [disk] { return disk; }))
                return at.count();
        }
    }
    return -1;
}

} // namespace

// The watcher of the termination signals ends the process for a main thread that is stuck. A main
// thread that worked after the signal and then got stuck must still be taken over a grace after it
// stopped: a watcher that gave up once it had seen progress, or that counted the grace from the signal
// only, left such a process running for ever or took it over the moment it paused.
TEST(ThreadStall, AThreadIsStuckAGraceAfterItsLastProgressHoweverLongItWorkedBefore)
{
    struct Row {
        const char *name;
        std::vector<Stretch> life;
        qint64 stuckAtMs;
    };
    const Row rows[] = {
        {"waiting from the start", {}, 1000},
        {"working past the grace, then waiting", {{1500ms, kWorks}}, 2500},
        {"working, pausing for less than the grace, working again, then waiting",
         {{1500ms, kWorks}, {900ms, kWaits}, {300ms, kWorks}}, 3700},
        {"working for three graces, then waiting", {{3000ms, kWorks}}, 4000},
        {"waiting for the disk past the grace, then waiting", {{1500ms, kWaits, true}}, 2500},
        // A thread that waits for a display wakes now and then: far less than a working one uses.
        {"waking now and then", {{3000ms, 10000}}, 1000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stuckAfter(row.life), row.stuckAtMs);
    }
}
