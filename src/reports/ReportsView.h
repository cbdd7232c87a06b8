#pragma once

#include "reports/ReportsScreenModel.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QVariantAnimation;

namespace tolm {

class BreakdownView;
class FinanceModeView;
class GlowingLineChartView;
class ReportSelectionDelegate;
class ReportStatCard;
class ReportSummaryBar;
class SegmentedControlWidget;
class SelectionListModel;

// The Reports tab: the report mode and the period at the top; below them the time report (four stat
// cards, the activity chart, the selectable list of jobs and projects and the summary bar with the
// export button), the finance view, or the breakdown by job or by application. What it shows follows
// the store, the settings and the user's choices as they change; it is recomputed only while shown.
class ReportsView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsView(const ReportsScreenModel::Services &services,
                         const ReportCalendar &calendar = ReportCalendar::current(), QWidget *parent = nullptr);

    ReportsScreenModel &model() { return m_model; }

    // The controls and parts, for tests.
    SegmentedControlWidget *modePicker() const { return m_modePicker; }
    SegmentedControlWidget *rangePicker() const { return m_rangePicker; }
    QDateEdit *startPicker() const { return m_start; }
    QDateEdit *endPicker() const { return m_end; }
    QWidget *customRangeRow() const { return m_customRow; }
    QList<ReportStatCard *> cards() const { return m_cards; }
    GlowingLineChartView *activityChart() const { return m_chart; }
    QPushButton *selectionButton() const { return m_selectionButton; }
    QLabel *selectedCount() const { return m_selectedCount; }
    QListView *selectionList() const { return m_list; }
    SelectionListModel *selectionRows() const { return m_rows; }
    ReportSummaryBar *summaryBar() const { return m_summary; }
    FinanceModeView *financeView() const { return m_finance; }
    BreakdownView *jobsView() const { return m_jobs; }
    BreakdownView *appsView() const { return m_apps; }
    QWidget *currentContent() const;
    // True while the section of inactive projects opens or closes.
    bool isMovingInactiveSection() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeTimePage();
    void refresh();
    void showTimeReport();
    void exportSelection();
    void toggleInactiveSection();
    void revealInactive(qreal reveal);

    ReportsScreenModel m_model;
    SegmentedControlWidget *m_modePicker;
    SegmentedControlWidget *m_rangePicker;
    QWidget *m_customRow;
    QDateEdit *m_start;
    QDateEdit *m_end;
    QStackedWidget *m_pages;
    QWidget *m_timePage;
    QList<ReportStatCard *> m_cards;
    GlowingLineChartView *m_chart;
    QPushButton *m_selectionButton;
    QLabel *m_selectedCount;
    QListView *m_list;
    SelectionListModel *m_rows;
    ReportSelectionDelegate *m_delegate;
    ReportSummaryBar *m_summary;
    FinanceModeView *m_finance;
    BreakdownView *m_jobs;
    BreakdownView *m_apps;
    QVariantAnimation *m_inactiveMotion;
    bool m_closingInactive = false;
    bool m_refreshing = false;
};

} // namespace tolm
