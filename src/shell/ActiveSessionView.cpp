/*
 * Builds the popover's top section (a status row, a project row with a colour dot and name, a
 * timer label and a no-project label) and keeps it in step with the session and the workspace.
 * Each session signal and each application launch or exit calls refresh. While the widget is
 * hidden, refresh only sets a stale flag, and showEvent catches up later. The status row is
 * rebuilt only when the computed ActiveStatusLine differs from the one shown last. The read-back
 * accessors query the built widgets, not the session.
 */
#include "shell/ActiveSessionView.h"

#include "model/ShownText.h"
#include "model/FCPProject.h"
#include "model/Formatting.h"
#include "platform/Workspace.h"
#include "shell/ActiveSessionText.h"
#include "ui/CodeBadge.h"
#include "ui/LabelWidget.h"
#include "shell/RunningCreativeApps.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"
#include "tracking/SessionManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

ActiveSessionView::ActiveSessionView(SessionManager &session, Workspace &workspace, QWidget *parent)
    : QWidget(parent), m_session(session), m_workspace(workspace)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    m_statusRow = new QWidget(this);
    m_statusLayout = new QHBoxLayout(m_statusRow);
    m_statusLayout->setContentsMargins(0, 0, 0, 0);
    m_statusLayout->setSpacing(5);
    column->addWidget(m_statusRow, 0, Qt::AlignHCenter);

    m_projectRow = new QWidget(this);
    auto *projectLine = new QHBoxLayout(m_projectRow);
    projectLine->setContentsMargins(0, 0, 0, 0);
    projectLine->setSpacing(8);
    m_dot = new QWidget(m_projectRow);
    m_dot->setFixedSize(10, 10);
    m_name =
        makeLabel(QString(), style::font(style::Text::Headline), palette().color(QPalette::WindowText), m_projectRow);
    m_name->setObjectName(QStringLiteral("activeProjectName"));
    // The 280-pixel cap is also the width that refresh elides the name to, so the two stay in
    // step.
    m_name->setMaximumWidth(280);
    projectLine->addWidget(m_dot);
    projectLine->addWidget(m_name);
    column->addWidget(m_projectRow, 0, Qt::AlignHCenter);

    m_timer = makeLabel(QString(), style::monospacedDigits(style::Text::Title2, QFont::Bold), style::orange(), this);
    m_timer->setObjectName(QStringLiteral("activeTimer"));
    m_timer->setAlignment(Qt::AlignCenter);
    column->addWidget(m_timer);

    m_noProject = makeLabel(QString(), style::font(style::Text::Subheadline), style::secondaryText(), this);
    m_noProject->setText(tr("Žiadny aktívny projekt"));
    m_noProject->setAlignment(Qt::AlignCenter);
    column->addWidget(m_noProject);

    connect(&m_session, &SessionManager::sessionStateChanged, this, &ActiveSessionView::refresh);
    connect(&m_session, &SessionManager::currentSessionChanged, this, &ActiveSessionView::refresh);
    connect(&m_session, &SessionManager::gracePeriodChanged, this, &ActiveSessionView::refresh);
    connect(&m_workspace, &Workspace::applicationLaunched, this, &ActiveSessionView::refresh);
    connect(&m_workspace, &Workspace::applicationTerminated, this, &ActiveSessionView::refresh);
    // The widget is not yet shown here, so this call normally only keeps the view marked stale;
    // the first show draws it.
    refresh();
}

void ActiveSessionView::refreshStatusLine()
{
    const bool tracking = m_session.trackingState().isTracking();
    // The running applications are read only when the line shows them.
    const QStringList apps = (m_session.isInGracePeriod() || tracking)
                                 ? QStringList()
                                 : runningCreativeApps(m_workspace.runningApplications());
    // An empty list is passed while grace or tracking hold, so appCodes stays empty. Launches and
    // exits of other applications during tracking then produce an equal line and leave the row
    // alone.
    const ActiveStatusLine line = activeStatusLine(m_session.isInGracePeriod(), tracking, apps);
    if (m_shownLine == line)
        return; // built once per change, not on every tick of the timer
    m_shownLine = line;
    // Calling takeAt(0) until it returns null empties the layout from the front, deleting each old
    // badge, symbol and label before the new ones are added.
    while (QLayoutItem *item = m_statusLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Order in the row: the badges, then the icon if there is one, then the text label. The label
    // is always added, even when its text is empty, as in RunningApps.
    for (const QString &code : line.appCodes)
        m_statusLayout->addWidget(new CodeBadge(badgeText(code), appBadgeColor(code), 9, 5, m_statusRow));
    if (!line.icon.isEmpty())
        m_statusLayout->addWidget(new SymbolWidget(line.icon, line.colour, 12, m_statusRow));
    QLabel *text = makeLabel(QString(), style::font(style::Text::Caption, line.bold ? QFont::Bold : QFont::Normal),
                             line.colour, m_statusRow);
    text->setObjectName(QStringLiteral("statusText"));
    text->setText(line.text);
    m_statusLayout->addWidget(text);
}

void ActiveSessionView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void ActiveSessionView::refresh()
{
    // A hidden popover reports isVisible as false, so signals that arrive while it is closed cost
    // only this flag.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    refreshStatusLine();
    const ProjectPtr project = m_session.currentProject();
    m_projectRow->setVisible(bool(project));
    m_timer->setVisible(bool(project));
    m_noProject->setVisible(!project);
    if (project) {
        const QColor dot = colorFromHex(project->color());
        if (dot != m_dotColour) {
            m_dotColour = dot;
            m_dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(style::css(dot)));
        }
        // The label shows the name elided at the right to 280 pixels. The tooltip keeps the whole
        // name, which projectName reads back.
        m_name->setText(
            QFontMetrics(m_name->font()).elidedText(project->name(), Qt::ElideRight, m_name->maximumWidth()));
        m_name->setToolTip(plainToolTip(project->name()));
        const TrackingState state = m_session.trackingState();
        m_timer->setText(activeTimerText(state.isTracking(), state.elapsed()));
    }
}

QString ActiveSessionView::statusText() const
{
    // The label is found by the object name refreshStatusLine gives it. If it is not found, the
    // result is an empty string.
    const auto *label = m_statusRow->findChild<QLabel *>(QStringLiteral("statusText"));
    return label ? label->text() : QString();
}

QStringList ActiveSessionView::statusBadges() const
{
    QStringList texts;
    for (const CodeBadge *badge : m_statusRow->findChildren<CodeBadge *>())
        texts << badge->text();
    return texts;
}

QString ActiveSessionView::projectName() const
{
    // isVisibleTo judges the row relative to this widget, so the answer holds even while the
    // popover itself is hidden.
    return m_projectRow->isVisibleTo(this) ? m_name->toolTip() : QString();
}
QString ActiveSessionView::timerText() const
{
    // With no project, the no-project label's text is returned in place of the timer.
    return m_timer->isVisibleTo(this) ? m_timer->text() : m_noProject->text();
}

} // namespace tolm
