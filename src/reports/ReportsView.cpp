/*
 * Builds the Reports tab's widgets and keeps them in step with the ReportsScreenModel it owns.
 * Pickers, the selection button and the list delegate feed the model's setters and toggles. The
 * model's changed signal runs refresh, which first writes the model's choices back into the
 * pickers and then, only while the view is visible, fills the page of the current mode. The time
 * page is built once by makeTimePage. Opening and closing the inactive projects goes through an
 * animation that drives the delegate's reveal fraction and lays the list out again on every frame.
 */
#include "reports/ReportsView.h"

#include "reports/BreakdownView.h"
#include "ui/DividerWidget.h"
#include "reports/ExportOptionsSheet.h"
#include "reports/FinanceModeView.h"
#include "reports/GlowingLineChartView.h"
#include "reports/ReportSelectionDelegate.h"
#include "reports/ReportStatCard.h"
#include "reports/ReportSummaryBar.h"
#include "reports/ReportSymbols.h"
#include "reports/SelectionListModel.h"
#include "ui/LabelWidget.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <utility>

namespace tolm {

namespace {

// A row that holds `widget` centred, no wider than `maximumWidth`.
QHBoxLayout *centred(QWidget *widget, int maximumWidth)
{
    // The widget gets weight 100 against the two side stretches' 1 each, so it takes nearly all
    // the width until it reaches its cap; after that the stretches share what is left and keep it
    // centred.
    widget->setMaximumWidth(maximumWidth);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget, 100);
    row->addStretch(1);
    return row;
}

} // namespace

ReportsView::ReportsView(const ReportsScreenModel::Services &services, const ReportCalendar &calendar,
                         QWidget *parent)
    : QWidget(parent), m_model(services, calendar)
{
    // Called before any of the :/reports/ icon paths below is handed to a widget.
    initReportsResources();
    setObjectName(QStringLiteral("reportsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The report mode.
    m_modePicker = new SegmentedControlWidget({tr("Čas"), tr("Financie"), tr("Zákazky"), tr("Aplikácie")}, this);
    // The symbols follow the captions' order, so segment i is ReportMode value i both ways:
    // activated passes the index to setReportMode, and refresh sets the index back from the mode.
    m_modePicker->setSymbols({QStringLiteral(":/reports/icons/clock-fill.svg"),
                              QStringLiteral(":/reports/icons/banknote-fill.svg"),
                              QStringLiteral(":/reports/icons/folder-fill.svg"),
                              QStringLiteral(":/reports/icons/app-fill.svg")});
    auto *modeRow = centred(m_modePicker, 520);
    modeRow->setContentsMargins(16, 10, 16, 4);
    column->addLayout(modeRow);

    // The period.
    auto *periodBar = new QVBoxLayout;
    periodBar->setContentsMargins(16, 8, 16, 8);
    periodBar->setSpacing(8);
    // Segments 0 to 2 are the fixed periods; refresh shows any other range value on segment 3, the
    // custom one.
    m_rangePicker = new SegmentedControlWidget({tr("7 dní"), tr("Mesiac"), tr("Rok"), tr("Vlastný")}, this);
    periodBar->addLayout(centred(m_rangePicker, 380));
    m_customRow = new QWidget(this);
    auto *custom = new QHBoxLayout(m_customRow);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setSpacing(8);
    m_start = new QDateEdit(m_customRow);
    m_end = new QDateEdit(m_customRow);
    custom->addStretch(1);
    // Both date pickers get the same setup; each pair puts the caption ("Od" or "Do") before its
    // picker.
    for (const auto &[caption, picker] : {std::pair{tr("Od"), m_start}, std::pair{tr("Do"), m_end}}) {
        picker->setCalendarPopup(true);
        // Dates are shown in the current locale's short format.
        picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        picker->setMinimumWidth(120);
        custom->addWidget(makeLabel(caption, style::font(style::Text::Subheadline), style::secondaryText(), m_customRow));
        custom->addWidget(picker);
        custom->addSpacing(8);
    }
    custom->addStretch(1);
    periodBar->addWidget(m_customRow);
    column->addLayout(periodBar);
    column->addWidget(new DividerWidget(this));

    // The content of the mode.
    m_pages = new QStackedWidget(this);
    m_timePage = makeTimePage();
    m_finance = new FinanceModeView(m_pages);
    m_jobs = new BreakdownView(QStringLiteral(":/reports/icons/folder.svg"), tr("Žiadne zákazky v období"), m_pages);
    m_apps = new BreakdownView(QStringLiteral(":/reports/icons/app-dashed.svg"), tr("Žiadna aktivita v období"), m_pages);
    for (QWidget *page : {m_timePage, static_cast<QWidget *>(m_finance), static_cast<QWidget *>(m_jobs),
                          static_cast<QWidget *>(m_apps)})
        m_pages->addWidget(page);
    column->addWidget(m_pages, 1);

    // The segment index goes to the model unchanged, as an int.
    connect(m_modePicker, &SegmentedControlWidget::activated, &m_model, &ReportsScreenModel::setReportMode);
    connect(m_rangePicker, &SegmentedControlWidget::activated, &m_model, &ReportsScreenModel::setRangeMode);
    // refresh sets these dates itself, and setDate emits dateChanged. Without the m_refreshing
    // guard, those echoes would be written back into the model mid-refresh. Raising the end
    // picker's minimum can also move its date on its own, and that would land in the model as a
    // user's choice.
    connect(m_start, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!m_refreshing)
            m_model.setCustomStartDate(date);
    });
    connect(m_end, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!m_refreshing)
            m_model.setCustomEndDate(date);
    });
    // Every change of the model, whether from the store, the settings or the user, rebuilds what
    // the view shows.
    connect(&m_model, &ReportsScreenModel::changed, this, &ReportsView::refresh);
    // At construction the view is not yet visible, so this first pass only sets the pickers and
    // skips the figures.
    refresh();
}

