#pragma once

#include "model/WorkSession.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tolm {

class Clock;
class ModelContext;
class SessionRow;

// Today's sessions in the popover, newest first; follows the store.
class TodaySessionsView : public QWidget {
    Q_OBJECT
public:
    TodaySessionsView(ModelContext &context, const Clock &clock, QWidget *parent = nullptr);
    ~TodaySessionsView() override;

    QList<SessionRow *> rows() const;
    bool showsEmptyText() const;

public slots:
    void refresh();

private:
    ModelContext &m_context;
    const Clock &m_clock;
    QLabel *m_empty;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QMetaObject::Connection m_editorClosed; // while the list waits for an open note editor
};

} // namespace tolm
