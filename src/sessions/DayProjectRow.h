#pragma once

#include "sessions/DayBreakdown.h"

#include <QTimeZone>
#include <QWidget>

namespace tolm {

class DayRowHeaderWidget;

// One project of a day's breakdown: a header with its colour, name and total that opens and closes the
// lines of its sessions (time range and duration). A divider runs under it, open or closed.
class DayProjectRow : public QWidget {
    Q_OBJECT
public:
    // Session times are shown in `zone`.
    DayProjectRow(const DayProjectGroup &project, bool expanded, const QTimeZone &zone, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    DayRowHeaderWidget *header() const { return m_header; }
    const DayProjectGroup &project() const { return m_project; }
    // The session lines' texts, for tests: time range and duration per line.
    QList<QPair<QString, QString>> sessionLines() const;
    QWidget *sessionsSection() const { return m_sessions; }

signals:
    void expandedChanged(bool expanded);

private:
    DayProjectGroup m_project;
    bool m_expanded = false;
    DayRowHeaderWidget *m_header;
    QWidget *m_sessions;
};

} // namespace tolm