QWidget *ReportsView::makeTimePage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The four cards.
    auto *cards = new QHBoxLayout;
    cards->setContentsMargins(16, 10, 16, 10);
    cards->setSpacing(10);
    // The cards' order (hours, earnings, average, best day) must match the order of the texts in
    // showTimeReport, which fills m_cards by index.
    const struct {
        const char *symbol;
        QColor accent;
    } looks[] = {{":/reports/icons/clock-fill.svg", style::blue()},
                 {":/reports/icons/banknote-fill.svg", style::green()},
                 {":/reports/icons/calendar-day-timeline-left.svg", style::orange()},
                 {":/reports/icons/star-fill.svg", QColor(0xAF, 0x52, 0xDE)}};
    for (const auto &look : looks) {
        auto *card = new ReportStatCard(QString::fromLatin1(look.symbol), look.accent, page);
        cards->addWidget(card);
        m_cards.append(card);
    }
    column->addLayout(cards);
    column->addWidget(new DividerWidget(page));

    // The activity over the period.
    auto *title = new QHBoxLayout;
    title->setContentsMargins(16, 10, 16, 4);
    title->addWidget(makeLabel(tr("Aktivita v čase"), style::font(style::Text::Caption, QFont::Bold),
                               style::secondaryText(), page));
    title->addStretch(1);
    column->addLayout(title);
    auto *chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(16, 0, 16, 10);
    m_chart = new GlowingLineChartView(QColor::fromRgbF(0.25f, 0.55f, 1.0f), QColor::fromRgbF(0.2f, 0.5f, 1.0f),
                                       QColor::fromRgbF(0.1f, 0.4f, 0.95f), page);
    // The chart starts its weeks on the calendar's first day of the week, the same rule the model
    // uses.
    m_chart->setFirstDayOfWeek(m_model.calendar().weekRules().firstDay);
    chartRow->addWidget(m_chart);
    column->addLayout(chartRow);
    column->addWidget(new DividerWidget(page));

    // The selection list.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 8, 16, 8);
    m_selectionButton = new QPushButton(page);
    m_selectionButton->setStyleSheet(style::plainButtonCss(style::blue(), false, 11));
    m_selectionButton->setCursor(Qt::PointingHandCursor);
    header->addWidget(m_selectionButton);
    header->addStretch(1);
    m_selectedCount = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), page);
    header->addWidget(m_selectedCount);
    column->addLayout(header);
    column->addWidget(new DividerWidget(page));

    m_rows = new SelectionListModel(this);
    m_delegate = new ReportSelectionDelegate(this);
    m_list = new QListView(page);
    m_list->setModel(m_rows);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    // Rows are toggled through the delegate's signals, so the list's own selection and focus are
    // turned off.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Mouse tracking and WA_Hover make the viewport deliver hover events, which is how the
    // delegate learns which row is under the pointer.
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    column->addWidget(m_list, 1);
    column->addWidget(new DividerWidget(page));

    m_summary = new ReportSummaryBar(page);
    column->addWidget(m_summary);

    connect(m_selectionButton, &QPushButton::clicked, &m_model, &ReportsScreenModel::toggleActiveSelection);
    connect(m_delegate, &ReportSelectionDelegate::projectToggled, &m_model,
            &ReportsScreenModel::toggleProjectSelection);
    connect(m_delegate, &ReportSelectionDelegate::groupToggled, &m_model, &ReportsScreenModel::toggleGroupSelection);
    connect(m_delegate, &ReportSelectionDelegate::groupExpandToggled, &m_model,
            &ReportsScreenModel::toggleGroupExpanded);
    // This goes through the view rather than straight to the model, so the section can be
    // animated.
    connect(m_delegate, &ReportSelectionDelegate::inactiveToggled, this, &ReportsView::toggleInactiveSection);

    // The inactive projects slide open and closed (0.2 s, eased at both ends). Closing keeps their
    // rows until they have folded away.
    m_inactiveMotion = new QVariantAnimation(this);
    m_inactiveMotion->setDuration(200);
    m_inactiveMotion->setEasingCurve(QEasingCurve::InOutQuad);
    // Each step of the animation pushes the current fraction into the delegate and relays the list
    // out.
    connect(m_inactiveMotion, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { revealInactive(value.toReal()); });
    // A close folds the model's section only here, once the rows have shrunk to 0; std::exchange
    // clears the closing flag in the same step. The reveal ends at 1 after either direction, so
    // between animations the delegate draws the rows the model lists at full height.
    connect(m_inactiveMotion, &QVariantAnimation::finished, this, [this] {
        if (std::exchange(m_closingInactive, false) && m_model.showInactive())
            m_model.toggleInactiveSection();
        revealInactive(1);
    });
    connect(m_summary, &ReportSummaryBar::exportRequested, this, &ReportsView::exportSelection);
    return page;
}

