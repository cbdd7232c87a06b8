/*
 * Builds one project row: a header button with a colour dot, the project name and its total, above
 * a sessions section and a divider indented by 36 that sits under the whole row. The section holds
 * one line per session, showing its time range in the given zone and its active duration, each
 * line followed by a divider indented by 60. Unlike the group row, the session lines are built
 * once; opening and closing only shows or hides the section. A header click toggles the state,
 * unfolds the section when it opens, and emits expandedChanged with the new state.
 */
#include "sessions/DayProjectRow.h"

#include "model/Formatting.h"
#include "ui/DividerWidget.h"
#include "sessions/DayRowHeaderWidget.h"
#include "ui/ColorDotWidget.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/UnfoldingWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

DayProjectRow::DayProjectRow(const DayProjectGroup &project, bool expanded, const QTimeZone &zone, QWidget *parent)
    : QWidget(parent), m_project(project)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // An invalid QColor leaves the header without a background. The left padding of 36 indents the
    // project under its group's header, which uses 20.
    m_header = new DayRowHeaderWidget(QMargins(36, 7, 20, 7), QColor(), this);
    QHBoxLayout *label = m_header->contents();
    label->addWidget(new ColorDotWidget(colorFromHex(project.color), 8, m_header));
    QLabel *name =
        makeLabel(project.name, style::font(style::Text::Subheadline), palette().color(QPalette::WindowText), m_header);
    name->setObjectName(QStringLiteral("projectName"));
    label->addWidget(name, 1);
    QLabel *total = makeLabel(durationShortText(project.totalDuration),
                              style::monospacedDigits(style::Text::Subheadline), style::secondaryText(), m_header);
    total->setObjectName(QStringLiteral("projectTotal"));
    label->addWidget(total);
    column->addWidget(m_header);

    m_sessions = new QWidget(this);
    auto *lines = new QVBoxLayout(m_sessions);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // Each session line gets the object name "sessionLine", and its labels get "range" and
    // "duration"; sessionLines finds them by those names.
    for (const SessionPtr &session : project.sessions) {
        auto *line = new QWidget(m_sessions);
        line->setObjectName(QStringLiteral("sessionLine"));
        auto *row = new QHBoxLayout(line);
        // A left margin of 60 indents the session text to line up with its divider, which is
        // indented by 60 as well.
        row->setContentsMargins(60, 5, 20, 5);
        QLabel *range = makeLabel(sessionTimeRangeText(*session, locale(), zone), style::font(style::Text::Caption),
                                  style::secondaryText(), line);
        range->setObjectName(QStringLiteral("range"));
        row->addWidget(range, 1);
        QLabel *duration = makeLabel(durationShortText(session->activeDuration()),
                                     style::monospacedDigits(style::Text::Caption), style::tertiaryText(), line);
        duration->setObjectName(QStringLiteral("duration"));
        row->addWidget(duration);
        lines->addWidget(line);
        // A divider follows every line, the last one included, so the last session divider sits
        // just above the row's own divider.
        lines->addWidget(new DividerWidget(m_sessions, 60));
    }
    column->addWidget(m_sessions);
    column->addWidget(new DividerWidget(this, 36));

    connect(m_header, &QPushButton::clicked, this, [this] {
        setExpanded(!m_expanded);
        if (m_expanded)
            unfoldWidget(m_sessions);
        emit expandedChanged(m_expanded);
    });
    // setExpanded has no same-state check, so this call always applies the starting state to the
    // chevron and to the section's visibility.
    setExpanded(expanded);
}

void DayProjectRow::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_header->setExpanded(expanded);
    m_sessions->setVisible(expanded);
}

QList<QPair<QString, QString>> DayProjectRow::sessionLines() const
{
    QList<QPair<QString, QString>> lines;
    // findChildren searches all descendants, so the lines are found through the object names set
    // in the constructor. Changing those names changes what this returns.
    for (const QWidget *line : m_sessions->findChildren<QWidget *>(QStringLiteral("sessionLine"))) {
        lines.append({line->findChild<QLabel *>(QStringLiteral("range"))->text(),
                      line->findChild<QLabel *>(QStringLiteral("duration"))->text()});
    }
    return lines;
}

} // namespace tolm
