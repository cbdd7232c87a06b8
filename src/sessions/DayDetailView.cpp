/*
 * Builds the day pane as a scrolling column holding a header (title and total), an empty-state
 * view and a container of DayEventGroupRow widgets, with a fixed export button under the scroll
 * area. setDay rebuilds every row from buildDayBreakdown on each call. Before it does, it either
 * clears or saves the open state kept in two hashes keyed by group name. Rows report their own
 * changes through expansionChanged, which keeps those hashes current. exportDay hands the day and
 * sessions last given to setDay to the export sheet.
 */
#include "sessions/DayDetailView.h"

#include "ui/ContentUnavailableView.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/DividerWidget.h"
#include "reports/ExportOptionsSheet.h"
#include "sessions/DayBreakdown.h"
#include "sessions/DayDetail.h"
#include "sessions/DayEventGroupRow.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolm {

DayDetailView::DayDetailView(const ReportCalendar &calendar, QWidget *parent) : QWidget(parent), m_calendar(calendar)
{
    initProjectResources();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *scroll = new QScrollArea(this);
    // The content widget follows the viewport width and horizontal scrolling is off, so the title
    // wraps instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget(content);
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    headerColumn->setSpacing(4);
    m_title = makeLabel(QString(), style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText),
                        header);
    m_title->setObjectName(QStringLiteral("dayTitle"));
    m_title->setWordWrap(true);
    headerColumn->addWidget(m_title);
    m_total = makeLabel(QString(), style::font(style::Text::Subheadline), style::secondaryText(), header);
    m_total->setObjectName(QStringLiteral("dayTotal"));
    headerColumn->addWidget(m_total);
    column->addWidget(header);

    m_empty = new ContentUnavailableView(projectSymbolResource(QStringLiteral("clock")), tr("Žiadne sessions"), QString(), content);
    column->addWidget(m_empty);

    m_groups = new QWidget(content);
    m_groupsLayout = new QVBoxLayout(m_groups);
    m_groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_groupsLayout->setSpacing(0);
    column->addWidget(m_groups);
    // The stretch holds the header and rows at the top when there are few sessions.
    column->addStretch(1);
    outer->addWidget(scroll, 1);

    outer->addWidget(new DividerWidget(this));
    m_export = new QPushButton(tr("Exportovať tento deň"), this);
    m_export->setObjectName(QStringLiteral("exportDay"));
    m_export->setIcon(projectSymbolIcon(QStringLiteral("arrow.up.doc"), style::secondaryText()));
    m_export->setFont(style::font(style::Text::Subheadline));
    m_export->setFlat(true);
    m_export->setCursor(Qt::PointingHandCursor);
    m_export->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 10px 0px; color: %1; }")
                                .arg(style::css(style::secondaryText())));
    outer->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &DayDetailView::exportDay);
}

void DayDetailView::setDay(QDate day, const QList<SessionPtr> &sessions)
{
    // A new day forgets all expansion state; the same day first saves the state of the current
    // rows, because they are deleted below.
    if (day != m_day) {
        m_groupOpen.clear();
        m_openProjects.clear();
    } else {
        rememberExpansion();
    }
    m_day = day;
    m_sessions = sessions;
    m_title->setText(dayTitle(day, locale()));
    m_total->setText(dayTotalLine(sessions));

    // takeAt(0) is repeated until the layout is empty, deleting each row widget and its layout
    // item.
    while (QLayoutItem *item = m_groupsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_empty->setVisible(sessions.isEmpty());
    m_groups->setVisible(!sessions.isEmpty());
    if (sessions.isEmpty())
        return;
    for (const DayEventGroup &group : buildDayBreakdown(sessions)) {
        // A group not seen before opens by default, and its project set defaults to empty through
        // QHash::value.
        auto *row = new DayEventGroupRow(group, m_groupOpen.value(group.name, true), m_openProjects.value(group.name),
                                         m_calendar.timeZone(), m_groups);
        connect(row, &DayEventGroupRow::expansionChanged, this, &DayDetailView::rememberExpansion);
        m_groupsLayout->addWidget(row);
        row->show();
    }
}

void DayDetailView::rememberExpansion()
{
    // Entries are keyed by group name and overwritten on each call, so the hashes hold the state
    // the rows show now.
    for (const DayEventGroupRow *row : groupRows()) {
        m_groupOpen.insert(row->group().name, row->isExpanded());
        m_openProjects.insert(row->group().name, row->openProjects());
    }
}

QList<DayEventGroupRow *> DayDetailView::groupRows() const
{
    QList<DayEventGroupRow *> rows;
    for (int i = 0; i < m_groupsLayout->count(); ++i) {
        // Only DayEventGroupRow widgets are listed, in layout order.
        if (auto *row = qobject_cast<DayEventGroupRow *>(m_groupsLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

void DayDetailView::exportDay()
{
    // Uses the day and sessions from the last setDay; before any call, the day is a null QDate and
    // the list is empty.
    openExportSheet(this, dayExportRequest(m_day, m_sessions, m_calendar));
}

} // namespace tolm