void ReportsView::toggleInactiveSection()
{
    // A toggle during a running animation starts from the delegate's current reveal, so reversing
    // halfway continues from where the rows are. When idle, it starts from 1 if the section is
    // open and from 0 if it is closed.
    const qreal from = m_inactiveMotion->state() == QAbstractAnimation::Running ? m_delegate->inactiveReveal()
                       : m_model.showInactive()                                 ? 1.0
                                                                                : 0.0;
    // stop() does not emit finished, so an interrupted close never folds the section.
    m_inactiveMotion->stop();
    // The move is an opening when the section is closed, or when it is closing now and gets
    // reversed. Examples: closed goes 0 to 1; open and idle goes 1 to 0; closing at 0.4 goes 0.4
    // to 1; opening at 0.6 goes 0.6 to 0.
    const bool opening = !m_model.showInactive() || m_closingInactive;
    m_closingInactive = !opening;
    // Opening shows the model's section at once, so its rows exist to grow in. Closing leaves the
    // section open until the animation finishes.
    if (!m_model.showInactive())
        m_model.toggleInactiveSection();
    // The starting reveal is applied before the animation runs, so the newly listed rows do not
    // flash at full height.
    revealInactive(from);
    m_inactiveMotion->setStartValue(from);
    m_inactiveMotion->setEndValue(opening ? 1.0 : 0.0);
    m_inactiveMotion->start();
}

