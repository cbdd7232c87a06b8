#pragma once

#include "model/WorkSession.h"

#include <QWidget>

namespace tolm {

class ModelContext;
class SessionNotePopover;

// One of today's sessions in the popover: project dot and name with its source badges, the time
// span, and the duration. A click opens the note editor.
class SessionRow : public QWidget {
    Q_OBJECT
public:
    SessionRow(SessionPtr session, ModelContext &context, QWidget *parent = nullptr);

    const SessionPtr &session() const { return m_session; }
    // Opens the note editor under the row (what a click does).
    SessionNotePopover *openNoteEditor();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SessionPtr m_session;
    ModelContext &m_context;
    bool m_hovered = false;
};

} // namespace tolm
