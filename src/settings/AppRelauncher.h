#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tolm {

// Starts a new copy of this program and ends the running one: after the interface language changed,
// after a restore was parked for the next start, after all data were reset.
//
// The new copy is this program's own executable started directly as a process of its own, its path and
// arguments handed over as a list (no shell reads them). It waits for the running copy to let go of the
// one-copy lock before it opens the store, so the running copy stops answering later starts first
// (`beforeLaunch`) and then quits.
class AppRelauncher {
public:
    // Starts `program` with `arguments` detached from this process; false when it could not be started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments, QString *error)>;

    struct Setup {
        QString program;                    // empty: this program's own executable
        QStringList arguments;              // handed to the new copy as they are
        Launcher launch;                    // empty: startDetached below
        std::function<void()> beforeLaunch; // optional
        std::function<void()> quit;         // ends the running copy (required)
        std::function<void()> launchFailed; // optional: undoes beforeLaunch when no copy could start
    };

    explicit AppRelauncher(Setup setup);

    // Starts the new copy and, once it has started, quits. When it cannot be started the running copy
    // keeps running and the reason is returned (for the user); empty on success.
    QString relaunch();

    // QProcess::startDetached of the program with the arguments, from the current folder.
    static bool startDetached(const QString &program, const QStringList &arguments, QString *error);

private:
    Setup m_setup;
};

} // namespace tolm