void ReportsView::revealInactive(qreal reveal)
{
    // Row heights depend on the reveal. doItemsLayout makes the list ask the delegate for sizes
    // again, and update repaints the viewport.
    m_delegate->setInactiveReveal(reveal);
    m_list->doItemsLayout();
    m_list->viewport()->update();
}

bool ReportsView::isMovingInactiveSection() const
{
    return m_inactiveMotion->state() == QAbstractAnimation::Running;
}

void ReportsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the screen comes into view it selects the projects active in the period. A window
    // brought back from the taskbar shows the screen as it was left (that show is spontaneous).
    if (!event->spontaneous())
        m_model.resetSelection();
}

QWidget *ReportsView::currentContent() const
{
    return m_pages->currentWidget();
}

void ReportsView::refresh()
{
    // Set while the model's values go back into the pickers, so the dateChanged handlers ignore
    // them.
    m_refreshing = true;
    m_modePicker->setCurrentIndex(int(reportModeFromValue(m_model.reportMode())));
    const int range = m_model.rangeMode();
    m_rangePicker->setCurrentIndex(range >= 0 && range <= 2 ? range : 3);
    // The date row is only shown for the custom period.
    m_customRow->setVisible(reportRangeFromMode(range) == ReportRange::Custom);
    m_start->setDate(m_model.customStartDate());
    // The end picker's minimum is raised to the start before the end date is set, so it can never
    // show a day before the start.
    m_end->setMinimumDate(m_model.customStartDate());
    m_end->setDate(m_model.customEndDate());
    m_refreshing = false;

    // Figures are worked out only for what is in view.
    if (!isVisible())
        return;
    // reportModeFromValue maps any unknown value to the time mode.
    switch (reportModeFromValue(m_model.reportMode())) {
    case ReportMode::Time:
        m_pages->setCurrentWidget(m_timePage);
        showTimeReport();
        break;
    case ReportMode::Finance:
        m_pages->setCurrentWidget(m_finance);
        m_finance->setReport(m_model.financeReport());
        break;
    case ReportMode::Jobs:
        m_pages->setCurrentWidget(m_jobs);
        m_jobs->setRows(m_model.jobRows());
        break;
    case ReportMode::Apps:
        m_pages->setCurrentWidget(m_apps);
        m_apps->setRows(m_model.appRows());
        break;
    }
}

void ReportsView::showTimeReport()
{
    const TimeReport report = m_model.timeReport();
    // The card texts come in the same order as the cards built in makeTimePage. Both hold four
    // entries, so indexing texts by the cards' count stays in range.
    const StatCardText *texts[] = {&report.hours, &report.earnings, &report.average, &report.bestDay};
    for (qsizetype i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setTexts(texts[i]->label, texts[i]->value);
    m_chart->setPoints(report.dayPoints, report.daysInRange);
    m_selectionButton->setText(report.selectionButtonTitle);
    m_selectedCount->setText(report.selectedCountText);
    // The list's scroll offset is read before its rows are replaced and put back afterwards, so a
    // refresh leaves the list where the user scrolled it.
    const int scrolled = m_list->verticalScrollBar()->value();
    m_rows->setRows(report.rows);
    m_list->verticalScrollBar()->setValue(scrolled);
    m_summary->setReport(report);
}

void ReportsView::exportSelection()
{
    // The sheet receives the model's request: the selected projects, newest first, and the period.
    openExportSheet(this, m_model.exportRequest());
}

} // namespace tolm
