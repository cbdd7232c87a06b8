/*
 * Implements a frameless popup editor for one session's note, filled from the session, placed
 * under a widget or under a row inside it, and kept on screen. Only the save button writes
 * anything back: it stores the edited text, saves the model context and closes. The
 * delete-on-close attribute then frees the widget.
 */
#include "shell/SessionNotePopover.h"

#include "model/ModelContext.h"
#include "shell/NoteFieldWidget.h"
#include "ui/ShellStyle.h"
#include "shell/TodaySessions.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSessionNote, "tolm.shell.sessionnote")

namespace tolm {

SessionNotePopover::SessionNotePopover(SessionPtr session, ModelContext &context, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_session(std::move(session)), m_context(context)
{
    // Closing deletes the popup, so no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("sessionNotePopover"));
    setStyleSheet(QStringLiteral("#sessionNotePopover { background: white; border: 1px solid %1; border-radius: 0px; }")
                      .arg(style::css(QColor(0xC7, 0xC7, 0xCC))));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *title = new QLabel(tr("Poznámka"), this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(style::font(style::Text::Headline));
    column->addWidget(title);
    m_field = new NoteFieldWidget(tr("Napíš poznámku..."), this);
    m_field->setFixedWidth(200);
    m_field->setPlainText(m_session->notes().value_or(QString()));
    column->addWidget(m_field);
    m_save = new QPushButton(tr("Uložiť"), this);
    m_save->setStyleSheet(style::prominentButtonCss());
    m_save->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_save, 0, Qt::AlignLeft);
    connect(m_save, &QPushButton::clicked, this, &SessionNotePopover::saveSessionNote);
}

void SessionNotePopover::showBelow(QWidget *anchor) { showBelow(anchor, anchor->rect()); }

void SessionNotePopover::showBelow(QWidget *anchor, const QRect &area)
{
    // The size is settled first because the placement below depends on width and height.
    adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(area.center().x() - width() / 2, area.bottom() + 1));
    if (QScreen *screen = anchor->screen()) {
        const QRect available = screen->availableGeometry();
        // Flips above the area when the popup would pass the usable bottom. E.g. with the area
        // bottom at global y 900, a height of 120 and a usable bottom of 999, 1021 is too far, so
        // y becomes the area's top minus 120.
        if (at.y() + height() > available.bottom())
            at.setY(anchor->mapToGlobal(area.topLeft()).y() - height());
        // After centring on the area, the x position is kept inside the usable width.
        at.setX(qBound(available.left(), at.x(), available.right() - width()));
    }
    move(at);
    show();
    // Focus goes to the field so the user can type at once.
    m_field->setFocus();
}

void SessionNotePopover::saveSessionNote()
{
    m_session->setNotes(editedSessionNote(m_field->toPlainText()));
    // A failed save is only logged; the popup closes either way, and the new text stays on the
    // session object.
    if (!m_context.save())
        qCWarning(lcSessionNote) << "the session note was not saved";
    close();
}

} // namespace tolm
