#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolm {

// Turns the termination signals a desktop sends at logout or shutdown (SIGTERM, SIGHUP) and Ctrl+C
// (SIGINT) into a normal quit of the application, so that everything that runs at a normal quit
// (ending the running session) runs then too. One instance per process.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    // A termination signal arrived; emitted on the main thread.
    void quitRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tolm
