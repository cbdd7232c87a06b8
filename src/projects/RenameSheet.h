#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tolm {

class SheetButtonBar;

// The sheet that renames a project or a job. "Uložiť" or Return hands the text, without blanks at its
// ends, to `onSave` and closes; a blank text does nothing. "Zrušiť" or Escape closes without calling it.
class RenameSheet : public QDialog {
    Q_OBJECT
public:
    RenameSheet(const QString &title, const QString &current, std::function<void(const QString &)> onSave,
                QWidget *parent = nullptr);

    QLineEdit *textField() const { return m_text; }
    SheetButtonBar *buttons() const { return m_buttons; }

private:
    void save();

    std::function<void(const QString &)> m_onSave;
    QLineEdit *m_text;
    SheetButtonBar *m_buttons;
};

} // namespace tolm
