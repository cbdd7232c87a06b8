#pragma once

#include "model/WorkSession.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace tolm {

class ModelContext;

// The small editor of a session's note, opened under its row. Closing it any other way than by
// "Uložiť" leaves the note as it was.
class SessionNotePopover : public QWidget {
    Q_OBJECT
public:
    SessionNotePopover(SessionPtr session, ModelContext &context, QWidget *parent = nullptr);

    void showBelow(QWidget *anchor);
    // Below `area` of `anchor` (in its coordinates): a row of a list.
    void showBelow(QWidget *anchor, const QRect &area);
    QPlainTextEdit *field() const { return m_field; }
    QPushButton *saveButton() const { return m_save; }

    // Stores the typed note (an empty field removes it), saves the store and closes the editor.
    void saveSessionNote();

private:
    SessionPtr m_session;
    ModelContext &m_context;
    QPlainTextEdit *m_field;
    QPushButton *m_save;
};

} // namespace tolm
