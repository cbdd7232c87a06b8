/*
 * Shows today's sessions in the popover, either as an empty-state label or as a list view over
 * TodaySessionsModel, one hidden while the other shows. refresh() runs on the store's change
 * signal for sessions or projects, but only while the widget is visible. A hidden view marks
 * itself stale, and showEvent() refreshes it later. fitWholeRows() resizes the list after each
 * refresh and resize so it holds only complete rows. A click on a row opens a single
 * SessionNotePopover under it, closing any editor already open.
 */
#include "shell/TodaySessionsView.h"

#include "model/ModelContext.h"
#include "platform/Clock.h"
#include "shell/SessionNotePopover.h"
#include "shell/SessionRowDelegate.h"
#include "ui/ShellStyle.h"
#include "shell/TodaySessions.h"
#include "shell/TodaySessionsModel.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace tolm {

TodaySessionsView::TodaySessionsView(ModelContext &context, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_context(context), m_clock(clock), m_model(new TodaySessionsModel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_empty = new QLabel(tr("Žiadne sessions dnes"), this);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setFont(style::font(style::Text::Caption));
    QPalette pal = m_empty->palette();
    pal.setColor(QPalette::WindowText, style::secondaryText());
    m_empty->setPalette(pal);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_empty, 1);

    // One list view over a model: rows are drawn, not built, so a day of thousands of sessions opens at once.
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("todayList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new SessionRowDelegate(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem); // a row is never shown in part
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_list);
    // The stretch takes the height the list leaves once fitWholeRows() fixes the list's height
    // below the view's.
    layout->addStretch(1);
    // The clicked index's row is the model row, so the editor opens for that session.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { openNoteEditor(index.row()); });

    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Only changes to sessions or projects matter, since the rows show a project's name and
        // colour.
        if (kinds & (RecordKind::Session | RecordKind::Project))
            refresh();
    });
    // During construction the view is not yet visible, so this only marks the list stale for its
    // first show.
    refresh();
}

void TodaySessionsView::refresh()
{
    // A hidden list is not read: it catches up when it shows.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    const QDateTime now = m_clock.now();
    const QDateTime startOfDay = now.date().startOfDay();
    // The store already narrows by start time and sorts newest first; todaySessions() applies the
    // same day bound from the same clock reading and drops null entries.
    const QList<SessionPtr> fetched =
        m_context.fetch(Query<WorkSession>()
                            .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, startOfDay)
                            .orderBy(WorkSession::Column::startedAt, SortOrder::Descending));
    m_model->setSessions(todaySessions(fetched, now));
    // Exactly one of the two widgets is visible after each refresh.
    m_empty->setVisible(m_model->rowCount() == 0);
    m_list->setVisible(m_model->rowCount() > 0);
    fitWholeRows();
}

void TodaySessionsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitWholeRows();
}

void TodaySessionsView::fitWholeRows()
{
    const int count = m_model->rowCount();
    // Uniform item sizes let row 0's height stand for every row; with no rows the list keeps its
    // previous height, and it is hidden then anyway.
    const int row = count > 0 ? m_list->sizeHintForRow(0) : 0;
    if (row <= 0)
        return;
    const QMargins margins = m_list->contentsMargins();
    const int frame = margins.top() + margins.bottom();
    // For example, a 300 px view with 8 px of margins and 40 px rows: (300 − 8) / 40 = 7 rows,
    // capped at the row count and at least 1 even when none fit, so the list gets 7 × 40 + 8 = 288
    // px.
    const int rows = std::clamp((height() - frame) / row, 1, count);
    m_list->setFixedHeight(rows * row + frame);
}

void TodaySessionsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refreshes only if a change arrived while hidden, or if the view never showed before.
    if (m_stale)
        refresh();
}

QList<SessionPtr> TodaySessionsView::sessions() const { return m_model->sessions(); }

bool TodaySessionsView::showsEmptyText() const { return m_empty->isVisibleTo(this); }

QRect TodaySessionsView::rowRect(int row) const { return m_list->visualRect(m_model->index(row)); }

SessionNotePopover *TodaySessionsView::openNoteEditor(int row)
{
    const SessionPtr session = m_model->session(row);
    if (!session)
        return nullptr;
    // One editor at a time; the QPointer turns null once an editor deletes itself on close.
    if (m_editor)
        m_editor->close();
    // Scrolled first so that rowRect() gives the row where it now appears.
    m_list->scrollTo(m_model->index(row));
    m_editor = new SessionNotePopover(session, m_context, this);
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    m_editor->showBelow(m_list->viewport(), rowRect(row));
    return m_editor;
}

} // namespace tolm
