#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tolm {

struct TimeReport;

// The foot of the time mode: how many projects are selected, their time and earnings, and the button
// that opens the export sheet (enabled while a project is selected).
class ReportSummaryBar : public QWidget {
    Q_OBJECT
public:
    explicit ReportSummaryBar(QWidget *parent = nullptr);

    void setReport(const TimeReport &report);
    QPushButton *exportButton() const { return m_export; }
    QString countText() const;
    QString timeText() const;
    QString moneyText() const; // empty while hidden

signals:
    void exportRequested();

private:
    QLabel *m_count;
    QLabel *m_time;
    QLabel *m_dot;
    QLabel *m_money;
    QPushButton *m_export;
};

} // namespace tolm
