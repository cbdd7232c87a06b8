#pragma once

#include <QString>

#include <functional>

namespace tolm {

// The on-screen reminder to name and save an untitled document. The shell provides the panel; the
// session manager only shows and hides it.
class UntitledReminderPresenter {
public:
    virtual ~UntitledReminderPresenter() = default;
    // Shows (or re-shows) the reminder for `projectName`; `onDisable` switches the reminders off.
    virtual void show(const QString &projectName, std::function<void()> onDisable) = 0;
    // Hides the reminder; safe when it is not shown.
    virtual void dismiss() = 0;
};

// The backup schedule, started once by the session manager. Must return at once.
class BackupSchedule {
public:
    virtual ~BackupSchedule() = default;
    virtual void start() = 0;
};

} // namespace tolm
