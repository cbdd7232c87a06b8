#pragma once

#include "model/WorkSession.h"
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
// before "Uložiť".
class SessionEditSheet : public QDialog {
    Q_OBJECT
public:
    SessionEditSheet(ModelContext &context, const SessionPtr &session, EndRunningSession endRunning,
                     const QDateTime &now, QWidget *parent = nullptr);

    QDateTimeEdit *startEdit() const { return m_start; }
    QDateTimeEdit *endEdit() const { return m_end; }
    QPlainTextEdit *noteEdit() const { return m_note; }
    QLineEdit *labelEdit() const { return m_label; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *durationLabel() const { return m_duration; }
    void save();

private:
    void update();

    ModelContext &m_context;
    SessionPtr m_session;
    EndRunningSession m_endRunning;
    QDateTime m_initialStart, m_initialEnd; // what the pickers were given
    QDateTime m_shownStart, m_shownEnd;     // what they held before the user touched them
    QDateTimeEdit *m_start;
    QDateTimeEdit *m_end;
    QLabel *m_duration;
    QPlainTextEdit *m_note;
    QLineEdit *m_label = nullptr;
    QPushButton *m_save;
};

} // namespace tolm
