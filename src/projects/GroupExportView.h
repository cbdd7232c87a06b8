#pragma once

#include "platform/Clock.h"
#include "projects/ProjectGrouping.h"
#include "reports/ReportPeriod.h"

#include <QDialog>
#include <QTimeZone>

#include <optional>

class QDateEdit;
class QLabel;

namespace tolm {

class SegmentedControlWidget;
class SheetButtonBar;

// The sheet that exports the time report of one job: it names the job, counts its projects and their
// tracked time, lets the user choose the period, and opens the report export sheet for exactly those
// projects and that period. Once the export sheet has written its file, this sheet closes too.
class GroupExportView : public QDialog {
    Q_OBJECT
public:
    GroupExportView(const EventGroup &group, const Clock &clock = SystemClock::shared(),
                    const QTimeZone &zone = QTimeZone::systemTimeZone(), QWidget *parent = nullptr);

    SegmentedControlWidget *rangePicker() const { return m_range; }
    QWidget *customRow() const { return m_customRow; }
    QDateEdit *startPicker() const { return m_start; }
    QDateEdit *endPicker() const { return m_end; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *summaryLabel() const { return m_summary; }
    SheetButtonBar *buttons() const { return m_buttons; }

    // The chosen period at this moment; none while a custom last day lies before the first.
    std::optional<ReportPeriod> exportDateRange() const;
    // "Exportovať report…": opens the export sheet over this one.
    void openExport();

private:
    void showRange();

    EventGroup m_group;
    const Clock &m_clock;
    QTimeZone m_zone;
    QLabel *m_title;
    QLabel *m_summary;
    SegmentedControlWidget *m_range;
    QWidget *m_customRow;
    QDateEdit *m_start;
    QDateEdit *m_end;
    SheetButtonBar *m_buttons;
};

} // namespace tolm
