/*
 * A window-modal dialog with start and end pickers, a live duration, a problem line, a note field
 * and, for a manual session only, a label field. Every picker change runs update, which builds the
 * current SessionEdit, checks it with sessionEditProblem and enables "Uložiť" only for a positive
 * span with no problem. save hands the same edit to saveSessionEdit and accepts the dialog only
 * when that succeeds. The constructor records both the times the pickers were given and what they
 * held at first, so edit can tell an untouched picker and keep the exact stored time.
 */
#include "sessions/SessionEditSheet.h"

#include "model/Formatting.h"
#include "sessions/SessionSheetPartsWidget.h"
#include "ui/ShellStyle.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

// A running session has no end, so its end picker starts at the clock's current time.
SessionEditSheet::SessionEditSheet(ModelContext &context, const SessionPtr &session, EndRunningSession endRunning,
                                   const Clock &clock, QWidget *parent)
    : QDialog(parent), m_context(context), m_session(session), m_endRunning(std::move(endRunning)),
      m_start(new QDateTimeEdit(session->startedAt().toLocalTime(), this)),
      m_end(new QDateTimeEdit(session->endedAt().value_or(clock.now()).toLocalTime(), this)), m_duration(new QLabel(this)),
      m_note(new QPlainTextEdit(session->notes().value_or(QString()), this)), m_problem(sessionProblemLabel(this)),
      m_save(new QPushButton(tr("Uložiť"), this)), m_clock(clock)
{
    setObjectName(QStringLiteral("sessionEditSheet"));
    setWindowTitle(tr("Upraviť session"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(380);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    auto *title = new QLabel(tr("Upraviť session"), this);
    title->setFont(style::font(style::Text::Title2, QFont::Bold));
    column->addWidget(title);
    // Both pickers use the locale's short date plus HH:mm, so seconds are not shown or typed.
    for (QDateTimeEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat) + QStringLiteral(" HH:mm"));
    }
    column->addWidget(sessionFieldCaption(tr("Začiatok"), this));
    column->addWidget(m_start);
    column->addWidget(sessionFieldCaption(tr("Koniec"), this));
    column->addWidget(m_end);
    m_duration->setObjectName(QStringLiteral("durationLabel"));
    m_duration->setFont(style::font(style::Text::Headline, QFont::Bold));
    m_duration->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::orange())));
    column->addWidget(m_duration);
    column->addWidget(m_problem);
    column->addWidget(sessionFieldCaption(tr("Popis / poznámka"), this));
    m_note->setPlaceholderText(tr("Poznámka…"));
    m_note->setFixedHeight(QFontMetrics(m_note->font()).lineSpacing() * 3 + 12);
    column->addWidget(m_note);
    // For any other session m_label stays null, and edit then sends an empty label.
    if (session->isManual()) {
        column->addWidget(sessionFieldCaption(tr("Popis práce"), this));
        m_label = new QLineEdit(session->manualLabel().value_or(QString()), this);
        m_label->setPlaceholderText(tr("napr. Výroba hudby…"));
        column->addWidget(m_label);
    }
    column->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(tr("Zrušiť"), this);
    buttons->addWidget(cancel);
    buttons->addStretch();
    m_save->setDefault(true);
    m_save->setStyleSheet(style::prominentButtonCss());
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &SessionEditSheet::save);
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &SessionEditSheet::update);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &SessionEditSheet::update);
    // These are taken after the pickers exist and before the first update, because edit compares
    // the pickers against m_shownStart and m_shownEnd to detect a change.
    m_initialStart = session->startedAt();
    m_initialEnd = session->endedAt().value_or(clock.now());
    m_runningWhenOpened = !session->endedAt();
    m_shownStart = m_start->dateTime();
    m_shownEnd = m_end->dateTime();
    // Runs once so the duration, the problem line and the Save state match the opening values.
    update();
}

SessionEdit SessionEditSheet::edit() const
{
    SessionEdit edit;
    // A picker left as it was keeps the exact stored time (the pickers show no seconds).
    edit.start = m_start->dateTime() == m_shownStart ? m_initialStart : m_start->dateTime();
    // Example: a session running at open with its end picker untouched ends at runningEnd when
    // saved, not at the opening time. A moved picker gives the picked value. An untouched picker
    // on a finished session gives the stored end.
    edit.end = m_end->dateTime() != m_shownEnd ? m_end->dateTime() : m_runningWhenOpened ? runningEnd() : m_initialEnd;
    edit.note = m_note->toPlainText();
    edit.label = m_label ? m_label->text() : QString();
    return edit;
}

QDateTime SessionEditSheet::runningEnd() const
{
    // Tracking went on while the sheet was open: the session ends when the edit is saved, or where
    // tracking has ended it meanwhile.
    return m_session->endedAt().value_or(m_clock.now());
}

void SessionEditSheet::update()
{
    // The pickers show minutes; a stored time with seconds keeps them while its picker is untouched.
    const qint64 span = m_start->dateTime().secsTo(m_end->dateTime());
    // A negative span shows as 0 and is hidden. For example, start 10:00 and end 09:30 give -1800,
    // which hides the duration and disables Save with no problem text.
    m_duration->setText(clockText(double(std::max<qint64>(span, 0))));
    m_duration->setVisible(span > 0);
    // Only a span that could be saved is checked against the other sessions.
    const SessionEdit current = edit();
    const QString problem =
        span > 0 ? sessionEditProblem(m_context, *m_session, current.start, current.end, m_clock.now()) : QString();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_save->setEnabled(span > 0 && problem.isEmpty());
}

// saveSessionEdit checks again. On a refusal, update re-runs the check so the problem line shows
// the current reason.
void SessionEditSheet::save()
{
    // The typed values stay in the sheet when the edit is refused.
    if (saveSessionEdit(m_context, m_session, edit(), m_clock.now(), m_endRunning))
        accept();
    else
        update();
}

} // namespace tolm
