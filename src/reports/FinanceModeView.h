#pragma once

#include "reports/ReportsScreenModel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tolm {

class ContentUnavailableView;
class ReportStatCard;
class RevenueBarChartView;
class UnpaidInvoiceRow;

// The finance mode of the reports: four cards over the documents issued in the period, their net, VAT
// and gross sums, the revenue chart of the period (or a placeholder without documents), and the
// expected payments: every unpaid document, overdue ones first, with their totals.
class FinanceModeView : public QWidget {
    Q_OBJECT
public:
    explicit FinanceModeView(QWidget *parent = nullptr);

    void setReport(const FinanceReport &report);

    // What it shows, for tests.
    QList<ReportStatCard *> cards() const { return m_cards; }
    RevenueBarChartView *chart() const { return m_chart; }
    bool showsChart() const;
    QString vatLineText() const; // empty while the line is hidden
    QString currencyNote() const;
    QList<UnpaidInvoiceRow *> overdueRows() const { return m_overdueRows; }
    QList<UnpaidInvoiceRow *> upcomingRows() const { return m_upcomingRows; }
    QStringList visibleTexts() const;

private:
    QList<ReportStatCard *> m_cards;
    QLabel *m_currencyNote;
    QLabel *m_vatLine;
    RevenueBarChartView *m_chart;
    QWidget *m_chartBox;
    ContentUnavailableView *m_noDocuments;
    QLabel *m_documentCount;
    QWidget *m_allPaid;
    QWidget *m_overdueHeader;
    QLabel *m_overdueTitle;
    QVBoxLayout *m_overdueList;
    QList<UnpaidInvoiceRow *> m_overdueRows;
    QWidget *m_upcomingHeader;
    QLabel *m_upcomingTitle;
    QVBoxLayout *m_upcomingList;
    QList<UnpaidInvoiceRow *> m_upcomingRows;
    QWidget *m_totals;
    QWidget *m_totalsVat;
    QLabel *m_totalsBase;
    QLabel *m_totalsVatAmount;
    QLabel *m_totalsTotal;
};

} // namespace tolm
