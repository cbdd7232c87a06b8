/*
 * Builds the export sheet for one job. It shows a title, a project count with the summed duration,
 * a four-way range control that starts on all time, and two date pickers shown only for the custom
 * range. Every change of range or day runs showRange, which shows or hides the day row, enables
 * export only when groupExportPeriod yields a period, and refits the fixed height. Export
 * recomputes the period at click time and opens the export options sheet; the callback passed to
 * that sheet accepts this dialog.
 */
#include "projects/GroupExportView.h"

#include "model/Formatting.h"
#include "projects/GroupExportRange.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/SheetButtonBar.h"
#include "reports/ExportOptionsSheet.h"
#include "ui/LabelWidget.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
constexpr int kHeight = 260;
constexpr int kHeightWithDays = 300;
// The custom period offered first: the 30 days before the sheet opened.
constexpr qint64 kCustomSpanSeconds = 2'592'000;
} // namespace

GroupExportView::GroupExportView(const EventGroup &group, const Clock &clock, const QTimeZone &zone, QWidget *parent)
    : QDialog(parent), m_group(group), m_clock(clock), m_zone(zone)
{
    initProjectResources();
    setObjectName(QStringLiteral("groupExportSheet"));
    const QString name = group.event.isEmpty() ? tr("Samostatné projekty") : group.event;
    setWindowTitle(name);
    setFixedWidth(440);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new ProjectSymbolWidget(QStringLiteral("folder.fill"), style::secondaryText(), 20, this));
    m_title =
        makeLabel(name, style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText), this);
    header->addWidget(m_title, 1);
    column->addLayout(header);

    double total = 0;
    // Sums each project's total duration for the summary line; the %n form chooses the plural for
    // the project count.
    for (const ProjectPtr &project : group.projects)
        total += project->totalDuration();
    m_summary = makeLabel(tr("%n projektov", nullptr, int(group.projects.size())) + QStringLiteral(" · ") + durationShortText(total),
                          style::font(style::Text::Subheadline), style::secondaryText(), this);
    column->addWidget(m_summary);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(style::css(style::separator())));
    column->addWidget(divider);

    auto *period = new QVBoxLayout;
    period->setSpacing(8);
    period->addWidget(SheetButtonBar::caption(tr("Časový rozsah"), this));
    m_range =
        new SegmentedControlWidget({tr("Tento týždeň"), tr("Tento mesiac"), tr("Vlastný"), tr("Všetky časy")}, this);
    m_range->setAccessibleName(tr("Rozsah"));
    // The control's indices follow the enum values, so indices and GroupExportRange convert by
    // plain casts; AllTime is index 3.
    m_range->setCurrentIndex(int(GroupExportRange::AllTime));
    period->addWidget(m_range);

    m_customRow = new QWidget(this);
    auto *days = new QHBoxLayout(m_customRow);
    days->setContentsMargins(0, 0, 0, 0);
    days->setSpacing(8);
    const QDateTime opened = clock.now().toTimeZone(zone);
    // Both pickers take calendar days in the given zone: the start is the day that falls 30 × 24
    // hours before the opening moment.
    m_start = new QDateEdit(opened.addSecs(-kCustomSpanSeconds).date(), m_customRow);
    m_end = new QDateEdit(opened.date(), m_customRow);
    for (auto [label, picker] : {std::pair{tr("Od"), m_start}, std::pair{tr("Do"), m_end}}) {
        picker->setCalendarPopup(true);
        picker->setAccessibleName(label);
        days->addWidget(
            makeLabel(label, style::font(style::Text::Body), palette().color(QPalette::WindowText), m_customRow));
        days->addWidget(picker, 1);
    }
    // "Do" offers no day before "Od".
    m_end->setMinimumDate(m_start->date());
    period->addWidget(m_customRow);
    column->addLayout(period);
    column->addStretch(1);

    m_buttons = new SheetButtonBar(tr("Zrušiť"), tr("Exportovať report…"), this);
    column->addWidget(m_buttons);

    connect(m_range, &SegmentedControlWidget::currentIndexChanged, this, &GroupExportView::showRange);
    connect(m_start, &QDateEdit::dateChanged, this, [this](QDate date) {
        // Raising the start also raises the end's minimum, so the end picker cannot hold an
        // earlier day.
        m_end->setMinimumDate(date);
        showRange();
    });
    connect(m_end, &QDateEdit::dateChanged, this, &GroupExportView::showRange);
    connect(m_buttons->confirmButton(), &QPushButton::clicked, this, &GroupExportView::openExport);
    connect(m_buttons->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    // Runs once so the button state and the height are set before the dialog first shows.
    showRange();
}

std::optional<ReportPeriod> GroupExportView::exportDateRange() const
{
    // Reads the clock on every call, so the rolling ranges end at the moment of the check.
    return groupExportPeriod(m_range->currentIndex(), m_clock.now(), m_zone, m_start->date(), m_end->date(),
                             m_group.projects);
}

void GroupExportView::openExport()
{
    // The period ends at the moment of this click.
    const std::optional<ReportPeriod> period = exportDateRange();
    // Without a valid period, such as a custom last day before the first day, nothing opens.
    if (!period)
        return;
    // The sheet receives the group's projects and the period; the lambda passed last accepts this
    // dialog when invoked.
    openExportSheet(this, {m_group.projects, *period, [this] { accept(); }});
}

void GroupExportView::showRange()
{
    const bool custom = m_range->currentIndex() == int(GroupExportRange::Custom);
    m_customRow->setVisible(custom);
    m_buttons->confirmButton()->setEnabled(exportDateRange().has_value());
    // Activating the layout first makes totalMinimumSize reflect the day row that was just shown
    // or hidden.
    layout()->activate();
    // The height is at least 300 with the day row or 260 without it, and grows further if the
    // layout needs more.
    setFixedHeight(std::max(custom ? kHeightWithDays : kHeight, layout()->totalMinimumSize().height()));
}

} // namespace tolm
