#include "platform/TaskScheduler.h"

#include <QCoreApplication>
#include <QHash>
#include <QThreadPool>
#include <QTimer>

#include <cmath>

namespace tolm {

struct QtTaskScheduler::Timers {
    QHash<TimerId, QPointer<QTimer>> live;
    TimerId next = 1;
    QObject receiver; // ends the bookkeeping connections when the scheduler goes
};

QtTaskScheduler::QtTaskScheduler() : m_timers(new Timers) {}

QtTaskScheduler::~QtTaskScheduler()
{
    const auto live = std::exchange(m_timers->live, {});
    delete m_timers;
    for (const QPointer<QTimer> &timer : live)
        delete timer.data();
}

QtTaskScheduler::TimerId QtTaskScheduler::start(QObject *context, double seconds, bool repeat, Task task)
{
    const TimerId id = m_timers->next++;
    auto *timer = new QTimer(context ? context : QCoreApplication::instance());
    // A repeating timer of a second or more may fire up to 5 % early or late: Qt then puts it on whole
    // and half seconds, so that the tick, the live timer and the idle check wake the process once
    // between them instead of each on its own. Everything else fires when asked.
    timer->setTimerType(repeat && seconds >= 1.0 ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::chrono::milliseconds(std::max<qint64>(0, std::llround(seconds * 1000.0))));
    Timers *timers = m_timers;
    QObject::connect(timer, &QTimer::timeout, timer, [timers, id, timer, repeat, task = std::move(task)] {
        if (!repeat) {
            timers->live.remove(id);
            timer->deleteLater();
        }
        task();
    });
    // A timer goes with its context; forget it then too.
    QObject::connect(timer, &QObject::destroyed, &timers->receiver, [timers, id] { timers->live.remove(id); });
    m_timers->live.insert(id, timer);
    timer->start();
    return id;
}

QtTaskScheduler::TimerId QtTaskScheduler::singleShot(QObject *context, double delaySeconds, Task task)
{
    return start(context, delaySeconds, false, std::move(task));
}

QtTaskScheduler::TimerId QtTaskScheduler::repeating(QObject *context, double intervalSeconds, Task task)
{
    return start(context, intervalSeconds, true, std::move(task));
}

void QtTaskScheduler::cancel(TimerId id)
{
    if (QPointer<QTimer> timer = m_timers->live.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}

void QtTaskScheduler::runInBackground(QObject *context, BackgroundWork work)
{
    // The guard is made and read on the main thread only; the worker never touches `context`.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([guard, hasContext = context != nullptr, work = std::move(work)] {
        Task next = work();
        if (!next)
            return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [guard, hasContext, next = std::move(next)] {
            if (hasContext && !guard)
                return;
            next();
        }, Qt::QueuedConnection);
    });
}

TaskScheduler &QtTaskScheduler::shared()
{
    static QtTaskScheduler scheduler;
    return scheduler;
}

} // namespace tolm
