#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace tolm {

// One running application as the desktop reports it.
//
// `bundleId` is a reverse-DNS identity string. Backends map the identity they see (desktop-file id,
// WM_CLASS, executable name) through an alias table, so that a Linux build of an application that
// also exists elsewhere reports that application's usual identifier (Blender:
// "org.blenderfoundation.blender", Chrome: "com.google.Chrome", Final Cut Pro: "com.apple.FinalCut"…).
// An application the table does not know reports its own identity (for example its desktop-file id);
// an application without any identity reports an empty string.
struct RunningApplication {
    QString bundleId;
    qint64 pid = 0;
    QString name;          // display name; may be empty
    bool regular = true;   // an ordinary application with windows (not a background or accessory process)
    bool active = false;   // it is the application in front

    bool operator==(const RunningApplication &) const = default;
};

// Which applications run and which one is in front, with signals when that changes.
//
// All methods and signals live on the main thread. Queries answer from the backend's current
// knowledge without blocking on other processes.
class Workspace : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Workspace() override = default;

    // The running applications in the order the desktop lists them (launch order where known).
    virtual QList<RunningApplication> runningApplications() const = 0;
    // The application owning the active window, or none (no window active, or no access to the
    // window system).
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;

signals:
    void applicationLaunched(const tolm::RunningApplication &app);
    void applicationTerminated(const tolm::RunningApplication &app);
    // Another application came to the front. `app.active` is true.
    void applicationActivated(const tolm::RunningApplication &app);
};

} // namespace tolm
