/*
 * Builds one group row of a day's breakdown: a header button with a folder symbol, the group name
 * and its total, above a container that holds one DayProjectRow per project. The project rows
 * exist only while the group is open; closing the group destroys them, and opening it again builds
 * them anew, all closed. Clicking the header goes through setExpanded, then unfolds the container
 * and emits expansionChanged. Each project row forwards its own expandedChanged into that same
 * signal, so a listener can call openProjects() after any change. projectRows and openProjects
 * read the live layout, so both come back empty while the group is closed.
 */
#include "sessions/DayEventGroupRow.h"

#include "model/Formatting.h"
#include "ui/ProjectSymbolWidget.h"
#include "sessions/DayProjectRow.h"
#include "sessions/DayRowHeaderWidget.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/UnfoldingWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

namespace {
// The shade is the style's gray at 7% opacity, so the header is only faintly tinted over what lies
// behind it.
QColor headerBackground()
{
    QColor colour = style::gray();
    colour.setAlphaF(0.07f);
    return colour;
}
} // namespace

DayEventGroupRow::DayEventGroupRow(const DayEventGroup &group, bool expanded, const QSet<QString> &openProjects,
                                   const QTimeZone &zone, QWidget *parent)
    : QWidget(parent), m_group(group), m_expanded(expanded), m_zone(zone)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new DayRowHeaderWidget(QMargins(20, 9, 20, 9), headerBackground(), this);
    QHBoxLayout *label = m_header->contents();
    label->addWidget(new ProjectSymbolWidget(QStringLiteral("folder.fill"), style::secondaryText(), 12, m_header));
    QLabel *name = makeLabel(group.name, style::font(style::Text::Subheadline, QFont::DemiBold),
                             palette().color(QPalette::WindowText), m_header);
    name->setObjectName(QStringLiteral("groupName"));
    label->addWidget(name, 1);
    QLabel *total = makeLabel(durationShortText(group.totalDuration), style::monospacedDigits(style::Text::Subheadline),
                              style::secondaryText(), m_header);
    total->setObjectName(QStringLiteral("groupTotal"));
    label->addWidget(total);
    column->addWidget(m_header);

    m_projects = new QWidget(this);
    m_projectsLayout = new QVBoxLayout(m_projects);
    m_projectsLayout->setContentsMargins(0, 0, 0, 0);
    m_projectsLayout->setSpacing(0);
    column->addWidget(m_projects);

    // setExpanded runs first so the project rows are already rebuilt when unfoldWidget is called;
    // unfoldWidget runs only when the group opens.
    connect(m_header, &QPushButton::clicked, this, [this] {
        setExpanded(!m_expanded);
        if (m_expanded)
            unfoldWidget(m_projects);
        emit expansionChanged();
    });
    // m_expanded is set in the initializer list, so calling setExpanded here would return early.
    // The chevron and the rows are therefore set up directly, and only the rows named in
    // openProjects start open.
    m_header->setExpanded(m_expanded);
    showProjects(m_expanded ? openProjects : QSet<QString>());
}

void DayEventGroupRow::setExpanded(bool expanded)
{
    // Returning early for an unchanged state keeps the open project rows from being destroyed and
    // rebuilt closed.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_header->setExpanded(expanded);
    // Project rows shown again start closed.
    showProjects({});
}

void DayEventGroupRow::showProjects(const QSet<QString> &openProjects)
{
    // takeAt(0) returns null once the layout is empty. Each row widget and its layout item are
    // deleted, so nothing from the last build is left.
    while (QLayoutItem *item = m_projectsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // While the group is closed, the container is hidden and its layout is left empty.
    m_projects->setVisible(m_expanded);
    if (!m_expanded)
        return;
    for (const DayProjectGroup &project : m_group.projects) {
        // A project row starts open only when its name is in the set. Projects that share a name
        // share that state.
        auto *row = new DayProjectRow(project, openProjects.contains(project.name), m_zone, m_projects);
        connect(row, &DayProjectRow::expandedChanged, this, &DayEventGroupRow::expansionChanged);
        m_projectsLayout->addWidget(row);
        // A child added to a parent that is already visible is not shown on its own, so the row is
        // shown explicitly.
        row->show();
    }
}

QList<DayProjectRow *> DayEventGroupRow::projectRows() const
{
    QList<DayProjectRow *> rows;
    for (int i = 0; i < m_projectsLayout->count(); ++i) {
        // qobject_cast yields null for an item that has no DayProjectRow widget, so such items are
        // skipped.
        if (auto *row = qobject_cast<DayProjectRow *>(m_projectsLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

QSet<QString> DayEventGroupRow::openProjects() const
{
    QSet<QString> open;
    for (const DayProjectRow *row : projectRows()) {
        // The names gathered here are the same kind of set the constructor takes, so passing them
        // to a new row restores which projects were open.
        if (row->isExpanded())
            open.insert(row->project().name);
    }
    return open;
}

} // namespace tolm
