/*
 * Bundles one instance of each fake so a test gets a full set of platform services whose
 * time-dependent parts share one clock.
 */
#pragma once

#include "platform/PlatformServices.h"
#include "platform/fake/FakeBrowserTabSource.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeGlobalShortcut.h"
#include "platform/fake/FakeIdleTimeSource.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeOpenFileSource.h"
#include "platform/fake/FakePowerEvents.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "platform/fake/FakeUserNotifier.h"
#include "platform/fake/FakeWindowSystem.h"
#include "platform/fake/FakeWorkspace.h"

namespace tolm {

// One of every fake, wired to one fake clock. services() hands them out as the platform bundle.
struct FakePlatform {
    // clock is declared before scheduler and idleTime, so it is constructed first; both keep a
    // reference to it, which is why the member order matters.
    explicit FakePlatform(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)))
        : clock(std::move(start)), scheduler(clock), idleTime(clock)
    {
    }

    // The pointers point into this object, so the bundle must not be used after this FakePlatform
    // is gone.
    PlatformServices services()
    {
        return PlatformServices{&clock, &scheduler, &workspace, &windows, &openFiles, &browserTabs,
                                &idleTime, &power, &notifier, &loginItem, &shortcut, &keychain};
    }

    FakeClock clock;
    FakeTaskScheduler scheduler;
    FakeWorkspace workspace;
    FakeWindowSystem windows;
    FakeOpenFileSource openFiles;
    FakeBrowserTabSource browserTabs;
    FakeIdleTimeSource idleTime;
    FakePowerEvents power;
    FakeUserNotifier notifier;
    FakeLoginItem loginItem;
    FakeGlobalShortcut shortcut;
    FakeKeychain keychain;
};

} // namespace tolm
