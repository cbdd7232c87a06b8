#pragma once

#include "sessions/DayBreakdown.h"

#include <QSet>
#include <QTimeZone>
#include <QWidget>

class QVBoxLayout;

namespace tolm {

class DayProjectRow;
class DayRowHeaderWidget;

// One group of a day's breakdown: a shaded header with the group's name and total that opens and
// closes its project rows. Project rows shown anew (when the group opens again) start closed.
class DayEventGroupRow : public QWidget {
    Q_OBJECT
public:
    // `openProjects` names the project rows that start open; session times are shown in `zone`.
    DayEventGroupRow(const DayEventGroup &group, bool expanded, const QSet<QString> &openProjects,
                     const QTimeZone &zone, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    DayRowHeaderWidget *header() const { return m_header; }
    const DayEventGroup &group() const { return m_group; }
    // The project rows while the group is open; none while it is closed.
    QList<DayProjectRow *> projectRows() const;
    QSet<QString> openProjects() const;

signals:
    // The group or one of its projects was opened or closed.
    void expansionChanged();

private:
    void showProjects(const QSet<QString> &openProjects);

    DayEventGroup m_group;
    bool m_expanded = true;
    DayRowHeaderWidget *m_header;
    QWidget *m_projects;
    QVBoxLayout *m_projectsLayout;
    QTimeZone m_zone;
};

} // namespace tolm
