#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tolm {

class ColorSwatchRowWidget;
class SheetButtonBar;

// The sheet that asks for the name and colour of a new job (a group of projects). "Vytvoriť" or
// Return hands the name, without blanks at its ends, and the colour to `onConfirm` and closes; a blank
// name does nothing. "Zrušiť" or Escape closes without calling it.
class NewGroupView : public QDialog {
    Q_OBJECT
public:
    using Confirm = std::function<void(const QString &name, const QString &color)>;
    explicit NewGroupView(Confirm onConfirm, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    ColorSwatchRowWidget *swatches() const { return m_swatches; }
    SheetButtonBar *buttons() const { return m_buttons; }

private:
    void confirm();

    Confirm m_onConfirm;
    QLineEdit *m_name;
    ColorSwatchRowWidget *m_swatches;
    SheetButtonBar *m_buttons;
};

} // namespace tolm
