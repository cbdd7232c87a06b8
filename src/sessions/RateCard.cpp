/*
 * Shows and edits a project's hourly rate on top of EditableCard. refresh draws the ring title and
 * text lines from the rate in the current currency, editText prefills the editor, and store
 * parses, saves or rejects typed text. setProject resets an open edit only when the project
 * changes, then redraws.
 */
#include "sessions/RateCard.h"

#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/KeyText.h"
#include "model/ModelContext.h"
#include "sessions/BudgetRingWidget.h"
#include "model/BudgetRules.h"
#include "ui/ShellStyle.h"

#include <QLabel>

namespace tolm {

RateCard::RateCard(ModelContext &context, AppSettings &settings, QWidget *parent)
    : EditableCard(keyText(QT_TRANSLATE_NOOP("keys", "hourly_rate_label")), parent), m_context(context),
      m_settings(settings)
{
    setObjectName(QStringLiteral("rateCard"));
    setPlaceholder(tr("0"));
    // Placeholder and refusal text are handed to EditableCard for its editor.
    setRefusal(tr("Sadzba musí byť nezáporné číslo, napr. 45,9."));
}

void RateCard::setProject(const ProjectPtr &project)
{
    if (project != m_project)
        reset();
    m_project = project;
    refresh();
}

void RateCard::refresh()
{
    // Without a project, does nothing and leaves the last drawing.
    if (!m_project)
        return;
    const QString symbol = m_settings.currencySymbol();
    // The unit is rebuilt from the current currency symbol on each refresh, which
    // ProjectDetailView::showMoney triggers after a currency change.
    setUnit(symbol + tr("/h"));
    const std::optional<double> rate = m_project->hourlyRate();
    const QString money = rate ? formatMoneyAmount(symbol, *rate, m_settings.currencySymbolPosition()) : QString();
    BudgetRingWidget::Look look;
    look.base = faded(style::blue(), 0.18);
    look.title = rate ? money : QStringLiteral("–");
    look.titleColor = rate ? palette().color(QPalette::WindowText) : style::secondaryText();
    look.titlePixelSize = 15;
    ring()->setLook(look);
    // With a rate the primary line shows the amount in bold Title3; without one it shows the
    // not-set text in the smaller secondary style.
    if (rate) {
        primaryLine()->setFont(style::font(style::Text::Title3, QFont::Bold));
        setLines(money + tr("/h"), QColor(), QString(), QColor());
    } else {
        primaryLine()->setFont(style::font(style::Text::Subheadline));
        setLines(keyText(QT_TRANSLATE_NOOP("keys", "rate_not_set")), style::secondaryText(), QString(), QColor());
    }
}

QString RateCard::editText() const
{
    return m_project && m_project->hourlyRate() ? editTextOf(*m_project->hourlyRate()) : QString();
}

// Invalid text or no project returns false with nothing saved. An outcome of store saves the
// parsed value; any other valid outcome clears the rate. It returns true after saving the context.
bool RateCard::store(const QString &text)
{
    const TypedValue typed = readHourlyRate(text);
    if (!m_project || typed.outcome == TypedValue::Outcome::invalid)
        return false;
    m_project->setHourlyRate(typed.outcome == TypedValue::Outcome::store ? std::optional<double>(typed.value)
                                                                         : std::nullopt);
    m_context.save();
    return true;
}

} // namespace tolm
