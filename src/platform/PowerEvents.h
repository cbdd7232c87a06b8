#pragma once

#include <QObject>

namespace tolm {

// The computer going to sleep and waking up.
//
// Lives on the main thread. Before the system sleeps the backend holds it back (a delay lock) and
// emits aboutToSleep(); listeners do their work and the owner of the sleep work calls
// sleepWorkFinished(), after which the backend lets the system sleep. The backend also lets go after
// its own short time limit, so a listener that never answers cannot keep the machine awake.
class PowerEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PowerEvents() override = default;

    // Releases the hold taken before aboutToSleep(). Safe to call at any time, also more than once.
    virtual void sleepWorkFinished() = 0;

signals:
    void aboutToSleep();
    void woke();
};

} // namespace tolm
