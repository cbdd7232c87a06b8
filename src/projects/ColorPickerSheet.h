#pragma once

#include <QDialog>

#include <functional>

namespace tolm {

class ColorSwatchRowWidget;
class SheetButtonBar;

// The sheet that picks a colour of the list palette for a job or a project. "Uložiť" hands the chosen
// colour to `onConfirm` (the current one when no swatch was clicked) and closes; "Zrušiť" or Escape
// closes without calling it.
class ColorPickerSheet : public QDialog {
    Q_OBJECT
public:
    ColorPickerSheet(const QString &title, const QString &currentHex, std::function<void(const QString &)> onConfirm,
                     QWidget *parent = nullptr);

    const QString &selected() const { return m_selected; }
    ColorSwatchRowWidget *swatches() const { return m_swatches; }
    SheetButtonBar *buttons() const { return m_buttons; }

private:
    std::function<void(const QString &)> m_onConfirm;
    QString m_selected;
    ColorSwatchRowWidget *m_swatches;
    SheetButtonBar *m_buttons;
};

} // namespace tolm
