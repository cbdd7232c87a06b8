/*
 * Builds one row widget per work session: labels for the range, an optional note, manual label and
 * idle time, a bold duration with a running marker, and edit and delete tool buttons. The edit
 * button opens a SessionEditSheet over the window, and the delete button opens a warning
 * MessageDialog whose confirm button calls deleteSession. Both dialogs delete themselves on close
 * and are held through QPointer members, so closeDialogs and the accessors see null once a dialog
 * is gone. The row hands its EndRunningSession and Clock on to the sheet and to the deletion, so a
 * running session is ended before it changes.
 */
#include "sessions/SessionDetailRow.h"

#include "model/Formatting.h"
#include "model/ModelContext.h"
#include "ui/ProjectSymbolWidget.h"
#include "sessions/EditableCard.h"
#include "sessions/SessionEditSheet.h"
#include "ui/ShellStyle.h"
#include "ui/MessageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
// Plain text format keeps note and label text from being read as rich text. An invalid colour,
// such as the default QColor the range label passes, leaves the inherited colour untouched.
QLabel *styledLabel(const QString &text, style::Text font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(font));
    if (colour.isValid())
        label->setStyleSheet(QStringLiteral("color: %1").arg(style::css(colour)));
    return label;
}
} // namespace

// The range and duration labels are built in the initialiser list because rangeText and
// durationText read them back. The session is dereferenced here, so it must not be null.
SessionDetailRow::SessionDetailRow(ModelContext &context, const SessionPtr &session, EndRunningSession endRunning,
                                   const Clock &clock, QWidget *parent)
    : QWidget(parent), m_context(context), m_session(session), m_endRunning(std::move(endRunning)), m_clock(clock),
      m_range(styledLabel(sessionDateRangeText(*session), style::Text::Subheadline, QColor(), this)),
      m_duration(new QLabel(durationShortText(session->activeDuration()), this)), m_edit(new QToolButton(this)),
      m_delete(new QToolButton(this))
{
    setObjectName(QStringLiteral("sessionRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    auto *left = new QVBoxLayout;
    left->setSpacing(3);
    m_range->setObjectName(QStringLiteral("rangeLabel"));
    left->addWidget(m_range);
    // notes() is optional; the note label is only created when a note is stored.
    if (session->notes()) {
        auto *note = styledLabel(*session->notes(), style::Text::Caption, style::secondaryText(), this);
        note->setObjectName(QStringLiteral("noteLabel"));
        note->setWordWrap(true);
        // Caps the note at two text lines plus two pixels, so a long note wraps instead of growing
        // the row.
        note->setMaximumHeight(QFontMetrics(note->font()).lineSpacing() * 2 + 2);
        left->addWidget(note);
    }
    if (session->manualLabel()) {
        auto *label =
            styledLabel(QStringLiteral("☞ ") + *session->manualLabel(), style::Text::Caption, style::blue(), this);
        label->setObjectName(QStringLiteral("manualLabel"));
        left->addWidget(label);
    }
    // Idle totals of 60 or less get no label and leave m_idle null, which is what showsIdle
    // reports; a total of 61 shows the label.
    if (session->totalIdle() > 60) {
        m_idle = styledLabel(tr("Idle: ") + durationShortText(session->totalIdle()), style::Text::Caption2,
                             style::tertiaryText(), this);
        m_idle->setObjectName(QStringLiteral("idleLabel"));
        left->addWidget(m_idle);
    }
    row->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    m_duration->setObjectName(QStringLiteral("durationLabel"));
    m_duration->setFont(style::monospacedDigits(style::Text::Body, QFont::Bold));
    right->addWidget(m_duration, 0, Qt::AlignRight);
    if (session->isActive()) {
        auto *running = styledLabel(tr("beží"), style::Text::Caption2, style::orange(), this);
        running->setObjectName(QStringLiteral("runningLabel"));
        right->addWidget(running, 0, Qt::AlignRight);
    }
    row->addLayout(right);
    m_edit->setObjectName(QStringLiteral("editSession"));
    m_edit->setIcon(projectSymbolIcon(QStringLiteral("pencil"), style::secondaryText()));
    m_edit->setToolTip(tr("Upraviť session"));
    m_edit->setAutoRaise(true);
    m_delete->setObjectName(QStringLiteral("deleteSession"));
    m_delete->setIcon(projectSymbolIcon(QStringLiteral("trash"), faded(style::red(), 0.7)));
    m_delete->setToolTip(tr("Vymazať session"));
    m_delete->setAutoRaise(true);
    row->addWidget(m_edit);
    row->addWidget(m_delete);
    connect(m_edit, &QToolButton::clicked, this, &SessionDetailRow::openEdit);
    connect(m_delete, &QToolButton::clicked, this, &SessionDetailRow::askDelete);
}

QString SessionDetailRow::rangeText() const
{
    return m_range->text();
}
QString SessionDetailRow::durationText() const
{
    return m_duration->text();
}
bool SessionDetailRow::showsIdle() const
{
    return m_idle != nullptr;
}

// Either dialog may already be closed, and then its QPointer is null. reject closes a dialog that
// is still open, and WA_DeleteOnClose then frees it.
void SessionDetailRow::closeDialogs()
{
    if (m_sheet)
        m_sheet->reject();
    if (m_question)
        m_question->reject();
}

// The sheet is parented to the top-level window rather than the row. WA_DeleteOnClose frees it
// after it closes, and m_sheet then reads null.
void SessionDetailRow::openEdit()
{
    m_sheet = new SessionEditSheet(m_context, m_session, m_endRunning, m_clock, window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

void SessionDetailRow::askDelete()
{
    auto *question = new MessageDialog(QMessageBox::Warning, tr("Vymazať session?"),
                                       tr("Toto vymaže záznam %1. Akcia sa nedá vrátiť.").arg(rangeText()),
                                       QMessageBox::NoButton, window());
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *remove = question->addDestructiveButton(tr("Vymazať"));
    question->addCancelButton(tr("Zrušiť"));
    m_question = question;
    // The lambda captures copies instead of this. It is connected with the context as receiver, so
    // the connection's lifetime is tied to the model context and not to the row.
    const SessionPtr session = m_session;
    ModelContext *context = &m_context;
    const EndRunningSession endRunning = m_endRunning;
    connect(remove, &QPushButton::clicked, context, [context, session, endRunning] {
        // Skips a session that was removed elsewhere while the question was open.
        if (!session->isDeleted())
            deleteSession(*context, session, endRunning);
    });
    m_question->open();
}

} // namespace tolm
