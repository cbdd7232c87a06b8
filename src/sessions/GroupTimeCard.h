#pragma once

#include "sessions/EditableCard.h"

#include <optional>

namespace tolm {

class Preferences;

// The tracked time of the project's whole group, its project count and the group's hour budget, kept
// in the preferences under the group's name.
class GroupTimeCard : public EditableCard {
    Q_OBJECT
public:
    explicit GroupTimeCard(Preferences &preferences, QWidget *parent = nullptr);
    // Shows a group. Another group than the one shown reads its budget afresh and closes the editor.
    void setGroup(const std::optional<QString> &groupName, double totalSeconds, int projectCount,
                  const QColor &projectColor);
    double budgetHours() const { return m_budgetHours; }
    void refresh() override;

protected:
    QString editText() const override;
    bool store(const QString &text) override;

private:
    Preferences &m_preferences;
    bool m_hasGroup = false;
    std::optional<QString> m_groupName;
    double m_totalSeconds = 0;
    int m_projectCount = 0;
    QColor m_projectColor;
    double m_budgetHours = 0;
};

} // namespace tolm
