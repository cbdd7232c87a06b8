#pragma once

#include "tracking/EngineHooks.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace tolm {

class WindowSystem;

// The floating reminder to name and save an untitled project: a small dark panel near the middle of
// the screen that stays above other windows on every workspace, never takes the keyboard focus, fades
// in, and fades out by itself a minute after it was last shown.
class UntitledReminderPanel : public QWidget, public UntitledReminderPresenter {
    Q_OBJECT
public:
    // `windows`: the desktop, asked to show the panel on every workspace (none: left to the desktop).
    explicit UntitledReminderPanel(WindowSystem *windows = nullptr, QWidget *parent = nullptr);

    // Shows (or shows again) the panel for a project; onDisable runs when the user switches these
    // reminders off from the panel.
    void show(const QString &projectName, std::function<void()> onDisable) override;
    // Fades the panel out and hides it; harmless when it is not shown.
    void dismiss() override;

    // Timings, shortened by tests.
    void setTimings(int fadeInMs, int fadeOutMs, int autoDismissMs);

    QString projectName() const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *disableButton() const { return m_disable; }
    bool autoDismissPending() const;
    int autoDismissInterval() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void placeOnScreen();

    QLabel *m_name;
    QPushButton *m_ok;
    QPushButton *m_disable;
    QTimer *m_autoDismiss;
    QPropertyAnimation *m_fade;
    std::function<void()> m_onDisable;
    WindowSystem *m_windows;
    int m_fadeInMs = 400;
    int m_fadeOutMs = 250;
    QPoint m_dragOffset;
};

} // namespace tolm
