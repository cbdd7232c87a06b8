#pragma once

#include "model/WorkSession.h"
#include "reports/ReportCalendar.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tolm {

class ContentUnavailableView;
class DayEventGroupRow;

// The right pane of the calendar: the selected day's full date and total active time, its sessions
// broken down by group and project, and a button that exports the report of the day's projects.
class DayDetailView : public QWidget {
    Q_OBJECT
public:
    explicit DayDetailView(const ReportCalendar &calendar, QWidget *parent = nullptr);

    // Shows the day with its sessions (in the store's order). Groups and projects that were opened or
    // closed keep that state while the same day is shown again.
    void setDay(QDate day, const QList<SessionPtr> &sessions);

    QDate day() const { return m_day; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *totalLabel() const { return m_total; }
    QPushButton *exportButton() const { return m_export; }
    ContentUnavailableView *emptyState() const { return m_empty; }
    QList<DayEventGroupRow *> groupRows() const;

    // The export button's action: the export sheet for the day's projects over the day.
    void exportDay();

private:
    void rememberExpansion();

    ReportCalendar m_calendar;
    QDate m_day;
    QList<SessionPtr> m_sessions;
    QHash<QString, bool> m_groupOpen;             // by group name; open unless closed
    QHash<QString, QSet<QString>> m_openProjects; // by group name: its open project rows
    QLabel *m_title;
    QLabel *m_total;
    ContentUnavailableView *m_empty;
    QWidget *m_groups;
    QVBoxLayout *m_groupsLayout;
    QPushButton *m_export;
};

} // namespace tolm
