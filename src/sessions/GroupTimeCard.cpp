/*
 * Specialises the editable card for a group's hour budget, stored in Preferences under
 * groupBudgetKey(groupName). setGroup rereads the budget and resets the editor only when the group
 * differs from the one last shown, then refreshes with the new total, project count and colour.
 * refresh shows the budget ring when the budget is above zero. Otherwise it shows a folder ring
 * with the total and either the project count or a standalone label. store parses the text with
 * readGroupBudget and writes the result back to Preferences.
 */
#include "sessions/GroupTimeCard.h"

#include "model/Formatting.h"
#include "model/KeyText.h"
#include "model/Preferences.h"
#include "ui/ProjectSymbolWidget.h"
#include "sessions/BudgetRingWidget.h"
#include "model/BudgetRules.h"
#include "sessions/ProjectFigures.h"
#include "ui/ShellStyle.h"

namespace tolm {

GroupTimeCard::GroupTimeCard(Preferences &preferences, QWidget *parent)
    : EditableCard(keyText(QT_TRANSLATE_NOOP("keys", "group_budget_label")), parent), m_preferences(preferences)
{
    setObjectName(QStringLiteral("groupTimeCard"));
    setUnit(tr("h"));
    setPlaceholder(keyText(QT_TRANSLATE_NOOP("keys", "budget_placeholder")));
    setRefusal(tr("Rozpočet musí byť nezáporné číslo hodín, napr. 12,5."));
}

void GroupTimeCard::setGroup(const std::optional<QString> &groupName, double totalSeconds, int projectCount,
                             const QColor &projectColor)
{
    // m_hasGroup makes the first call always load, because the group name can be nullopt, and
    // nullopt would otherwise compare equal to the initial m_groupName.
    if (!m_hasGroup || groupName != m_groupName) {
        m_hasGroup = true;
        m_groupName = groupName;
        m_budgetHours = m_preferences.realValue(groupBudgetKey(groupName), 0);
        reset();
    }
    m_totalSeconds = totalSeconds;
    m_projectCount = projectCount;
    m_projectColor = projectColor;
    refresh();
}

void GroupTimeCard::refresh()
{
    // Only a budget above zero counts as a budget.
    if (m_budgetHours > 0) {
        showBudget(m_budgetHours, m_totalSeconds, m_projectColor);
        return;
    }
    BudgetRingWidget::Look look;
    look.base = faded(style::gray(), 0.13);
    look.icon = projectSymbolIcon(QStringLiteral("folder.fill"), faded(m_projectColor, 0.6));
    ring()->setLook(look);
    // With no group name, the line reads as a standalone project instead of a count; %n picks the
    // plural form for m_projectCount.
    const QString count = m_groupName ? tr("%n projektov", nullptr, m_projectCount) : tr("Samostatný projekt");
    primaryLine()->setFont(style::font(style::Text::Title3, QFont::Bold));
    setLines(durationShortText(m_totalSeconds), QColor(), count, style::secondaryText());
}

QString GroupTimeCard::editText() const
{
    // With no budget, the field starts empty so that its placeholder shows.
    return m_budgetHours > 0 ? editTextOf(m_budgetHours) : QString();
}

bool GroupTimeCard::store(const QString &text)
{
    const TypedValue typed = readGroupBudget(text);
    if (typed.outcome == TypedValue::Outcome::invalid)
        return false;
    // An accepted outcome other than store clears the budget to 0, and that 0 is written to the
    // preferences.
    m_budgetHours = typed.outcome == TypedValue::Outcome::store ? typed.value : 0;
    m_preferences.setValue(groupBudgetKey(m_groupName), m_budgetHours);
    return true;
}

} // namespace tolm
