/*
 * Provides do-nothing implementations of nine desktop service interfaces and plugs them into the
 * empty slots of a PlatformServices bundle. They list no applications, read no windows, report
 * zero idle seconds, refuse login-item registration and shortcuts, and answer a notification
 * authorization request with a refusal. All of them live in one Services block owned by
 * UnavailablePlatform, so the pointers fillMissing hands out are valid only while that object
 * lives. fillMissing fills only slots that are still null, so it has to run after the real
 * backends have set theirs.
 */
#include "shell/UnavailablePlatform.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcUnavailable, "tolm.shell.platform")

namespace tolm {

namespace {

class NoWorkspace final : public Workspace {
public:
    QList<RunningApplication> runningApplications() const override { return {}; }
    std::optional<RunningApplication> frontmostApplication() const override { return std::nullopt; }
};

class NoWindowSystem final : public WindowSystem {
public:
    bool accessibilityTrusted() const override { return false; }
    bool windowListReadable() const override { return false; }
    void requestAccessibilityAccess() override {}
    std::optional<ApplicationWindows> applicationWindows(qint64) const override { return std::nullopt; }
    std::optional<QList<ScreenWindow>> onScreenWindows() const override { return std::nullopt; }
};

class NoBrowserTabs final : public BrowserTabSource {
public:
    std::optional<QString> activeTabUrl(BrowserKind, const RunningApplication &) override { return std::nullopt; }
};

class NoIdleTime final : public IdleTimeSource {
public:
    // Zero seconds since the last input means the user is never seen as idle; the probe returns
    // false with an empty text.
    double secondsSinceLastInput() const override { return 0; }
    IdleTimeProbe probe() const override { return {false, QString()}; }
};

class NoPowerEvents final : public PowerEvents {
public:
    void sleepWorkFinished() override {}
};

class NoNotifier final : public UserNotifier {
public:
    void setCategories(const QList<NotificationCategory> &) override {}
    void requestAuthorization() override
    {
        // The refusal is queued, not emitted at once, so a caller that connects to
        // authorizationAnswered after calling requestAuthorization still receives it.
        QMetaObject::invokeMethod(
            this, [this] { emit authorizationAnswered(false); }, Qt::QueuedConnection);
    }
    void post(const UserNotification &notification) override
    {
        qCInfo(lcUnavailable) << "notification not shown:" << notification.title << notification.body;
    }
};

class NoLoginItem final : public LoginItem {
public:
    bool isRegistered() const override { return false; }
    bool registerItem(QString *error) override { return refuse(error); }
    bool unregisterItem(QString *error) override { return refuse(error); }

private:
    // Shared by both registration calls: it writes the error text only when a pointer is given,
    // and always reports failure.
    static bool refuse(QString *error)
    {
        if (error)
            *error = QStringLiteral("no login-item backend");
        return false;
    }
};

class NoGlobalShortcut final : public GlobalShortcut {
public:
    bool install(Qt::KeyboardModifiers, Qt::Key) override { return false; }
    void uninstall() override {}
};

} // namespace

struct UnavailablePlatform::Services {
    NoWorkspace workspace;
    NoWindowSystem windows;
    NoBrowserTabs browserTabs;
    NoIdleTime idleTime;
    NoPowerEvents power;
    NoNotifier notifier;
    NoLoginItem loginItem;
    NoGlobalShortcut shortcut;
    UnavailableKeychain keychain;
};

// The block is allocated once and freed in the destructor; copying is deleted, so it is never
// freed twice.
UnavailablePlatform::UnavailablePlatform() : d(new Services) {}
UnavailablePlatform::~UnavailablePlatform()
{
    delete d;
}

void UnavailablePlatform::fillMissing(PlatformServices &services)
{
    QStringList taken;
    // Takes the bundle's pointer by reference so it can be assigned, and records the readable name
    // of each slot it filled.
    const auto fill = [&taken](auto *&slot, auto *standIn, const char *name) {
        if (!slot) {
            slot = standIn;
            taken << QString::fromLatin1(name);
        }
    };
    // Each call hands out the address of a member of d, so the bundle's pointers borrow from this
    // object.
    fill(services.workspace, static_cast<Workspace *>(&d->workspace), "workspace");
    fill(services.windows, static_cast<WindowSystem *>(&d->windows), "window system");
    fill(services.browserTabs, static_cast<BrowserTabSource *>(&d->browserTabs), "browser tabs");
    fill(services.idleTime, static_cast<IdleTimeSource *>(&d->idleTime), "idle time");
    fill(services.power, static_cast<PowerEvents *>(&d->power), "power events");
    fill(services.notifier, static_cast<UserNotifier *>(&d->notifier), "notifications");
    fill(services.loginItem, static_cast<LoginItem *>(&d->loginItem), "login item");
    fill(services.shortcut, static_cast<GlobalShortcut *>(&d->shortcut), "global shortcut");
    fill(services.keychain, static_cast<Keychain *>(&d->keychain), "keychain");
    // Logs a warning only when at least one slot was empty, listing the filled slots
    // comma-separated, for example "idle time, keychain".
    if (!taken.isEmpty())
        qCWarning(lcUnavailable) << "running without a desktop backend for:" << taken.join(QStringLiteral(", "));
}

} // namespace tolm
