#include "FakeBusPeers.h"
#include "support/PrivateBus.h"
#include "support/X11TestDesktop.h"
#include "support/TestSupport.h"

#include "platform/linux/LinuxIdleTimeSource.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

// A display where no server runs: the X source gives nothing.
const QByteArray kNoServer(":54322");

// The idle source waits for its answer on the calling thread, as it does with a service in another
// process; the services of the test answer from a thread of their own.
class ServiceThread {
public:
    ServiceThread() { m_thread.start(); }
    ~ServiceThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    template <typename Service>
    std::unique_ptr<Service, void (*)(Service *)> run(Service *service)
    {
        service->moveToThread(&m_thread);
        return {service, [](Service *s) { QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection); }};
    }

private:
    QThread m_thread;
};

} // namespace

TEST(LinuxIdleTimeSource, TheScreenSaverExtensionCountsFromTheLastInput)
{
    if (!test::haveProgram(QStringLiteral("xdotool")))
        GTEST_SKIP() << "xdotool is not installed";
    test::X11TestDesktop desktop;
    QString error;
    if (!desktop.start(false, &error))
        GTEST_SKIP() << "no X server for the test: " << error.toStdString();
    LinuxIdleTimeSource idle(desktop.display(), DesktopSessionKind::X11, QDBusConnection(QStringLiteral("none")));

    auto move = [&](const char *where) {
        desktop.startClient(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::fromLatin1(where), QStringLiteral("10")})
            ->waitForFinished(10000);
    };
    // The margins leave room for a slow xdotool start on a busy machine: what counts is that the
    // idle time grows without input and drops back once input comes.
    // The X connection is made in the background; until it stands the source answers "not idle".
    move("10");
    ASSERT_TRUE(waitUntil([&] {
        return idle.secondsSinceLastInput() < 1.5 && idle.lastSource() == LinuxIdleTimeSource::Source::XScreenSaver;
    }));
    EXPECT_TRUE(waitUntil([&] { return idle.secondsSinceLastInput() >= 2.5; })) << "idle time grows";
    move("200");
    EXPECT_TRUE(waitUntil([&] { return idle.secondsSinceLastInput() < 1.5; })) << "input starts it over";
}

TEST(LinuxIdleTimeSource, AWaylandSessionAsksGnomesIdleMonitorFirst)
{
    test::PrivateBus bus;
    QString error;
    if (!bus.start(&error))
        GTEST_SKIP() << "no private bus: " << error.toStdString();
    ServiceThread services;
    auto mutter = services.run(new test::FakeMutterIdleMonitor(bus.connect(QStringLiteral("mutter")), 42500));
    auto screenSaver = services.run(new test::FakeScreenSaver(bus.connect(QStringLiteral("screensaver")), 17));
    LinuxIdleTimeSource idle(kNoServer, DesktopSessionKind::Wayland, bus.connect(QStringLiteral("tolm")));
    EXPECT_DOUBLE_EQ(idle.secondsSinceLastInput(), 42.5);
    EXPECT_EQ(idle.lastSource(), LinuxIdleTimeSource::Source::MutterIdleMonitor);
}

TEST(LinuxIdleTimeSource, FallsBackToTheFreedesktopScreenSaverAndThenToNeverIdle)
{
    test::PrivateBus bus;
    QString error;
    if (!bus.start(&error))
        GTEST_SKIP() << "no private bus: " << error.toStdString();
    ServiceThread services;
    {
        auto screenSaver = services.run(new test::FakeScreenSaver(bus.connect(QStringLiteral("screensaver")), 17));
        LinuxIdleTimeSource idle(kNoServer, DesktopSessionKind::Wayland, bus.connect(QStringLiteral("tolm")));
        EXPECT_DOUBLE_EQ(idle.secondsSinceLastInput(), 17.0);
        EXPECT_EQ(idle.lastSource(), LinuxIdleTimeSource::Source::FreedesktopScreenSaver);
    }
    LinuxIdleTimeSource nothing(kNoServer, DesktopSessionKind::Wayland, bus.connect(QStringLiteral("tolm")));
    EXPECT_DOUBLE_EQ(nothing.secondsSinceLastInput(), 0.0);
    EXPECT_EQ(nothing.lastSource(), LinuxIdleTimeSource::Source::None);
}
