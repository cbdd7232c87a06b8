#pragma once

#include "shell/ActiveSessionText.h"

#include <QWidget>

#include <optional>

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
    // Shows the current state; while hidden, only notes that it has to when it shows again.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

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
    std::optional<ActiveStatusLine> m_shownLine;
    QColor m_dotColour;
    bool m_stale = true;
};

} // namespace tolm
