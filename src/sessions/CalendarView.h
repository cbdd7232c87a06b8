#pragma once

#include "sessions/CalendarModel.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QSplitter;
class QTimer;
class QToolButton;

namespace tolm {

class Clock;
class DayCellWidget;
class DayDetailView;
class ModelContext;

// The Calendar tab: a month of tracked hours day by day, stepped month by month and narrowed by a
// search of project and group names, beside the detail of the selected day. It only reads the store
// and follows its changes at once.
class CalendarView : public QWidget {
    Q_OBJECT
public:
    CalendarView(ModelContext &context, const Clock &clock, const ReportCalendar &calendar = ReportCalendar::current(),
                 QWidget *parent = nullptr);

    const CalendarModel &model() const { return m_model; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QLabel *titleLabel() const { return m_title; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *clearSearchButton() const { return m_clear; }
    QLabel *matchLabel() const { return m_match; }
    QList<QLabel *> weekdayLabels() const { return m_weekdays; }
    // The cells of the grid on screen, blanks included.
    QList<DayCellWidget *> dayCells() const;
    // The cell of a day of the displayed month; null for other days.
    DayCellWidget *cellOf(QDate day) const;
    DayDetailView *dayDetail() const { return m_detail; }

    void changeMonth(int months);
    void selectDay(QDate day);

private:
    void refresh();
    void scheduleMidnightRefresh();

    ModelContext &m_context;
    const Clock &m_clock;
    CalendarModel m_model;
    QSplitter *m_split;
    QToolButton *m_previous;
    QToolButton *m_next;
    QLabel *m_title;
    QLineEdit *m_search;
    QToolButton *m_clear;
    QList<QLabel *> m_weekdays;
    QGridLayout *m_grid;
    QList<DayCellWidget *> m_cells;
    QLabel *m_match;
    DayDetailView *m_detail;
    QTimer *m_midnight;
};

} // namespace tolm
