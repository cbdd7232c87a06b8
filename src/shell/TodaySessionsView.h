#pragma once

#include "model/WorkSession.h"
#include "shell/SessionNotePopover.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;

namespace tolm {

class Clock;
class ModelContext;
class TodaySessionsModel;

// Today's sessions in the popover, newest first; follows the store while it shows (a hidden list
// catches up when it shows again). A click on a session opens the editor of its note.
class TodaySessionsView : public QWidget {
    Q_OBJECT
public:
    TodaySessionsView(ModelContext &context, const Clock &clock, QWidget *parent = nullptr);

    // The sessions listed, top to bottom.
    QList<SessionPtr> sessions() const;
    bool showsEmptyText() const;
    QListView *list() const { return m_list; }
    // Where row `row` lies in the list's viewport.
    QRect rowRect(int row) const;
    // Opens the note editor under row `row` (what a click does).
    SessionNotePopover *openNoteEditor(int row);
    // The note editor while it is open.
    SessionNotePopover *noteEditor() const { return m_editor; }

public slots:
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The list takes the whole rows that fit into the room the view has, and no more rows than there
    // are; the room it leaves stays below it.
    void fitWholeRows();

    ModelContext &m_context;
    const Clock &m_clock;
    QLabel *m_empty;
    QListView *m_list;
    TodaySessionsModel *m_model;
    QPointer<SessionNotePopover> m_editor;
    bool m_stale = true;
};

} // namespace tolm
