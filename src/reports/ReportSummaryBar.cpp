/*
 * Lays out the foot of the time report: a caption with the selected count above a line with the
 * time, a separating dot and the earnings, and the export button on the right. setReport copies
 * the report's prepared texts in and hides the dot and the earnings together when there is no
 * money text. The accessors read the labels back, and moneyText is empty while the earnings are
 * hidden.
 */
#include "reports/ReportSummaryBar.h"

#include "reports/ReportSymbols.h"
#include "reports/ReportsScreenModel.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

ReportSummaryBar::ReportSummaryBar(QWidget *parent) : QWidget(parent)
{
    initReportsResources();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 12);
    row->setSpacing(16);
    auto *figures = new QVBoxLayout;
    figures->setSpacing(2);
    m_count = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), this);
    figures->addWidget(m_count);
    auto *amounts = new QHBoxLayout;
    amounts->setSpacing(8);
    const QFont headline = style::monospacedDigits(style::Text::Headline);
    m_time = makeLabel(QString(), headline, QColor(0x1d, 0x1d, 0x1f), this);
    m_dot = makeLabel(QStringLiteral("·"), style::font(style::Text::Body), style::secondaryText(), this);
    m_money = makeLabel(QString(), headline, style::green(), this);
    amounts->addWidget(m_time);
    amounts->addWidget(m_dot);
    amounts->addWidget(m_money);
    amounts->addStretch(1);
    figures->addLayout(amounts);
    row->addLayout(figures, 1);

    m_export = new QPushButton(symbolIcon(QStringLiteral(":/reports/icons/doc-badge-arrow-up.svg"), Qt::white),
                               tr("Exportovať PDF"), this);
    m_export->setStyleSheet(style::prominentButtonCss());
    m_export->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_export, 0, Qt::AlignVCenter);
    // The button's click is only passed on as exportRequested.
    connect(m_export, &QPushButton::clicked, this, &ReportSummaryBar::exportRequested);
}

void ReportSummaryBar::setReport(const TimeReport &report)
{
    m_count->setText(report.summaryCountText);
    m_time->setText(report.summaryTimeText);
    // An empty money text means there are no earnings; timeReport fills it only when earnings are
    // above 0.
    const bool earnings = !report.summaryMoneyText.isEmpty();
    m_dot->setVisible(earnings);
    m_money->setVisible(earnings);
    m_money->setText(report.summaryMoneyText);
    m_export->setEnabled(report.canExport);
}

QString ReportSummaryBar::countText() const
{
    return m_count->text();
}

QString ReportSummaryBar::timeText() const
{
    return m_time->text();
}

QString ReportSummaryBar::moneyText() const
{
    // isHidden rather than isVisible, so the result is right even before the bar is shown on
    // screen.
    return m_money->isHidden() ? QString() : m_money->text();
}

} // namespace tolm
