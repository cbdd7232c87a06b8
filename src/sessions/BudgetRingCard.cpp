/*
 * Shows and edits a project's hour budget on an EditableCard: setProject picks the project,
 * refresh draws the ring from the budget and the project's total duration, and store writes a
 * typed budget back and saves the context. readProjectBudget decides whether a text sets, clears
 * or is refused; a refused text returns false and leaves the project as it was.
 */
#include "sessions/BudgetRingCard.h"

#include "model/Formatting.h"
#include "model/KeyText.h"
#include "model/ModelContext.h"
#include "model/BudgetRules.h"
#include "ui/ShellStyle.h"

#include <QLabel>

namespace tolm {

BudgetRingCard::BudgetRingCard(ModelContext &context, QWidget *parent)
    : EditableCard(keyText(QT_TRANSLATE_NOOP("keys", "project_budget_label")), parent), m_context(context)
{
    setObjectName(QStringLiteral("budgetRingCard"));
    setUnit(tr("h"));
    setPlaceholder(keyText(QT_TRANSLATE_NOOP("keys", "budget_placeholder")));
    setRefusal(tr("Rozpočet musí byť kladné číslo hodín, napr. 12,5."));
}

void BudgetRingCard::setProject(const ProjectPtr &project)
{
    // Resetting before switching closes an open editor, so its text cannot be stored into the
    // newly shown project.
    if (project != m_project)
        reset();
    m_project = project;
    refresh();
}

void BudgetRingCard::refresh()
{
    if (!m_project)
        return;
    const std::optional<double> hours = m_project->budgetHours();
    // A project without a budget still gets a ring drawn for 0 hours; its lines are then replaced
    // by the not-set text.
    showBudget(hours.value_or(0), m_project->totalDuration(), colorFromHex(m_project->color()));
    if (!hours) {
        primaryLine()->setFont(style::font(style::Text::Subheadline));
        setLines(keyText(QT_TRANSLATE_NOOP("keys", "budget_not_set")), style::secondaryText(), QString(), QColor());
    }
}

QString BudgetRingCard::editText() const
{
    // No budget gives an empty editor text.
    return m_project && m_project->budgetHours() ? editTextOf(*m_project->budgetHours()) : QString();
}

bool BudgetRingCard::store(const QString &text)
{
    const TypedValue typed = readProjectBudget(text);
    if (!m_project || typed.outcome == TypedValue::Outcome::invalid)
        return false;
    // Any outcome other than store, invalid being handled above, clears the budget.
    m_project->setBudgetHours(typed.outcome == TypedValue::Outcome::store ? std::optional<double>(typed.value)
                                                                          : std::nullopt);
    // Saving only after a stored change; a refusal returns before it.
    m_context.save();
    return true;
}

} // namespace tolm
