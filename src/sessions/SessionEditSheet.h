#pragma once

#include "model/WorkSession.h"
#include "platform/Clock.h"
#include "sessions/SessionEditing.h"

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tolm {

class ModelContext;

// Edits the start, end, note and (for a manual session) the label of a session; nothing is written
// before "Uložiť". A span that overlaps another session is refused, the sheet naming that session.
class SessionEditSheet : public QDialog {
    Q_OBJECT
public:
    SessionEditSheet(ModelContext &context, const SessionPtr &session, EndRunningSession endRunning,
                     const Clock &clock, QWidget *parent = nullptr);

    QDateTimeEdit *startEdit() const { return m_start; }
    QDateTimeEdit *endEdit() const { return m_end; }
    QPlainTextEdit *noteEdit() const { return m_note; }
    QLineEdit *labelEdit() const { return m_label; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *durationLabel() const { return m_duration; }
    // Why "Uložiť" is disabled; hidden while it is enabled.
    QLabel *problemLabel() const { return m_problem; }
    void save();

private:
    SessionEdit edit() const;
    // The end of a session that ran when the sheet opened, for an end picker left as it was.
    QDateTime runningEnd() const;
    void update();

    ModelContext &m_context;
    SessionPtr m_session;
    EndRunningSession m_endRunning;
    QDateTime m_initialStart, m_initialEnd; // what the pickers were given
    QDateTime m_shownStart, m_shownEnd;     // what they held before the user touched them
    bool m_runningWhenOpened = false;
    QDateTimeEdit *m_start;
    QDateTimeEdit *m_end;
    QLabel *m_duration;
    QPlainTextEdit *m_note;
    QLineEdit *m_label = nullptr;
    QLabel *m_problem;
    QPushButton *m_save;
    const Clock &m_clock; // now: a running session other than this one has worked until then
};

} // namespace tolm
