#pragma once

#include "model/FCPProject.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace tolm {

class ModelContext;

// Adds a finished session to a project by hand: a label, a day, a start and an end time of that day.
// "Pridať" stays disabled, with the reason shown, while the end is not after the start.
class ManualTimeEntrySheet : public QDialog {
    Q_OBJECT
public:
    ManualTimeEntrySheet(ModelContext &context, const ProjectPtr &project, const QDateTime &now,
                         QWidget *parent = nullptr);

    QLineEdit *labelEdit() const { return m_label; }
    QDateEdit *dateEdit() const { return m_date; }
    QTimeEdit *startEdit() const { return m_start; }
    QTimeEdit *endEdit() const { return m_end; }
    QPushButton *addButton() const { return m_add; }
    QLabel *problemLabel() const { return m_problem; }
    void add();

private:
    void update();

    ModelContext &m_context;
    ProjectPtr m_project;
    QLineEdit *m_label;
    QDateEdit *m_date;
    QTimeEdit *m_start;
    QTimeEdit *m_end;
    QLabel *m_duration;
    QLabel *m_problem;
    QPushButton *m_add;
};

} // namespace tolm
