/*
 * Provides a window-modal dialog that adds a finished session to a project from a label, a date
 * and start and end times. The fields start from defaultManualStart(clock.now()). Any change to
 * the date or the times runs update, which rebuilds the span, shows the refusal from
 * manualEntryRefusal, shows the duration and the next-day note when the span itself has no
 * problem, and enables "Pridať" only when there is no refusal. add rebuilds the span and calls
 * addManualEntry; the dialog closes on success and otherwise refreshes to show the reason.
 */
#include "sessions/ManualTimeEntrySheet.h"

#include "model/Formatting.h"
#include "sessions/SessionSheetPartsWidget.h"
#include "sessions/SessionEditing.h"
#include "ui/ShellStyle.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tolm {

ManualTimeEntrySheet::ManualTimeEntrySheet(ModelContext &context, const ProjectPtr &project, const Clock &clock,
                                           QWidget *parent)
    : QDialog(parent), m_context(context), m_project(project), m_clock(clock), m_label(new QLineEdit(this)),
      m_date(new QDateEdit(this)), m_start(new QTimeEdit(this)), m_end(new QTimeEdit(this)),
      m_duration(new QLabel(this)), m_nextDay(new QLabel(this)), m_problem(sessionProblemLabel(this)),
      m_add(new QPushButton(tr("Pridať"), this))
{
    // The hour that has just passed, ending now.
    const ManualStart start = defaultManualStart(clock.now());
    // The starting values are set before the change signals are connected, so nothing runs update
    // during setup; update is called once at the end instead.
    m_date->setDate(start.date);
    m_start->setTime(start.start);
    m_end->setTime(start.end);
    setObjectName(QStringLiteral("manualTimeEntrySheet"));
    setWindowTitle(tr("Pridať čas manuálne"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto *title = new QLabel(tr("Pridať čas manuálne"), this);
    title->setFont(style::font(style::Text::Title2, QFont::Bold));
    column->addWidget(title);
    column->addWidget(sessionFieldCaption(tr("Popis práce"), this));
    m_label->setPlaceholderText(tr("napr. Výroba hudby, Photoshop..."));
    column->addWidget(m_label);
    column->addWidget(sessionFieldCaption(tr("Dátum"), this));
    m_date->setCalendarPopup(true);
    column->addWidget(m_date);
    auto *times = new QHBoxLayout;
    times->setSpacing(16);
    // Start and end share the same layout: a caption above a time edit in 24-hour HH:mm without
    // seconds.
    for (auto [caption, edit] : {std::pair{tr("Začiatok"), m_start}, std::pair{tr("Koniec"), m_end}}) {
        auto *group = new QVBoxLayout;
        group->setSpacing(6);
        group->addWidget(sessionFieldCaption(caption, this));
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        group->addWidget(edit);
        times->addLayout(group);
    }
    column->addLayout(times);
    m_duration->setObjectName(QStringLiteral("durationLabel"));
    m_duration->setFont(style::font(style::Text::Headline, QFont::Bold));
    m_duration->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::orange())));
    column->addWidget(m_duration);
    m_nextDay->setObjectName(QStringLiteral("nextDayLabel"));
    m_nextDay->setFont(style::font(style::Text::Caption));
    m_nextDay->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::secondaryText())));
    column->addWidget(m_nextDay);
    column->addWidget(m_problem);
    column->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(tr("Zrušiť"), this);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // As the default button, Add responds when Return is pressed in the dialog.
    m_add->setDefault(true);
    m_add->setStyleSheet(style::prominentButtonCss());
    buttons->addWidget(m_add);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &ManualTimeEntrySheet::add);
    connect(m_date, &QDateEdit::dateChanged, this, &ManualTimeEntrySheet::update);
    connect(m_start, &QTimeEdit::timeChanged, this, &ManualTimeEntrySheet::update);
    connect(m_end, &QTimeEdit::timeChanged, this, &ManualTimeEntrySheet::update);
    update();
}

void ManualTimeEntrySheet::update()
{
    // The span is rebuilt from the widgets on each call rather than kept in a member.
    const ManualSpan span = manualSpan(m_date->date(), m_start->time(), m_end->time());
    // The refusal depends on the model and on the current time. The validity check below depends
    // on the span alone, so a span that is valid but refused still shows its duration.
    const QString problem = manualEntryRefusal(m_context, span, m_clock.now());
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    const bool valid = manualEntryProblem(span).isEmpty();
    m_duration->setVisible(valid);
    if (valid)
        m_duration->setText(clockText(double(span.start.secsTo(span.end))));
    // The note appears when the end's local date differs from the chosen date.
    const bool nextDay = valid && span.end.toLocalTime().date() != m_date->date();
    m_nextDay->setVisible(nextDay);
    if (nextDay)
        m_nextDay->setText(
            tr("Koniec nasledujúci deň, %1").arg(QLocale().toString(span.end.toLocalTime().date(), QLocale::ShortFormat)));
    // Add is enabled only when there is no refusal text.
    m_add->setEnabled(problem.isEmpty());
}

void ManualTimeEntrySheet::add()
{
    // The span and the clock are read again here, so an entry that became refused since the last
    // update is caught by addManualEntry.
    const ManualSpan span = manualSpan(m_date->date(), m_start->time(), m_end->time());
    // A refused span leaves the typed values in the sheet, with the reason shown.
    if (addManualEntry(m_context, m_project, span, m_label->text(), m_clock.now()))
        accept();
    else
        update();
}

} // namespace tolm
