#pragma once

#include "model/WorkSession.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tolm {

class ModelContext;
class NoteFieldWidget;

// Asks what the user did in a session that has just ended and stores the answer as its note.
// Lies over the popover's content; `closed` follows "Preskočiť", "Uložiť" and the field's Return.
class QuickNoteSheet : public QWidget {
    Q_OBJECT
public:
    QuickNoteSheet(SessionPtr session, ModelContext &context, QWidget *parent = nullptr);

    const SessionPtr &session() const { return m_session; }
    QString promptText() const;
    QString trackedText() const;
    NoteFieldWidget *field() const { return m_field; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *skipButton() const { return m_skip; }

    // Stores the trimmed note when there is one, then closes the sheet.
    void saveQuickNote();

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finish();
    SessionPtr m_session;
    ModelContext &m_context;
    QLabel *m_prompt;
    QLabel *m_tracked;
    NoteFieldWidget *m_field;
    QPushButton *m_skip;
    QPushButton *m_save;
    bool m_finished = false;
};

} // namespace tolm
