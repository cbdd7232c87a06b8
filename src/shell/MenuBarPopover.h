#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tolm {

class ActiveSessionView;
class Clock;
class ModelContext;
class Preferences;
class QuickNoteSheet;
class SessionManager;
class TodaySessionsView;
class WindowSystem;
class Workspace;

// The popup under the tray icon: permission banner, running session, today's sessions, today's
// total and the way out (main window, quit); the quick-note sheet lies over it when the session
// manager asks for a note. Built once and kept; it closes when the user clicks elsewhere.
class MenuBarPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kBannerDismissedKey = "permissionBannerDismissed";
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 480;

    struct Services {
        SessionManager &session;
        ModelContext &context;
        Preferences &preferences;
        WindowSystem &windows;
        Workspace &workspace;
        const Clock &clock;
    };
    explicit MenuBarPopover(const Services &services, QWidget *parent = nullptr);

    // Opens the popup with its top-left corner at `topLeft` (screen coordinates).
    void popUp(const QPoint &topLeft);

    bool bannerVisible() const;
    // The warning shown while the store cannot be written.
    bool storeWarningVisible() const;
    QString storeWarningText() const;
    QPushButton *bannerButton() const { return m_bannerButton; }
    QPushButton *bannerCloseButton() const { return m_bannerClose; }
    ActiveSessionView *activeSession() const { return m_active; }
    TodaySessionsView *todaySessions() const { return m_today; }
    QString todayTotalText() const;
    QPushButton *openWindowButton() const { return m_openWindow; }
    QPushButton *quitButton() const { return m_quit; }
    QuickNoteSheet *quickNoteSheet() const;

    // Closes the permission banner for good.
    void dismissPermissionBanner();

signals:
    void quitRequested();
    // The popup went away (the user clicked elsewhere, or it was closed).
    void hidden();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildBanner();
    QWidget *buildStoreWarning();
    QWidget *buildTotal();
    QWidget *buildFooter();
    void refresh();
    void refreshBanner();
    void refreshStoreWarning();
    void refreshTotal();
    void syncQuickNote();

    Services m_s;
    QWidget *m_banner = nullptr;
    QLabel *m_bannerHeadline = nullptr;
    QLabel *m_bannerDetail = nullptr;
    QPushButton *m_bannerButton = nullptr;
    QPushButton *m_bannerClose = nullptr;
    QWidget *m_storeWarning = nullptr;
    QLabel *m_storeWarningText = nullptr;
    ActiveSessionView *m_active;
    TodaySessionsView *m_today;
    QLabel *m_total = nullptr;
    QPushButton *m_openWindow = nullptr;
    QPushButton *m_quit = nullptr;
    QPointer<QuickNoteSheet> m_sheet;
};

} // namespace tolm
