#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace tolm {

class SessionManager;
class Workspace;

// The top of the popover: the status line (grace period, running creative applications, or
// recording) and the project being tracked with its running time.
class ActiveSessionView : public QWidget {
    Q_OBJECT
public:
    ActiveSessionView(SessionManager &session, Workspace &workspace, QWidget *parent = nullptr);

    QString statusText() const;
    QStringList statusBadges() const;
    QString projectName() const;
    QString timerText() const;

public slots:
    void refresh();

private:
    void refreshStatusLine();
    SessionManager &m_session;
    Workspace &m_workspace;
    QWidget *m_statusRow;
    QHBoxLayout *m_statusLayout;
    QWidget *m_projectRow;
    QWidget *m_dot;
    QLabel *m_name;
    QLabel *m_timer;
    QLabel *m_noProject;
};

} // namespace tolm
