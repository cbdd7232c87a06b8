#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tolm {

class AppRelauncher;
class BackupManager;
class ModelContext;
class Preferences;
class SmtpService;

// "Resetovať všetky dáta": takes a backup that is never pruned, then deletes every record of the
// store, every preference and the stored SMTP password, and restarts the application.
//
// Nothing is deleted when the backup fails. The preferences that locate the backup folder are kept, so
// the backup just taken stays in the list of backups to restore from.
class DataReset : public QObject {
    Q_OBJECT
public:
    struct Setup {
        BackupManager *backups = nullptr;
        ModelContext *context = nullptr;
        Preferences *preferences = nullptr;
        AppRelauncher *relauncher = nullptr;
        SmtpService *smtp = nullptr;        // optional: the password stays where there is none
        std::function<void()> stopTracking; // ends the running session first (optional)
    };

    explicit DataReset(Setup setup, QObject *parent = nullptr);

    // The preferences a reset keeps.
    static QStringList keptKeys();

    // Starts the reset and returns at once. `failed` gets the reason (for the user) when it stops
    // before the restart; after a successful restart nothing is called.
    void run(std::function<void(const QString &reason)> failed);
    bool isRunning() const { return m_running; }

    // The steps after the backup, on their own (tests): records, then preferences. False with a reason
    // when the store could not be written.
    bool wipe(QString *reason);

signals:
    void runningChanged(bool running);

private:
    void finish(const std::function<void(const QString &)> &failed, const QString &reason);
    void restart(const std::function<void(const QString &)> &failed);

    Setup m_s;
    bool m_running = false;
};

} // namespace tolm
