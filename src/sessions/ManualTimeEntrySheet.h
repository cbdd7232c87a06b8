#pragma once

#include "model/FCPProject.h"
#include "platform/Clock.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace tolm {

class ModelContext;

// Adds a finished session to a project by hand: a label, a day, a start and an end time, the end on the
// next day when it is earlier than the start. It starts with the hour up to now. "Pridať" stays
// disabled, with the reason shown, while the span is empty or overlaps another session.
class ManualTimeEntrySheet : public QDialog {
    Q_OBJECT
public:
    ManualTimeEntrySheet(ModelContext &context, const ProjectPtr &project, const Clock &clock,
                         QWidget *parent = nullptr);

    QLineEdit *labelEdit() const { return m_label; }
    QDateEdit *dateEdit() const { return m_date; }
    QTimeEdit *startEdit() const { return m_start; }
    QTimeEdit *endEdit() const { return m_end; }
    QPushButton *addButton() const { return m_add; }
    QLabel *problemLabel() const { return m_problem; }
    QLabel *durationLabel() const { return m_duration; }
    // Shown while the end falls on the day after the chosen one.
    QLabel *nextDayLabel() const { return m_nextDay; }
    void add();

private:
    void update();

    ModelContext &m_context;
    ProjectPtr m_project;
    const Clock &m_clock;
    QLineEdit *m_label;
    QDateEdit *m_date;
    QTimeEdit *m_start;
    QTimeEdit *m_end;
    QLabel *m_duration;
    QLabel *m_nextDay;
    QLabel *m_problem;
    QPushButton *m_add;
};

} // namespace tolm
