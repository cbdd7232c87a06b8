#pragma once

#include "model/WorkSession.h"
#include "sessions/SessionEditSheet.h"
#include "sessions/SessionEditing.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QLabel;

class QToolButton;

namespace tolm {

class ModelContext;

// One session in the project detail: its time range, note, manual label, idle time, duration and
// running state, with an edit button (the edit sheet) and a delete button (asks first).
class SessionDetailRow : public QWidget {
    Q_OBJECT
public:
    SessionDetailRow(ModelContext &context, const SessionPtr &session, EndRunningSession endRunning,
                     const Clock &clock, QWidget *parent = nullptr);

    const SessionPtr &session() const { return m_session; }
    QString rangeText() const;
    QString durationText() const;
    bool showsIdle() const;
    QToolButton *editButton() const { return m_edit; }
    QToolButton *deleteButton() const { return m_delete; }
    // The open edit sheet or delete question, if any.
    SessionEditSheet *editSheet() const { return m_sheet; }
    QMessageBox *deleteQuestion() const { return m_question; }
    // Closes the edit sheet and the delete question without changing anything.
    void closeDialogs();

private:
    void openEdit();
    void askDelete();

    ModelContext &m_context;
    SessionPtr m_session;
    EndRunningSession m_endRunning;
    const Clock &m_clock;
    QLabel *m_range;
    QLabel *m_idle = nullptr;
    QLabel *m_duration;
    QToolButton *m_edit;
    QToolButton *m_delete;
    QPointer<SessionEditSheet> m_sheet;
    QPointer<QMessageBox> m_question;
};

} // namespace tolm
