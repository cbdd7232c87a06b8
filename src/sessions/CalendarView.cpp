/*
 * Builds the calendar tab as a non-collapsible splitter: a month pane (month arrows and title, a
 * project search field, weekday labels, a fixed grid of day cells and a match line) beside a
 * DayDetailView. Every user action and relevant store change is first applied to the CalendarModel
 * and then followed by refresh(), which reads the title, cells, search state and selected day back
 * out of the model and pushes them into the widgets. A single-shot timer fires just after each
 * calendar midnight, calls refresh() so today's marker moves, and re-arms itself.
 */
#include "sessions/CalendarView.h"

#include "model/ModelContext.h"
#include "platform/Clock.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/DividerWidget.h"
#include "sessions/CalendarGrid.h"
#include "sessions/DayCellWidget.h"
#include "sessions/DayDetailView.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
// refresh() hides every cell beyond the count the model returns, and a model list longer than this
// is cut off at the last cell.
constexpr int kMaxGridCells = 42; // six weeks

// Borderless auto-raise tool button whose square icon is `size` pixels; used for both month arrows
// and the clear-search button.
QToolButton *symbolButton(const QString &symbol, const QColor &tint, int size, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(projectSymbolIcon(symbol, tint));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 2px; }"));
    return button;
}
} // namespace

// The model starts on the date the calendar assigns to the clock's current moment.
CalendarView::CalendarView(ModelContext &context, const Clock &clock, const ReportCalendar &calendar, QWidget *parent)
    : QWidget(parent), m_context(context), m_clock(clock), m_model(context, calendar, calendar.dateOf(clock.now())),
      m_midnight(new QTimer(this))
{
    // Runs before the first projectSymbolIcon call below.
    initProjectResources();
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_split = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged down to zero width.
    m_split->setChildrenCollapsible(false);
    outer->addWidget(m_split);

    // The month pane.
    auto *left = new QWidget(m_split);
    // The month pane stays between 300 and 420 pixels wide; the day pane takes the rest.
    left->setMinimumWidth(300);
    left->setMaximumWidth(420);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    m_previous = symbolButton(QStringLiteral("chevron.left"), palette().color(QPalette::WindowText), 14, left);
    m_previous->setToolTip(tr("Predchádzajúci mesiac"));
    m_next = symbolButton(QStringLiteral("chevron.right"), palette().color(QPalette::WindowText), 14, left);
    m_next->setToolTip(tr("Nasledujúci mesiac"));
    m_title = makeLabel(QString(), style::font(style::Text::Headline), palette().color(QPalette::WindowText), left);
    m_title->setObjectName(QStringLiteral("monthTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    header->addWidget(m_previous);
    header->addWidget(m_title, 1);
    header->addWidget(m_next);
    column->addLayout(header);

    auto *searchBox = new QWidget(left);
    searchBox->setObjectName(QStringLiteral("calendarSearch"));
    searchBox->setAttribute(Qt::WA_StyledBackground);
    QColor searchBackground = style::gray();
    searchBackground.setAlphaF(0.08f);
    searchBox->setStyleSheet(
        QStringLiteral("#calendarSearch { background: %1; border-radius: 7px; }").arg(style::css(searchBackground)));
    auto *searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(10, 6, 10, 6);
    searchRow->setSpacing(6);
    searchRow->addWidget(
        new ProjectSymbolWidget(QStringLiteral("magnifyingglass"), style::secondaryText(), 12, searchBox));
    m_search = new QLineEdit(searchBox);
    m_search->setPlaceholderText(tr("Hľadať projekt…"));
    m_search->setFont(style::font(style::Text::Caption));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    searchRow->addWidget(m_search, 1);
    m_clear = symbolButton(QStringLiteral("xmark.circle.fill"), style::secondaryText(), 12, searchBox);
    m_clear->setToolTip(tr("Vymazať hľadanie"));
    searchRow->addWidget(m_clear);
    auto *searchOuter = new QHBoxLayout;
    searchOuter->setContentsMargins(12, 0, 12, 8);
    searchOuter->addWidget(searchBox);
    column->addLayout(searchOuter);

    column->addWidget(new DividerWidget(left));

    auto *weekdays = new QHBoxLayout;
    weekdays->setContentsMargins(12, 8, 12, 0);
    weekdays->setSpacing(4);
    // One stretched label per symbol, in the order weekdaySymbols gives for the widget's locale;
    // the labels are kept for weekdayLabels().
    for (const QString &symbol : weekdaySymbols(locale())) {
        QLabel *label = makeLabel(symbol, style::font(style::Text::Caption2), style::secondaryText(), left);
        label->setAlignment(Qt::AlignCenter);
        m_weekdays << label;
        weekdays->addWidget(label, 1);
    }
    column->addLayout(weekdays);

    m_grid = new QGridLayout;
    m_grid->setContentsMargins(12, 12, 12, 12);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(4);
    // Cell i goes to row i / 7 and column i % 7; for example i = 9 lands in row 1, column 2.
    for (int i = 0; i < kMaxGridCells; ++i) {
        auto *cell = new DayCellWidget(left);
        m_grid->addWidget(cell, i / 7, i % 7);
        m_cells << cell;
        // The click carries the cell's date straight into selectDay, which updates the model and
        // redraws.
        connect(cell, &DayCellWidget::clicked, this, &CalendarView::selectDay);
    }
    // Equal stretch gives the seven day columns the same width.
    for (int c = 0; c < 7; ++c)
        m_grid->setColumnStretch(c, 1);
    column->addLayout(m_grid);

    m_match = makeLabel(QString(), style::font(style::Text::Caption2), style::secondaryText(), left);
    m_match->setObjectName(QStringLiteral("matchLine"));
    m_match->setAlignment(Qt::AlignCenter);
    m_match->setContentsMargins(0, 0, 0, 8);
    column->addWidget(m_match);
    column->addStretch(1);

    // The day pane.
    m_detail = new DayDetailView(calendar, m_split);
    m_detail->setMinimumWidth(300);
    m_split->addWidget(left);
    m_split->addWidget(m_detail);
    // Only the day pane grows when the splitter widens; 340 and 460 are the starting widths.
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({340, 460});

    connect(m_previous, &QToolButton::clicked, this, [this] { changeMonth(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { changeMonth(1); });
    // Every edit updates the model's search text and redraws at once; there is no delay between
    // keystrokes.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model.setSearchText(text);
        refresh();
    });
    // Clearing the field emits textChanged, so the reset goes through the same handler as typing.
    connect(m_clear, &QToolButton::clicked, m_search, &QLineEdit::clear);
    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Only session or project changes reload the model; changes to other record kinds leave
        // the view as it is.
        if (kinds & (RecordKind::Session | RecordKind::Project)) {
            m_model.reload();
            refresh();
        }
    });
    // Single-shot, because the handler below re-arms it with a freshly computed delay each time.
    m_midnight->setSingleShot(true);
    connect(m_midnight, &QTimer::timeout, this, [this] {
        refresh();
        scheduleMidnightRefresh();
    });
    scheduleMidnightRefresh();
    // First fill of every widget from the model's starting state.
    refresh();
}

