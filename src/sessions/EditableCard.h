#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace tolm {

class BudgetRingWidget;

// The frame shared by the group-budget, project-budget and rate cards: a display state (ring, caption,
// two lines, the edit link) and an inline edit state (caption, field with its unit, "OK" and cancel).
// Return in the field does what "OK" does. Input that cannot be used keeps the editor open and says
// under the field what the card takes.
// The colour of a budget ring for how far the total has eaten into the budget.
QColor budgetStatusColor(double totalSeconds, double budgetSeconds, const QColor &projectColor);
// A colour at an opacity.
QColor faded(QColor colour, double opacity);

class EditableCard : public QFrame {
    Q_OBJECT
public:
    explicit EditableCard(const QString &caption, QWidget *parent = nullptr);

    bool isEditing() const;
    // Opens the editor with the stored value's text.
    void beginEdit();
    // "OK": stores the typed value, or marks the field when it cannot be used.
    void commit();
    void cancel();
    // Closes the editor without storing (another project was selected).
    void reset();
    // Redraws the display state from what is stored.
    virtual void refresh() = 0;

    QLineEdit *field() const { return m_field; }
    QLabel *errorLabel() const { return m_error; }
    QLabel *primaryLine() const { return m_primary; }
    QLabel *secondaryLine() const { return m_secondary; }
    BudgetRingWidget *ring() const { return m_ring; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }

protected:
    virtual QString editText() const = 0;
    // Stores the typed text; false when it cannot be used.
    virtual bool store(const QString &text) = 0;
    void setUnit(const QString &unit);
    void setPlaceholder(const QString &text);
    // What the card takes, shown when typed text is refused.
    void setRefusal(const QString &text);
    // Ring and lines of an hour budget: the progress ring with the percentage when it is above 0 (the
    // dashed ring otherwise), the hours and the remaining or overrun time.
    void showBudget(double hours, double totalSeconds, const QColor &projectColor);
    void setLines(const QString &primary, const QColor &primaryColor, const QString &secondary,
                  const QColor &secondaryColor, bool secondaryBold = false);

private:
    QStackedLayout *m_stack;
    QWidget *m_display;
    QWidget *m_editor;
    BudgetRingWidget *m_ring;
    QLabel *m_primary;
    QLabel *m_secondary;
    QPushButton *m_edit;
    QLineEdit *m_field;
    QLabel *m_unit;
    QLabel *m_error;
    QPushButton *m_ok;
    QString m_refusal;
};

} // namespace tolm
