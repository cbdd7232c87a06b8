#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolm {

// The button row at the foot of the project list's sheets: the cancel button at the leading end and
// the confirming button, filled with the accent colour, at the trailing end. Neither button reacts to
// Return by itself: each sheet decides what Return does.
class SheetButtonBar : public QWidget {
    Q_OBJECT
public:
    SheetButtonBar(const QString &cancelText, const QString &confirmText, QWidget *parent = nullptr);

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *confirmButton() const { return m_confirm; }

    // The small grey caption above a field or a row of swatches.
    static QLabel *caption(const QString &text, QWidget *parent);
    // A text field with a rounded border, in the sheets' look.
    static QLineEdit *textField(const QString &placeholder, QWidget *parent);

private:
    QPushButton *m_cancel;
    QPushButton *m_confirm;
};

} // namespace tolm