// Hidden cells (those past the model's count) are left out; order is grid order, row by row.
QList<DayCellWidget *> CalendarView::dayCells() const
{
    QList<DayCellWidget *> shown;
    for (DayCellWidget *cell : m_cells) {
        if (!cell->isHidden())
            shown << cell;
    }
    return shown;
}

DayCellWidget *CalendarView::cellOf(QDate day) const
{
    for (DayCellWidget *cell : m_cells) {
        // Hidden cells are skipped because they still hold the CalendarCell of an earlier month.
        if (!cell->isHidden() && cell->cell().date == day)
            return cell;
    }
    return nullptr;
}

void CalendarView::changeMonth(int months)
{
    m_model.changeMonth(months);
    refresh();
}

void CalendarView::selectDay(QDate day)
{
    m_model.selectDay(day);
    refresh();
}

void CalendarView::refresh()
{
    // Today is recomputed from the clock on each refresh, so the grid follows the date without
    // other state.
    const QDate today = m_model.calendar().dateOf(m_clock.now());
    m_title->setText(m_model.monthTitle(locale()));
    // The clear button is shown only while the model is searching.
    m_clear->setVisible(m_model.isSearching());
    const QList<CalendarCell> cells = m_model.cells(today);
    for (int i = 0; i < m_cells.size(); ++i) {
        // Cells past the end of the model's list are hidden, not reset, so they keep their last
        // CalendarCell.
        m_cells[i]->setVisible(i < cells.size());
        if (i < cells.size())
            m_cells[i]->setCell(cells[i]);
    }
    m_match->setText(m_model.matchLine());
    m_match->setVisible(m_model.isSearching());
    // The detail is handed the day on every refresh; DayDetailView keeps group expansion when the
    // day stays the same.
    m_detail->setDay(m_model.selectedDay(), m_model.selectedDaySessions());
}

void CalendarView::scheduleMidnightRefresh()
{
    // Today's circle moves on at midnight.
    const QDateTime now = m_clock.now();
    // The next day's first moment is taken from the report calendar, so days that are 23 or 25
    // hours long come out right.
    const QDateTime next = m_model.calendar().startOfDay(m_model.calendar().dateOf(now).addDays(1));
    // One extra second lands the timer after midnight, so dateOf already returns the new day. The
    // delay is clamped between 1 s and 24 h; at 23:59:30 it is 30000 + 1000 = 31000 ms, and a
    // delay of zero or less becomes 1000 ms.
    m_midnight->start(int(std::clamp<qint64>(now.msecsTo(next) + 1000, 1000, 24 * 3600 * 1000)));
}

} // namespace tolm
