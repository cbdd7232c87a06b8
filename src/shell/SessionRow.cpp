/*
 * Builds a widget row for one session out of sessionRowText(): a coloured dot, then a column with
 * the elided project name and its source badges over the time span, then the duration at the
 * right. The session pointer and the model context are kept only to be handed to the note editor
 * that a left click opens. Hover is tracked by enter and leave events and painted as a faint
 * rounded rectangle under the child labels.
 */
#include "shell/SessionRow.h"

#include "projects/AppSourceBadge.h"
#include "shell/LabelWidget.h"
#include "shell/SessionNotePopover.h"
#include "shell/ShellStyle.h"
#include "shell/TodaySessions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tolm {

SessionRow::SessionRow(SessionPtr session, ModelContext &context, QWidget *parent)
    : QWidget(parent), m_session(std::move(session)), m_context(context)
{
    setCursor(Qt::PointingHandCursor);
    // WA_Hover makes Qt send paint events as the mouse enters and leaves, so the highlight appears
    // and goes without waiting for another repaint.
    setAttribute(Qt::WA_Hover);
    const SessionRowText text = sessionRowText(*m_session);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(8);
    auto *dot = new QWidget(this);
    dot->setFixedSize(8, 8);
    // A radius of half the 8 px side turns the square into a circle.
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(style::css(text.dot)));
    row->addWidget(dot);

    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    QLabel *name =
        makeLabel(text.projectName, style::font(style::Text::Caption), palette().color(QPalette::WindowText), this);
    name->setObjectName(QStringLiteral("sessionProject"));
    // The 180 px cap and the elision below use the same width, so a long name ends in an ellipsis
    // instead of pushing the badges and duration aside.
    name->setMaximumWidth(180);
    name->setText(QFontMetrics(name->font()).elidedText(text.projectName, Qt::ElideRight, 180));
    nameLine->addWidget(name);
    for (const QString &code : text.badges)
        nameLine->addWidget(new AppSourceBadge(code, this));
    nameLine->addStretch(1);
    column->addLayout(nameLine);
    QLabel *time = makeLabel(text.timeText, style::font(style::Text::Caption2), style::secondaryText(), this);
    time->setObjectName(QStringLiteral("sessionTime"));
    column->addWidget(time);
    // Stretch 1 gives the column all spare width, which keeps the duration against the right edge.
    row->addLayout(column, 1);

    QLabel *duration = makeLabel(text.duration, style::monospacedDigits(style::Text::Caption),
                                 palette().color(QPalette::WindowText), this);
    duration->setObjectName(QStringLiteral("sessionDuration"));
    row->addWidget(duration);
    // The tooltip is set only when the session has notes.
    if (m_session->notes())
        setToolTip(*m_session->notes());
}

SessionNotePopover *SessionRow::openNoteEditor()
{
    auto *editor = new SessionNotePopover(m_session, m_context, this);
    editor->showBelow(this);
    return editor;
}

void SessionRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the row, so pressing and then dragging off the row does not
    // open the editor.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openNoteEditor();
    QWidget::mouseReleaseEvent(event);
}

void SessionRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void SessionRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void SessionRow::paintEvent(QPaintEvent *)
{
    // Without hover nothing is drawn, and the parent's background shows through.
    if (!m_hovered)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Black at alpha 12 of 255 darkens the row only slightly.
    p.setBrush(QColor(0, 0, 0, 12));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

} // namespace tolm
